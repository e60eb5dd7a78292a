#pragma once

#include "core/loading/LoadingTask.h"

namespace zx {

struct AppServices;

// Readies what every level shows.
class PreloadGameAssets final : public ILoadingTask {
public:
    using ILoadingTask::ILoadingTask;

    void process() override;
};

// Readies the skeletons and sounds of the player's current level.
class PreloadLevelAssets final : public ILoadingTask {
public:
    PreloadLevelAssets(const AppServices& app, int weight) : ILoadingTask(weight), m_app(app) {}

    void process() override;

private:
    const AppServices& m_app;
};

} // namespace zx
