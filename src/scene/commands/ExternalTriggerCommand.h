#pragma once

#include "core/common/LoadingWait.h"
#include "core/queues/Command.h"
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
    void onLevelGivenUp();
    void showLoader();
    void hideLoader();

    ExternalTriggerManager& m_triggers;
    const PlayerProgressManager& m_player;
    LevelCallback m_onLevelReady;
    LoadingWait m_loader;
    bool m_isLevelGivenUp = false;
};

} // namespace zx
