#pragma once

#include "core/loading/LoadingTask.h"

namespace zx {

class LoadingChain;
struct GameServices;

// One module's share of the start-up.
class StartupTask : public ILoadingTask {
public:
    StartupTask(GameServices& game, int weight) : ILoadingTask(weight), m_game(game) {}

protected:
    GameServices& m_game;
};

// Fills the chain with every start-up task, in the order in which the modules need each other.
void addLoadingProcessesInChain(LoadingChain& chain, GameServices& game);

} // namespace zx
