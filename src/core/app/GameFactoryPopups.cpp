#include "core/app/GameFactory.h"

#include "core/app/links/MessageLinks.h"

namespace zx {

void GameFactory::addPopupObservers() {
    // Levels
    observe(kUnsupportedLevelSelected, [this] { m_game.popups.add<UnsupportedLevelPopupLink>(); });
    observe(kLevelNotReady, [this] { m_game.popups.add<LevelNotReadyPopupLink>(); });
    observe(kOpenDownloadFailurePopup, [this](int level) { m_game.popups.add<DownloadFailPopupLink>(level); });
}

void GameFactory::addRewardObservers() {
    observe(kRewardCredits, [this](std::int64_t amount) { m_game.player.changeCreditsBy(amount, false, true); });
    observe(kRewardGems, [this](std::int64_t amount) { m_game.player.changeGemsBy(amount, false, true); });
    observe(kInAppPurchaseDone, [this](const std::string& productId) {
        m_game.player.addPurchase(productId);
        m_game.player.backupUser();
    });
}

} // namespace zx
