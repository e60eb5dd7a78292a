/*
 * Connects the purchase shop and the ads module to the player's progress at start-up. Each task
 * builds a delegate around the game's PlayerProgressManager and hands it to its module as a shared
 * pointer, so the modules reach the wallet through an interface and not through the game's
 * classes.
 */
#pragma once

#include "app/startup/StartupTasks.h"
#include "core/common/ViewManager.h"
#include "moduleinapppurchase/cpp/PurchaseShopHandler.h"
#include "monetisation/ads/AdsHandler.h"

namespace zx {

// The player's wallet, behind IInAppEngineDelegate or an interface that extends it.
template <class Interface>
class WalletDelegate : public Interface {
public:
    // The delegate keeps a reference and owns nothing, so the player object must outlive every
    // shared pointer to the delegate.
    explicit WalletDelegate(PlayerProgressManager& player) : m_player(player) {}

    std::int64_t getGemsAmount() const override { return m_player.getGems(); }
    void addGems(std::int64_t amount, bool animate, bool notify) override {
        m_player.changeGemsBy(amount, animate, notify);
    }
    void addCredits(std::int64_t amount, bool animate, bool notify) override {
        m_player.changeCreditsBy(amount, animate, notify);
    }
    bool isPayingUser() const override { return m_player.isPayingUser(); }

protected:
    PlayerProgressManager& m_player;
};

using InAppEngineDelegate = WalletDelegate<IInAppEngineDelegate>;

// Ads get a narrower view than the shop: the player is const here, so this delegate cannot change
// gems or credits.
class AdsEngineDelegate final : public IAdsEngineDelegate {
public:
    explicit AdsEngineDelegate(const PlayerProgressManager& player) : m_player(player) {}

    bool isPayingUser() const override { return m_player.isPayingUser(); }
    engine::Node* getPopupLayer() const override { return ViewManager::getPopupLayer(); }

private:
    const PlayerProgressManager& m_player;
};

struct InitializePurchaseShop final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { PurchaseShopHandler::initialize(std::make_shared<InAppEngineDelegate>(m_game.player)); }
};

struct InitializeAds final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { AdsHandler::initializeAds(std::make_shared<AdsEngineDelegate>(m_game.player)); }
};

} // namespace zx
