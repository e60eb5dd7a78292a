#include "host/Host.h"

#include "backend/Backend.h"
#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/PropertyList.h"
#include "engine/files/Settings.h"
#include "engine/graph/Stage.h"
#include "engine/input/Input.h"
#include "engine/net/HttpClient.h"
#include "host/SheetView.h"

#include <filesystem>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace host {
namespace {

using namespace engine;

constexpr double kLastRequestSeconds = 2;
// The game's log in the data folder, and the one before it, for a report of what went wrong.
constexpr const char* kLogName = "game.log";
constexpr std::size_t kLargestLogBytes = std::size_t{2} << 20;
// The allocator's own default, from which on it maps each buffer alone.
constexpr int kLargeBufferBytes = 128 * 1024;
// The free room at the top of the heap that is kept for the next frame.
constexpr int kKeptHeapBytes = 16 * 1024 * 1024;
// Above a banner, or whatever else stand-ins put on the overlay.
constexpr int kSheetZ = 1000;

// Absolute, because the game would look for any other name among its resources.
std::string checkedConfigFile(const std::string& file) {
    std::string path = std::filesystem::absolute(file).string();
    if (!parsePropertyList(files().read(path).value_or("")).isMap())
        throw StartFailure(fmt::format("{} is not a property list with a dictionary as its root", file));
    return path;
}

} // namespace

Host::Host(HostOptions options)
    : m_options(std::move(options)), m_dataFolder(m_options.dataFolder), m_log(dataFolder() + "standins.log") {
#if defined(__GLIBC__)
    // Pictures decode into buffers of megabytes, on many threads. Left to itself, the allocator raises the size from
    // which it maps such a buffer on its own to that of the last one it gave back, then keeps later ones when they are
    // freed, in whichever thread's pool they came from: after a few scenes the process holds 100-200 MB that it no
    // longer uses. Fixed, every large buffer goes back when it is freed. Fixing it also fixes how much free room the
    // heap keeps at its top, at the allocator's small default, which would give pages back and fault them in again
    // every frame; a few megabytes more spare the frame that work.
    mallopt(M_MMAP_THRESHOLD, kLargeBufferBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptHeapBytes);
#endif
    log::setFile(dataFolder() + kLogName, kLargestLogBytes);
    files().setResourceRoot(builtAssetsFolder() + "resources/");
    if (!files().directoryExists(files().resourceRoot()))
        throw StartFailure(
            fmt::format("the game's resources are not in {}; ./run builds them", files().resourceRoot()));
    files().setWritablePath(dataFolder() + "files/");
    if (!files().createDirectory(files().writablePath()) || !settings().open(dataFolder() + "settings.db"))
        throw StartFailure(fmt::format("cannot save in {}", dataFolder()));

    stage().setFrameSize(m_options.frameSize);
    if (!m_options.configFile.empty())
        m_options.configFile = checkedConfigFile(m_options.configFile);
    try {
        m_backend = std::make_unique<backend::Backend>(builtAssetsFolder(), dataFolder());
    } catch (const std::runtime_error& failure) {
        throw StartFailure(failure.what());
    }
    http().setOffline(m_options.offline);
    m_platform = std::make_unique<DesktopPlatform>(*this);
}

Host::~Host() {
    setHidden(true);
    http().drain(kLastRequestSeconds);
    m_sheet = nullptr;
    stage().clear();
    m_game.reset();
    m_platform.reset();
    Object::collectGarbage();
    audio().stopAll();
    settings().close();
    stage().resume();
    log::setFile({}, 0);
}

void Host::launch(std::unique_ptr<Application> game) {
    m_game = std::move(game);
    if (!m_game->onLaunch())
        throw StartFailure("the game could not be launched");
}

void Host::step() {
    if (m_hidden)
        return;
    if (m_sheet)
        advanceSheet();
    else if (!m_waitingSheets.empty())
        openNextSheet();
    stage().step();
}

void Host::setHidden(bool hidden) {
    m_hidden = hidden;
    updateBackground();
}

void Host::showSheet(std::string standIn, Sheet sheet, std::optional<std::string> answer) {
    m_waitingSheets.push_back({std::move(standIn), std::move(sheet), std::move(answer)});
}

void Host::openNextSheet() {
    WaitingSheet next = std::move(m_waitingSheets.front());
    m_waitingSheets.pop_front();
    m_sheetOwner = next.standIn;
    m_log.write(m_sheetOwner, fmt::format("sheet \"{}\": {}", next.sheet.title, next.sheet.detail));

    // "back" gives what the back key gives, for a script that cannot know which of a stand-in's sheets comes next.
    if (next.answer == "back")
        next.answer = next.sheet.backAnswer;
    m_sheet = create<SheetView>(std::move(next.sheet));
    updateBackground();
    stage().overlay().addChild(m_sheet, kSheetZ);
    if (next.answer && !m_sheet->choose(*next.answer))
        log::error("the sheet of the stand-in \"{}\" has no choice \"{}\"", m_sheetOwner, *next.answer);
}

void Host::advanceSheet() {
    m_sheet->advance(kStepSeconds);
    if (!m_sheet->choice())
        return;
    const Sheet::Choice choice = *m_sheet->choice();
    m_log.write(m_sheetOwner, "chose " + choice.text);
    std::exchange(m_sheet, nullptr)->removeFromParent();
    updateBackground();
    invokeCopy(choice.onChosen);
}

void Host::updateBackground() {
    const bool inBackground = m_hidden || m_sheet;
    if (!m_game || std::exchange(m_inBackground, inBackground) == inBackground)
        return;
    audio().setSuspended(inBackground);
    if (inBackground) {
        cancelTouches();
        m_game->onBackground();
        stage().pause();
        // A phone may end a game in the background without another word.
        settings().flush();
    } else {
        stage().resume();
        m_game->onForeground();
    }
}

} // namespace host
