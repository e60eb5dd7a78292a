#include "scene/commands/CommandFactory.h"

#include "core/queues/BasicCommands.h"
#include "scene/commands/GameModePopupCommands.h"
#include "scene/commands/LowCoinsPromotionCommand.h"
#include "scene/commands/PresentationCommands.h"

namespace zx {
namespace {

template <class Step, class... Args>
CommandPtr make(std::string name, Args&&... args) {
    auto command = std::make_shared<Step>(std::forward<Args>(args)...);
    command->setName(std::move(name));
    return command;
}

} // namespace

CommandPtr CommandFactory::createFunctionCommand(std::function<void()> function, std::string name) {
    return make<FunctionCommand>(std::move(name), std::move(function));
}

CommandPtr CommandFactory::createActionCommand(engine::Node* node, engine::ActionRef action, std::string name) {
    return make<ActionCommand>(std::move(name), node, std::move(action));
}

CommandPtr CommandFactory::createMysteryCommand(GridLayer& grid) const {
    return make<MysteryCommand>("mysteryCommand", m_level, grid);
}

CommandPtr CommandFactory::createWinAnimationsCommand(engine::Node& node, WinAnimationBuilder& builder) {
    return make<WinAnimationsCommand>("winAnimationsCommand", node, builder);
}

CommandPtr CommandFactory::createUpdatePlayerBetAfterLevelUpCommand(HudLayer& hud) const {
    return make<UpdatePlayerBetAfterLevelUpCommand>("UpdatePlayerBetAfterLevelUpCommand", m_level, hud);
}

CommandPtr CommandFactory::createLowCoinsPromotionCommand() const {
    return make<LowCoinsPromotionCommand>("LowCoinsPromotionCommand", m_level);
}

CommandPtr CommandFactory::createFreeSpinPopupCommand(bool isDirect) const {
    return make<FreeSpinPopupCommand>("", m_level, isDirect);
}

CommandPtr CommandFactory::createBonusGamePopupCommand() const {
    return make<BonusGamePopupCommand>("BonusGamePopupCommand", m_level);
}

CommandPtr CommandFactory::createGameModeEndedPopupCommand(bool isBonusGame, HudLayer& hud) const {
    return make<GameModeEndedPopupCommand>("gameModeEndedPopupCommand", m_level, isBonusGame, hud);
}

CommandPtr CommandFactory::createReelBgAndFreeSpinPanelCommand(HudLayer& hud, GridLayer& grid, bool isStarting) const {
    return make<ReelBgAndFreeSpinPanelCommand>("createReelBgAndFreeSpinPanelCommand", m_level, hud, grid, isStarting);
}

} // namespace zx
