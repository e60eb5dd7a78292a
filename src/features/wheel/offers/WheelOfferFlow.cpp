/*
 * Decides whether an offer may be shown now, and settles it once it is paid for: the purchase is
 * struck from the shop's pending list and a confirmation goes up. This object is that popup's
 * callback, so it has to be there for as long as the popup is.
 */
#include "features/wheel/offers/WheelOfferFlow.h"

#include "core/localization/LocalizationHandler.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "features/wheel/offers/OfferSuccessPopup.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"

namespace zx {

bool WheelOfferFlow::isAvailable() const {
    const BonusGameWheelSpinModel& model = m_wheel.model();
    return model.isOfferEnabled(m_type) &&
           model.isOfferValidForLimits(m_type, m_uses.sessionCount(), m_uses.dayCount());
}

const WheelSpinOfferModel& WheelOfferFlow::offerModel() const {
    return *m_wheel.model().getOfferModel(m_type);
}

void WheelOfferFlow::removePurchaseFromPending() const {
    // An object id the shop does not know leaves the pending list as it is.
    if (const ShopItemModel* item = PurchaseShopHandler::getShopItemByObjectId(offerModel().iapObjectId))
        PurchaseShopHandler::removeFromPending(item->m_productId);
}

void WheelOfferFlow::showOfferSuccessPopup(std::string_view messageKey, const std::optional<std::string>& timerText) {
    // IPopupCallback is a private base, so this conversion works only inside the class.
    m_wheel.actionParent()->add<OfferSuccessPopup>(localized(messageKey),
                                                   localized("SPIN_AGAIN_OFFER_LAYER/SUCCESS/OK"), timerText,
                                                   static_cast<IPopupCallback&>(*this));
}

} // namespace zx
