/*
 * Turns one backend row into an offer: its name picks the class, a nested document gives the terms
 * for each payment method, and the other columns fill the common fields.
 */
#include "features/wheel/offers/WheelSpinOfferParser.h"

#include "core/common/CommonModuleUtils.h"

namespace zx::WheelSpinOfferParser {
namespace {

using CommonModuleUtils::strIcompare;
using Method = WheelSpinOfferModel::ActivationMethod;

std::unique_ptr<WheelSpinOfferModel> makeOffer(std::string_view name) {
    // strIcompare() is true on a match, unlike strcmp(), which gives 0.
    if (strIcompare(name, "respin"))
        return std::make_unique<WheelSpinRespinOffer>();
    if (strIcompare(name, "speedup"))
        return std::make_unique<WheelSpinSpeedUpOffer>();
    return nullptr;
}

Method methodNamed(std::string_view name) {
    if (strIcompare(name, "videoad"))
        return Method::VideoAd;
    if (strIcompare(name, "secondarycurrency"))
        return Method::SecondaryCurrency;
    return strIcompare(name, "iap") ? Method::IAP : Method::None;
}

} // namespace

std::unique_ptr<WheelSpinOfferModel> parse(const engine::Value& row) {
    auto offer = makeOffer(row["Offer"].asString());
    if (!offer)
        return nullptr;
    const engine::Value terms = CommonModuleUtils::convertDocumentToCObject(row["ActivationMethodParams"].asString());
    // Each key names a payment method. Unknown names all become None, and of those only the first
    // terms are kept.
    for (const auto& [method, parameters] : terms.asMap())
        offer->parseActivationMethodParams(methodNamed(method), parameters);

    offer->name = row["Offer"].asString();
    // Without terms, termsFor() would hand out zeros, such as a speed-up of 0 minutes, so the
    // row's own flag is not enough.
    offer->isEnabled = row["IsEnabled"].asBool() && !terms.asMap().empty();
    offer->limitPerSession = row["LimitPerSession"].asInt();
    offer->limitPerDay = row["LimitPerDay"].asInt();
    offer->activationMethod = methodNamed(row["ActivationMethod"].asString());
    offer->gemsPrice = row["GemsPrice"].asInt();
    offer->iapObjectId = row["IAP"].asString();
    return offer;
}

} // namespace zx::WheelSpinOfferParser
