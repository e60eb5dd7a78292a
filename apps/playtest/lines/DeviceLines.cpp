// What the game finds on the phone: its saved data, and the stand-ins.

#include "Playthrough.h"
#include "Values.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/Settings.h"

namespace playtest {
namespace {

using namespace engine;
using enum Command::Needs;

// Fails the line when the name is unknown, so callers can use the reference without a check for
// null.
host::StandIn& standIn(Playthrough& play, const std::string& name) {
    if (host::StandIn* found = play.host().standIn(name))
        return *found;
    throw Failure("there is no stand-in \"{}\"", name);
}

// The "file" and "erase file" lines and the "file" probe all build their paths here. The check has
// to come before the join, since the name is simply appended to the folder.
std::string savedFile(const std::string& name) {
    if (!isSafeRelativePath(name))
        throw Failure("\"{}\" is not within the game's writable folder", name);
    return files().writablePath() + name;
}

void setSetting(Playthrough& play, const Arguments& args) {
    // Only the value is evaluated, so a line may store "$credits+100" as its sum; the key is taken
    // literally. The flush follows at once instead of being left to a later save.
    settings().setString(args[0], evaluate(play, args[1]));
    settings().flush();
}

void setStandInState(Playthrough& play, const Arguments& args) {
    // The value is parsed as JSON, or kept as a text if that fails. Unlike the rows of the backend
    // lines, it gets no second try with single quotes turned into double ones.
    standIn(play, args[0]).steer(args[1], parseJsonValue(args[2]).value_or(Value(args[2])));
}

std::string readStandInState(Playthrough& play, const std::string& which) {
    const std::size_t dot = which.find('.');
    const Value& value = standIn(play, which.substr(0, dot)).state(which.substr(dot + 1));
    // Lists and maps are written out as JSON, so a script can still search them with "contains".
    return value.isList() || value.isMap() ? toJson(value) : value.asString();
}

std::string countInLog(Playthrough& play, const std::string& text) {
    const std::string log = play.host().log().contents();
    int count = 0;
    // The search goes on one character after each hit, so overlapping hits count too: "aa" is
    // found twice in "aaa".
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
        ++count;
    return fmt::to_string(count);
}

void expectInLog(Playthrough& play, const Arguments& args) {
    // The failure carries the whole log, so that the text that did appear can be seen in the
    // report.
    if (const std::string log = play.host().log().contents(); log.find(args[0]) == std::string::npos)
        throw Failure("the stand-in log is:\n{}", log);
}

const Commands commands{
    {"setting KEY VALUE", setSetting, Nothing},
    {"erase setting KEY", [](Playthrough&, const Arguments& args) { settings().erase(args[0]); }, Nothing},
    {"file PATH TEXT", [](Playthrough&, const Arguments& args) { files().write(savedFile(args[0]), args[1]); },
     Nothing},
    {"erase file PATH", [](Playthrough&, const Arguments& args) { files().removeDirectory(savedFile(args[0])); },
     Nothing},
    // For what asks the room on the disk before it writes; until the process ends.
    {"disk full", [](Playthrough&, const Arguments&) { files().limitFreeSpace(0); }, Nothing},
    {"disk free", [](Playthrough&, const Arguments&) { files().limitFreeSpace(std::nullopt); }, Nothing},
    {"answer STANDIN ANSWER",
     [](Playthrough& play, const Arguments& args) { standIn(play, args[0]).queueAnswer(args[1]); }, Nothing},
    {"standin STANDIN KEY VALUE", setStandInState, Nothing},
    {"expect log TEXT", expectInLog, Nothing},
    {"log", [](Playthrough& play, const Arguments&) { fmt::print("{}", play.host().log().contents()); }, Nothing},
};

// A file that cannot be read gives an empty text, so the "file" probe does not tell a missing file
// from an empty one.
const Probes probes{
    {"setting", [](Playthrough&, const std::string& key) { return settings().getString(key); }},
    {"file", [](Playthrough&, const std::string& name) { return files().read(savedFile(name)).value_or(""); }},
    {"standin", readStandInState},
    {"log", countInLog},
};

} // namespace
} // namespace playtest
