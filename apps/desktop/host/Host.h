#pragma once

#include "engine/base/Application.h"
#include "engine/base/Object.h"
#include "host/DataFolder.h"
#include "host/DesktopPlatform.h"
#include "host/HostOptions.h"
#include "host/StandInLog.h"

namespace backend {
class Backend;
}

namespace host {

class SheetView;

// Runs the game as a phone would: its files, its settings, its modules, and its trips to the background.
// It has no window and no clock; whoever has them calls step(). There is one at a time.
class Host {
public:
    // Readies everything that the game needs at launch. Throws StartFailure.
    explicit Host(HostOptions options);
    // Quits: a background, the last requests and settings, and the end of the scene and the game.
    ~Host();

    // Throws StartFailure.
    void launch(std::unique_ptr<engine::Application> game);
    bool isLaunched() const { return m_game != nullptr; }
    const engine::Application& game() const { return *m_game; }
    // One frame of the game, or of the sheet that covers it.
    void step();

    // The game is in the background while it is hidden, or under a sheet.
    void setHidden(bool hidden);
    bool isHidden() const { return m_hidden; }
    bool isInBackground() const { return m_inBackground; }
    // With an answer, that choice is made at once.
    void showSheet(std::string standIn, Sheet sheet, std::optional<std::string> answer);

    const HostOptions& options() const { return m_options; }
    // With a final "/". The game's writable path is "files/" in it.
    const std::string& dataFolder() const { return m_dataFolder.path(); }
    // It runs with --config too, for the addresses that the file leaves alone.
    backend::Backend& backend() { return *m_backend; }
    StandInLog& log() { return m_log; }
    // Null when none has that name.
    StandIn* standIn(std::string_view name) const { return m_platform->standIn(name); }

private:
    struct WaitingSheet {
        std::string standIn;
        Sheet sheet;
        std::optional<std::string> answer;
    };

    void openNextSheet();
    void advanceSheet();
    void updateBackground();

    HostOptions m_options;
    DataFolder m_dataFolder;
    StandInLog m_log;
    std::unique_ptr<backend::Backend> m_backend;
    std::unique_ptr<DesktopPlatform> m_platform;
    std::unique_ptr<engine::Application> m_game;

    std::deque<WaitingSheet> m_waitingSheets;
    engine::Ref<SheetView> m_sheet;
    std::string m_sheetOwner;
    bool m_hidden = false;
    bool m_inBackground = false;
};

} // namespace host
