/*
 * Turns the outcome of a spin into what the grid, the HUD and the win lines show. onStartSpin()
 * has to come first for each spin, because both the opening animations and the cycle read the
 * multiplier positions it collects. The cycle is steered by m_nextWin: showWin() clears the
 * display, then shows the win at that index, or all of them once the index has passed the last,
 * which sets it back to 0.
 */
#include "scene/wins/WinAnimationBuilder.h"

#include "core/sound/SoundsHandler.h"
#include "engine/actions/Actions.h"
#include "monetisation/offers/SpecialOfferHandler.h"
#include "scene/LevelServices.h"
#include "scene/grid/GridLayer.h"
#include "scene/hud/HudLayer.h"
#include "scene/sound/SoundEngine.h"
#include "scene/wins/WinlineLayer.h"
#include "slotengine/player/PlayerProgressManager.h"

namespace zx {

using namespace engine;

namespace {

constexpr double kSecondsPerWin = 1;

bool contains(const TilePositions& positions, TilePosition position) {
    return std::ranges::find(positions, position) != positions.end();
}

// The first list is taken by value, so a caller can pass a member and keep it unchanged.
TilePositions without(TilePositions positions, const TilePositions& unwanted) {
    std::erase_if(positions, [&](TilePosition position) { return contains(unwanted, position); });
    return positions;
}

} // namespace

void WinAnimationBuilder::onStartSpin() {
    // The step below only appends, so the last spin's tiles have to go first.
    m_multiplierPositions.clear();
    defineMultiplierTilePositions();
}

// A multiplier counts where it is part of a win, and some count anywhere on a winning line.
void WinAnimationBuilder::defineMultiplierTilePositions() {
    const TilePositions won = m_level.outcome.getWonTilePositions();
    for (const MultiplierTile& tile : m_level.spinner.getSimulationGrid().getMultiplierTileContainer()) {
        const auto& flag = tile.tile->flags.multiplier;
        if (contains(won, tile.position) ||
            (flag && !flag->involvedInWin &&
             m_level.spinner.getWinDetector().isLineBasedWinFoundOnPosition(tile.position)))
            m_multiplierPositions.push_back(tile.position);
    }
}

void WinAnimationBuilder::runWinAnimations() {
    runGridLayerWinAnimations();
    SoundsHandler::playSfx(m_level.sounds.getNames().lineWins);
    runHudLayerWinAnimations();
}

void WinAnimationBuilder::runGridLayerWinAnimations() {
    m_grid.displayLevelWinAnimation();
    m_grid.displayMultiplierTileSpineAnimations(m_multiplierPositions);
    // Multiplier tiles have just been given their own animation, so they are taken out here to
    // keep a tile from getting both.
    m_grid.displayTileSpineAnimations(without(m_level.outcome.getWonTilePositions(), m_multiplierPositions));
}

void WinAnimationBuilder::runHudLayerWinAnimations() {
    const std::int64_t win = m_level.outcome.getCurrentSpinWinCredits();
    // With a win of 300 and a multiplier of 3, the base win is 100 and the offer's share 200. A
    // wallet of 1500 that includes a level-up bonus of 50 is then shown as 1500 - 50 - 200 = 1250.
    const std::int64_t baseWin = win / SpecialOfferHandler::getWinMultiplier();
    // A level-up bonus and an offer's share of the win are in the wallet already, but each has its own moment.
    m_hud.updateCreditsText(m_level.player.getCredits() - m_level.player.getLevelUpBonusCredits() - (win - baseWin));
    m_hud.displayTotalWinAmount(baseWin);
    if (const auto mode = m_level.gameModes.getCurrentGameMode(); mode->hasFreeSpins())
        m_hud.winInFreeSpinMode(baseWin, m_level.outcome.getGameModeCredits(mode->getName()));
    m_hud.displayCoinFountain();
    if (baseWin > 0)
        m_hud.displayWinFlourish(baseWin);
}

ActionRef WinAnimationBuilder::createCycleThroughEachWinAnimation() {
    m_nextWin = 0;
    // The first at once: as the head of the action it would come a frame late, and so stay up a frame short.
    showWin();
    // The action calls back into this object, so the builder must live as long as the action runs.
    return act::forever(act::sequence({act::delay(kSecondsPerWin), act::call([this] { showWin(); })}));
}

void WinAnimationBuilder::showWin() {
    m_grid.hideAllWinAnimations();
    m_grid.hideAllWinBorderAnimations();
    // Showing a win line only switches it on, so without this the lines of earlier wins would stay
    // up.
    m_winlines.hideAllWinlines();
    // Two wins make a round of three steps: index 0, index 1, then index 2 shows both together and
    // the count returns to 0. With no wins, each step takes the second branch.
    if (m_nextWin < std::ssize(m_level.outcome.getWinDataArray())) {
        showWinAnimationForEachWinline();
    } else {
        showTotalWinMessage();
        showWinAnimationForAllWinlines();
    }
}

void WinAnimationBuilder::showWinAnimationForEachWinline() {
    const WinData& win = m_level.outcome.getWinDataArray()[m_nextWin];
    m_hud.displayWinTexts(m_level.outcome.getTextMessageForWin(m_nextWin));
    m_winlines.displayWinline(win.winline);

    // Multiplier tiles that count are shown with each win, even when they lie outside it. Those
    // the win covers are dropped first, so that they are not listed a second time when its
    // positions are appended.
    TilePositions positions = without(m_multiplierPositions, win.positions);
    positions.insert(positions.end(), win.positions.begin(), win.positions.end());
    m_grid.displayProgrammaticTileAnimations(positions);
    m_grid.displayWinBorderAnimations(positions, kSecondsPerWin, false);
    ++m_nextWin;
}

void WinAnimationBuilder::showWinAnimationForAllWinlines() {
    m_winlines.displayAllWinlinesOfWin(m_level.outcome.getWonWinlineIds());
    m_nextWin = 0;
}

void WinAnimationBuilder::showTotalWinMessage() {
    if (const std::int64_t win = m_level.outcome.getCurrentSpinWinCredits(); win != 0)
        m_hud.displayTotalWinMessage(win, m_level.outcome.getGameModeMultiplier());
}

} // namespace zx
