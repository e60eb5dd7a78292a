/*
 * Wraps the start of three promotional features in startup tasks, one for each. The tasks are
 * independent of one another: process() only forwards to a static call and passes nothing of the
 * game to it.
 */
#pragma once

#include "core/app/startup/StartupTasks.h"
#include "features/gamble/BRGameHandler.h"
#include "features/taptile/TapATileHandler.h"
#include "monetisation/doublewin/Module2xWinHandler.h"

namespace zx {

struct InitializeBRGame final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { BRGameHandler::initialize(); }
};

struct InitializeModule2xWin final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { Module2xWinHandler::initialize(); }
};

struct InitializeTapATile final : StartupTask {
    using StartupTask::StartupTask;
    void process() override { TapATileHandler::initilize(); }
};

} // namespace zx
