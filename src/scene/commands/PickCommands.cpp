/*
 * Each step checks that the next transition is of its type and has something to choose from, and
 * completes at once if not. Otherwise it opens a selection over the popup layer. The pick is
 * written back into the pending transition before the step completes, so what follows in the
 * sequence sees the player's choice.
 */
#include "scene/commands/PickCommands.h"

#include "core/common/ViewManager.h"
#include "core/localization/LocalizationHandler.h"
#include "engine/base/Log.h"
#include "scene/LevelServices.h"
#include "scene/picks/HiddenSelection.h"
#include "scene/picks/PickAGameSelection.h"
#include "slotengine/level/assets/LevelAssetsManager.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {
namespace {

// Any type other than a spin count or a multiplier gets the XP multiplier message.
std::string getMessageByRewardType(HiddenSelectionRewardType type) {
    if (type == HiddenSelectionRewardType::FreeSpinCount)
        return localized("HIDDEN_SELECTION_MESSAGE_FREESPINS");
    return localized(type == HiddenSelectionRewardType::Multiplier ? "HIDDEN_SELECTION_MESSAGE_MULTIPLIER"
                                                                   : "HIDDEN_SELECTION_MESSAGE_XPMULTIPLIER");
}

// Returns null, after logging the reason, when the level's assets do not describe this mode for
// the tile. The caller then leaves that option out.
const GameModeOptionViewData* findView(const GameModeOptions& views, int tileId, const std::string& modeName) {
    std::string why;
    const GameModeOptionViewData* view = findGameModeOption(views, tileId, modeName, why);
    if (!view)
        engine::log::error("LevelAssetsConfig.json: {}", why);
    return view;
}

PickAGameCardInfo createPickAGameCardInfo(const GameModeOptionViewData& view, const GameMode& mode) {
    return {.image = view.imageName,
            .title = view.gameModeNameToDisplay,
            .subtitle = view.subtitle,
            .freeSpinCount = mode.getFreeSpinCount(),
            .options = view.optionalTexts,
            .multiplier = mode.getMultiplier()};
}

} // namespace

void HiddenSelectionPopupCommand::virtualStart() {
    if (!m_gameModes.isNextTransitionOfType(TransitionType::HiddenSelectionPopup))
        return complete();
    const TriggerTransition& next = m_gameModes.getNextTriggerTransition();
    // With no values there is nothing to pick, and the transition keeps the settings it has.
    if (next.rewardValues.empty())
        return complete();

    const auto onPicked = [this](int prize) {
        m_gameModes.setHiddenSelectionRewardValueForNextTransition(prize);
        complete();
    };
    const HiddenSelectionRewardType type = next.hiddenSelectionRewardType;
    HiddenSelection::displayHiddenSelection(ViewManager::getPopupLayer(), getMessageByRewardType(type),
                                            type == HiddenSelectionRewardType::FreeSpinCount, next.rewardValues,
                                            engine::whileAlive(this, onPicked));
}

void PickAGameModeCommand::virtualStart() {
    if (!m_level.gameModes.isNextTransitionOfType(TransitionType::PickAGameModePopup))
        return complete();
    const TriggerTransition& next = m_level.gameModes.getNextTriggerTransition();
    const auto assets = m_level.levelAssets.getLevelAssetsData(m_level.player.getCurrentLevel());
    if (!next.gameModeOptions || !assets)
        return complete();

    std::vector<std::shared_ptr<GameMode>> modes;
    std::vector<PickAGameCardInfo> cards;
    // Both lists grow together, so a card's index is also its mode's index. If the second of three
    // names has no view, the cards hold the first and third, and index 1 means the third name in
    // both lists.
    for (const std::string& name : *next.gameModeOptions)
        if (const auto* view = findView(assets->gameModeOptions, next.tileId, name)) {
            modes.push_back(m_level.gameModes.createGameModeWithDefaultGameModeProperties(name));
            cards.push_back(createPickAGameCardInfo(*view, *modes.back()));
        }
    // Happens when no option had a view; the transition then keeps its target mode.
    if (cards.empty())
        return complete();

    // Captures the modes by value, because the local list is gone by the time the player picks.
    const auto onPicked = [this, modes](int index) {
        // Changes a copy of the transition and stores it back, so everything except the target
        // mode stays as it was.
        TriggerTransition chosen = m_level.gameModes.getNextTriggerTransition();
        chosen.targetMode = modes[index];
        m_level.gameModes.updateNextTriggerTransition(chosen);
        complete();
    };
    PickAGameSelection::displayPickAGameMode(ViewManager::getPopupLayer(), cards, true,
                                             engine::whileAlive(this, onPicked));
}

} // namespace zx
