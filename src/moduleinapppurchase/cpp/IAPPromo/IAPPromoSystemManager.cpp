/*
 * Builds the promotions from the rows of a remote class and picks the one to offer. initialize()
 * fills the map, validatePromotions() then hands the store's items to each manager, and the
 * getters search the same map. getActiveLowCoinPromotion() depends on that second step, as it
 * skips promotions that are not validated.
 */
#include "moduleinapppurchase/cpp/IAPPromo/IAPPromoSystemManager.h"

#include "core/common/AppEvents.h"
#include "core/common/CommonModuleUtils.h"

namespace zx {

void IAPPromoSystemManager::initialize() {
    m_newSession = engine::listen(kPromoLimitSessionEnded, kDefaultPriority, [this] {
        for (const auto& [name, promotion] : m_promotions)
            promotion->refreshSession();
    });
    m_remote.loadThenFetch(RemoteClass::Fresh::AppliesAtNextStart,
                           [this](const engine::ValueList& rows) { loadParseLocalConfiguration(rows); });
}

void IAPPromoSystemManager::loadParseLocalConfiguration(const engine::ValueList& rows) {
    // Popups share ownership of their manager, so one that is open keeps it when the map is
    // emptied.
    m_promotions.clear();
    for (const engine::Value& row : rows) {
        const IAPPromoModel model = IAPPromoParser::parseAndMakeIAPPRomoModel(row);
        // A row with an unknown type or offer is dropped. Names that differ only in case share a
        // key, so after rows "Gold" and "GOLD" the second one remains.
        if (model.m_type != IAPPromoModel::Type::Unknown && model.m_offer != IAPPromoModel::Offer::Unknown)
            m_promotions[CommonModuleUtils::toLower(model.m_name)] = std::make_shared<IAPPromoManager>(model);
    }
}

void IAPPromoSystemManager::validatePromotions(const ShopItems& items) {
    for (const auto& [name, promotion] : m_promotions)
        promotion->validateStoreItems(items);
}

auto IAPPromoSystemManager::getIapPromotionWithName(const std::string& name) const -> Promotion {
    const auto found = m_promotions.find(CommonModuleUtils::toLower(name));
    return found == m_promotions.end() ? nullptr : found->second;
}

auto IAPPromoSystemManager::getActiveTimeLimitedIAPPromotion() const -> Promotion {
    for (const auto& [name, promotion] : m_promotions)
        if (promotion->isFirstTimePromotion() && promotion->isPromotionTimeLimited() && promotion->isPromotionActive())
            return promotion;
    return nullptr;
}

auto IAPPromoSystemManager::getActiveLowCoinPromotion() const -> Promotion {
    for (const auto& [name, promotion] : m_promotions)
        if (promotion->isLowCoinsPromotion() && promotion->isValidated() && promotion->canShowPromotion())
            return promotion;
    return nullptr;
}

} // namespace zx
