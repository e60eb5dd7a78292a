#pragma once

#include <functional>

// The platform's activity, which hosts the game.
namespace zx::GameShell {

void removeSplashScreen();
// Asks when the platform began to load the game, in epoch milliseconds. The answer may never come.
void getGameLoadStartTime(std::function<void(double milliseconds)> onAnswer);

} // namespace zx::GameShell
