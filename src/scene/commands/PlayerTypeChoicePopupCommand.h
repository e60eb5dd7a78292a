#pragma once

#include "core/queues/Command.h"

namespace zx {

class PlayerTypeManager;
enum class PlayerTypeChoice;

// Offers the choice between casual and casino odds, on the spins on which it is due.
class PlayerTypeChoicePopupCommand final : public Command {
public:
    explicit PlayerTypeChoicePopupCommand(PlayerTypeManager& playerType) : m_playerType(playerType) {}

private:
    void virtualStart() override;
    void showPlayerTypeChoicePopup();
    void onPlayerTypeChoice(PlayerTypeChoice choice);

    PlayerTypeManager& m_playerType;
};

} // namespace zx
