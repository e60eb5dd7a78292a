/*
 * Puts the bonus game on the given parent, or answers in its place when it cannot be created, so
 * that the caller is not left waiting.
 */
#include "features/cardpick/ZuruRavoGameHandler.h"

#include "core/popups/CreateScreen.h"
#include "features/bonusgames/BonusGameResources.h"

namespace zx {

void ZuruRavoGameHandler::showZuruRavoBonusGame(engine::Node* parent, std::int64_t bet,
                                                const ZuruRavoBonusGame::ResultCallback& onResult, int levelIndex,
                                                const ZuruRavoTables& tables) {
    // Has to come before the screen is created, whose constructor names the layout without a
    // folder.
    BonusGameResources{"ModuleZuruRavoResources", ZuruRavoBonusGame::kLayout}.addSearchPath(levelIndex);
    if (auto* game = createScreen<ZuruRavoBonusGame>(onResult, bet, tables))
        parent->addChild(game);
    else
        onResult(0, 0);
}

} // namespace zx
