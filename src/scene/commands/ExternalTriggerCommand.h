#pragma once

#include "core/common/DownloadFailure.h"
#include "core/common/LoadingWait.h"
#include "core/queues/Command.h"
#include "engine/base/Subscription.h"
#include "features/freespins/IFreeSpinsPopup.h"

namespace zx {

class ExternalTriggerManager;
class PlayerProgressManager;

// Offers the pending external trigger as a gift and, if the player takes it, makes its level ready, locked or not.
// The trigger stays pending only when `onLevelReady` is called.
class ExternalTriggerCommand final : public Command {
public:
    using LevelCallback = std::function<void(int levelIndex)>;

    ExternalTriggerCommand(ExternalTriggerManager& triggers, const PlayerProgressManager& player,
                           LevelCallback onLevelReady);

private:
    void virtualStart() override;

    IFreeSpinsPopup::PopupData getUnhandledTriggerPopupData() const;
    void onAnswer(bool accepted);
    void onLevelPrepared(int levelIndex, bool ready);
    void onLevelGivenUp(LoadingWait::End end);
    void showLoader();
    void hideLoader();
    void showDownloadFailedPopup() const;

    ExternalTriggerManager& m_triggers;
    const PlayerProgressManager& m_player;
    LevelCallback m_onLevelReady;
    LoadingWait m_loader;
    bool m_isLevelGivenUp = false;
    // Why the level's download failed, which the end of the download tells before the level is reported.
    DownloadFailure m_failure = DownloadFailure::NotArrived;
    engine::Subscription m_downloads;
};

} // namespace zx
