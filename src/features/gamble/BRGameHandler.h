#pragma once

#include "features/gamble/BRGame.h"

// The way into the black-or-red gamble.
namespace zx::BRGameHandler {

void initialize();
// Finds the gamble's art: that level's own, or else the shared one. Call it before either of the others.
void addSearchPath(int levelIndex);

// Null, with no report, when the gamble's layout is broken.
BRGame* showBlackRedBonusGame(engine::Node* parent, std::int64_t win, bool secondChance,
                              BRGame::ResultCallback onResult);
// Flashes "x2" or "x4" in the middle of the screen.
void showXAnimation(int multiplier, engine::Node* parent);

} // namespace zx::BRGameHandler
