#pragma once

#include "services/unlocking/LevelUnlockStatus.h"
#include "services/widgets/LevelButton.h"

namespace zx {

class LevelDownloadProgressMeter;
class PlayerProgressManager;
struct LevelBundleDownload;
struct LevelBundleProgress;

// A level's button in the lobby. It shows the level's lock and explains it, offers the download, and follows any
// download of its level, whoever started it.
class MainMenuLevelButton final : public LevelButton {
public:
    // It is named "level" and the id.
    MainMenuLevelButton(int levelId, const PlayerProgressManager& player);

    // Plays the explanation of the lock, unless that is playing.
    void unlockLevelButtonAnimation();

private:
    void initializeFullUI();
    LevelUnlockStatus unlockStatus() const;
    void addJackpotCounter();

    // The lock
    void initializeLockReasonUI(LevelUnlockStatus status);
    void addPremiumBadge();
    void explainStarLock();
    void explainDayLock(LevelUnlockStatus status);
    // Returns the node that holds the explanation's texts.
    engine::Node* playExplanation(std::string_view name);

    // The download
    void addDownloadObserver();
    void downloadLevelButton() const;
    void setupObserverAndProgressUI();
    void startProgressAnimation();
    void stopProgressAnimation();
    void onLevelBundleDownloadProgress(const LevelBundleProgress& progress);
    void onRetryLevelBundleDownload(int levelId) const;
    void onLevelBundleDownload(const LevelBundleDownload& download);

    const PlayerProgressManager& m_playerProgress;
    engine::Widget* m_downloadButton;
    LevelDownloadProgressMeter* m_progressMeter = nullptr;
    // An update that the player did not ask for fails without a word.
    bool m_reportsFailure = false;
    bool m_isExplainingLock = false;
};

} // namespace zx
