/*
 * Prepares the gamble's texts and art, opens the game on a freshly shuffled deck, and flashes the
 * multiplier after a right guess. The game itself calls back into showXAnimation, while its result
 * goes straight to the callback given at opening.
 */
#include "features/gamble/BRGameHandler.h"

#include "core/localization/LocalizationHandler.h"
#include "core/popups/CreateScreen.h"
#include "engine/actions/Actions.h"
#include "engine/graph/Sprite.h"
#include "engine/graph/Stage.h"
#include "features/bonusgames/BonusGameResources.h"
#include "features/gamble/BRGameSimulator.h"

#include <fmt/format.h>

namespace zx::BRGameHandler {

using namespace engine;

namespace {

constexpr BonusGameResources kResources{"BRGameResources", BRGame::kLayout};
constexpr int kMultiplierZ = 10;

} // namespace

void initialize() {
    LocalizationHandler::setDefaultLanguage("en");
    LocalizationHandler::loadCurrentLanguageFile("BRGameResources/localizations/", "localizable");
}

void addSearchPath(int levelIndex) {
    kResources.addSearchPath(levelIndex);
}

// The win becomes the stake, and the callback hears only the change: for a win of 500, a loss
// gives -500 and one right colour, then taken, gives 500.
BRGame* showBlackRedBonusGame(Node* parent, std::int64_t win, bool secondChance, BRGame::ResultCallback onResult) {
    auto* game = createScreen<BRGame>(BRGameSimulator::shuffleCards(), win, secondChance, std::move(onResult));
    if (game)
        parent->addChild(game);
    return game;
}

void showXAnimation(int multiplier, Node* parent) {
    Node* picture = loadLayout("DoubleWinAnimation.csb");
    if (!picture)
        return;
    // The picture is chosen by number, so each multiplier a card can give needs one, such as
    // br_game_4.png.
    picture->require<Sprite>("num")->setImage(fmt::format("br_game_{}.png", multiplier));
    picture->setPosition(stage().visibleSize().center());
    picture->setScale(0);
    // The flash lasts 0.8 seconds and then removes itself, so nobody has to keep or delete it.
    picture->runAction(act::sequence({act::scaleTo(0.2, 1.2), act::delay(0.1), act::scaleTo(0.1, 0.8), act::delay(0.2),
                                      act::scaleTo(0.2, 0), act::removeSelf()}));
    parent->addChild(picture, kMultiplierZ);
}

} // namespace zx::BRGameHandler
