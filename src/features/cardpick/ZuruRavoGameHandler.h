#pragma once

#include "features/cardpick/ZuruRavoBonusGame.h"

namespace zx {

// Starts the card-pick bonus game.
class ZuruRavoGameHandler {
public:
    // A game that cannot be shown reports 0 at once.
    static void showZuruRavoBonusGame(engine::Node* parent, std::int64_t bet,
                                      const ZuruRavoBonusGame::ResultCallback& onResult, int levelIndex,
                                      const ZuruRavoTables& tables);
};

} // namespace zx
