/*
 * Writes and reads the small JSON files that keep offer and button state. Both kinds carry the day
 * they were written on, which decides at the next read whether the daily count still holds. Time
 * stamps are restored whatever the day, so a timer runs on past the change of day. Session counts
 * are not stored.
 */
#include "monetisation/offers/SpecialOfferDumpers.h"

#include "core/analytics/AnalyticsHandler.h"
#include "core/common/CommonModule.h"
#include "core/common/CommonModuleUtils.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"

namespace zx {
namespace {

// Takes the place of an object id in the file name, so no offer may have this id.
constexpr std::string_view kButtonId = "Button";

std::string statePath(std::string_view id) {
    return fmt::format("{}ModuleSpecialOffer/specialOffer_{}.json", engine::files().writablePath(), id);
}

// The day of the install is day 1.
int _getInGameDayIndex() {
    return CommonModule::getInstance()->getDaysPassedFromInstallation() + 1;
}

bool isFromToday(const engine::Value& state) {
    return state["dayIndex"].asInt() == _getInGameDayIndex();
}

} // namespace

bool SpecialOfferModelDumper::dump(const SpecialOfferDataModel& offer) {
    // The doubled braces are fmt's escape for a single one. The keys must match those read in
    // restoreFromDump.
    return engine::files().write(statePath(offer.objectId),
                                 fmt::format(R"({{"startTime":{},"shown":{},"dayIndex":{},"offerActivationType":{}}})",
                                             offer.startTime, offer.dayCount, _getInGameDayIndex(),
                                             static_cast<int>(offer.activationMethod)));
}

bool SpecialOfferModelDumper::restoreFromDump(SpecialOfferDataModel& offer) {
    AnalyticsHandler::postCrashlyticsCustomLog("Restoring offer " + offer.objectId);
    const std::optional<std::string> text = engine::files().read(statePath(offer.objectId));
    // A missing file is the normal first run and counts as success; the offer keeps what the
    // parser gave it.
    if (!text)
        return true;
    const engine::Value state = CommonModuleUtils::convertDocumentToCObject(*text);
    if (!state.isMap()) {
        AnalyticsHandler::postCrashlyticsCustomLog("Parsing failed: " + *text);
        return false;
    }
    offer.startTime = state["startTime"].asInt64();
    // A count of 2 written on day 3 is still 2 when read on day 3, and 0 when read on day 4.
    offer.dayCount = isFromToday(state) ? state["shown"].asInt() : 0;
    const auto method = static_cast<SpecialOfferActivationMethod>(state["offerActivationType"].asInt());
    // The multiplier and duration are not in the file. They are looked up again for the saved
    // method, so an offer started by a video keeps the video's values. None falls back on the
    // configured method.
    offer.setActivationMethod(method == SpecialOfferActivationMethod::None ? offer.configuredActivationMethod : method);
    return true;
}

bool SpecialOfferButtonModelDumper::dump(const SpecialOfferButtonModel& model) {
    return engine::files().write(statePath(kButtonId),
                                 fmt::format(R"({{"remains":{},"dayIndex":{},"lastShownTime":{},"lastHiddenTime":{}}})",
                                             model.dayRemains, _getInGameDayIndex(), model.lastShownTime,
                                             model.lastHiddenTime));
}

bool SpecialOfferButtonModelDumper::restoreFromDump(SpecialOfferButtonModel& model) {
    const std::optional<std::string> text = engine::files().read(statePath(kButtonId));
    if (!text)
        return true;
    const engine::Value state = CommonModuleUtils::convertDocumentToCObject(*text);
    if (!state.isMap())
        return false;
    // What is left is stored, not what was used: 97 of 100 stays 97 for the day, and a changed
    // limit takes effect when the file is read on another day.
    model.dayRemains = isFromToday(state) ? state["remains"].asInt() : model.dayLimit;
    model.lastShownTime = state["lastShownTime"].asInt64();
    model.lastHiddenTime = state["lastHiddenTime"].asInt64();
    return true;
}

} // namespace zx
