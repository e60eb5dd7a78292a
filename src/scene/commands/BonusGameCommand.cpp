/*
 * Starts the bonus game named by the current game mode and turns its result into credits. The name
 * selects one of three handlers, which all get the same onResult. When the game reports,
 * onBonusGameFinished pays the win, records it in the outcome and completes the command.
 */
#include "scene/commands/BonusGameCommand.h"

#include "core/common/ViewManager.h"
#include "engine/base/Log.h"
#include "features/cardpick/ZuruRavoGameHandler.h"
#include "features/pickanobject/BonusGamePickAnObjectHandler.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "scene/LevelServices.h"
#include "slotengine/bonus/BonusGamesManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

void BonusGameCommand::virtualStart() {
    engine::Node* parent = ViewManager::getPopupLayer();
    const std::int64_t bet = m_level.player.getPlayerCurrentBet();
    const int level = m_level.player.getCurrentLevel();
    const BonusGamesManager& games = m_level.bonusGames;
    // The current mode must carry a BonusGameNameProperty, as the name is read straight from it.
    const std::string name = m_level.gameModes.getCurrentGameMode()->getProperty<BonusGameNameProperty>()->name;
    // Each game reports something more, of its own, beside the win.
    const auto onResult = engine::whileAlive(this, [this](std::int64_t win, auto) { onBonusGameFinished(win); });

    if (name == BonusGamesManager::kZuruRavo) {
        ZuruRavoGameHandler::showZuruRavoBonusGame(parent, bet, onResult, level, games.getZuruRavoData(level));
    } else if (name == BonusGamesManager::kPickAnObject) {
        BonusGamePickAnObjectHandler::showBonusGame(parent, bet, onResult, level, games.getPickAnObjectData(level));
    } else if (name == BonusGamesManager::kWheelSpin) {
        // The wheel gets amounts already worked out from level and bet, so it is not given the bet
        // itself.
        BonusGameWheelSpinHandler::showBonusGameWheelSpin(parent, games.getWheelSpinAmounts(level, bet), onResult);
    } else {
        // An unknown name ends as a win of 0, so that the queue goes on.
        engine::log::error("level {}: there is no bonus game \"{}\"", level, engine::log::excerpt(name));
        onBonusGameFinished(0);
    }
}

void BonusGameCommand::onBonusGameFinished(std::int64_t win) {
    m_level.player.changeCreditsBy(win, false, true);
    m_level.outcome.setCurrentGameModeCredits(win);
    complete();
}

} // namespace zx
