#pragma once

#include "engine/base/Application.h"

#include <cstdint>
#include <memory>
#include <string>

// What the game's library offers to its host.
namespace zx {

std::unique_ptr<engine::Application> createApplication();

// Where the player is and what they have, for scripted playthroughs.
struct GameStatus {
    // "loading", "lobby" or "level".
    std::string scene = "loading";
    // The open level and its game mode; -1 and "" outside one.
    int level = -1;
    std::string mode;
    std::int64_t credits = 0;
    std::int64_t gems = 0;
    int stars = 0;
    std::int64_t spins = 0;
};

// Of an application that createApplication made.
GameStatus statusOf(const engine::Application& application);

} // namespace zx
