#pragma once

#include "core/common/Currency.h"
#include "core/queues/PopUpTask.h"

namespace zx {

class PlayerProgressManager;
struct ShopItemModel;

// A link whose popup may end in a purchase.
class PurchaseLink : public PopupLink {
public:
    explicit PurchaseLink(PlayerProgressManager& player) : m_player(player) {}

protected:
    // For the popup: credits what was bought, and then goes on with onPopupClosed.
    RewardCallback rewardCallback();
    virtual void onPopupClosed() { complete(); }

private:
    PlayerProgressManager& m_player;
};

// Either shop. A placement may follow it.
class ShopLink : public PurchaseLink {
public:
    using PurchaseLink::PurchaseLink;

private:
    void onPopupClosed() override;
};

class MainShopPopupLink final : public ShopLink {
    using ShopLink::ShopLink;
    void showOn(engine::Node* popupLayer) override;
};

// The small shop.
class PurchasePopupLink final : public ShopLink {
    using ShopLink::ShopLink;
    void showOn(engine::Node* popupLayer) override;
};

// The promotion whose countdown is running.
class IAPPromoUILink final : public PurchaseLink {
    using PurchaseLink::PurchaseLink;
    void showOn(engine::Node* popupLayer) override;
};

// Grants, one after another, the purchases that were paid for and never collected.
class PendingPurchasePopupLink final : public PurchaseLink {
    using PurchaseLink::PurchaseLink;
    void showOn(engine::Node* popupLayer) override;
    void onPopupClosed() override { process(); }
    void startOffer(engine::Node* popupLayer, const ShopItemModel& item);
};

class FreeCoinsPopupLink final : public PopupLink {
public:
    explicit FreeCoinsPopupLink(PlayerProgressManager& player) : m_player(player) {}

private:
    void showOn(engine::Node* popupLayer) override;

    PlayerProgressManager& m_player;
};

class SettingsPopupLink final : public PopupLink {
    void showOn(engine::Node* popupLayer) override;
};

} // namespace zx
