#pragma once

#include "app/startup/StartupTasks.h"

namespace zx {

// The card game loads what it needs when it is played; this only takes its share of the loading bar.
struct InitializeZuruRavoGame final : StartupTask {
    using StartupTask::StartupTask;
    void process() override {}
};

} // namespace zx
