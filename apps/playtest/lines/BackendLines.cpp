// The network and the embedded backend: what it serves, how it fails and what it has received.

#include "Playthrough.h"
#include "backend/Backend.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/net/HttpClient.h"

namespace playtest {
namespace {

using namespace engine;
using enum Command::Needs;

backend::Backend& server(Playthrough& play) {
    return play.host().backend();
}

// JSON, which may be written with 'single quotes'; anything else is a text.
Value toValue(const std::string& word) {
    // The word is tried unchanged first, so that valid JSON with an apostrophe inside a string
    // keeps it. Requoting replaces every single quote: {'a': 1} becomes {"a": 1}, but an
    // apostrophe within a single-quoted text breaks the JSON, and the word then stays a plain
    // text.
    std::string requoted = word;
    std::ranges::replace(requoted, '\'', '"');
    return parseJsonValue(word).value_or(parseJsonValue(requoted).value_or(Value(word)));
}

// Stall is carried out in the HTTP client, which holds the requests back; the other faults are set
// on the backend. Without a TARGET, an empty text is passed on to either.
void setFault(Playthrough& play, const Arguments& args) {
    const auto fault = backend::faultNamed(args[0]);
    const std::string target = args.size() > 1 ? args[1] : "";
    if (!fault)
        throw Failure("there is no backend fault \"{}\"", args[0]);
    if (*fault == backend::Fault::Stall)
        http().hold(target);
    else
        server(play).setFault(*fault, target);
}

// Undoes both halves of setFault. Clearing only the backend would leave stalled requests held by
// the client.
void clearFaults(Playthrough& play, const Arguments&) {
    server(play).clearFaults();
    http().release();
}

void setRows(Playthrough& play, const Arguments& args) {
    const Value rows = toValue(args[1]);
    // asList is called only on a list, so a word that failed to parse and became a text stops the
    // script here, before any rows are replaced.
    if (!rows.isList())
        throw Failure("the rows are not a JSON list");
    server(play).setRows(args[0], rows.asList());
}

void setField(Playthrough& play, const Arguments& args) {
    // Stays empty when ROW is left out, which is different from row 0; the backend is told that no
    // row was named.
    std::optional<std::size_t> row;
    if (args.size() > 3)
        row = args.integer(3);
    if (!server(play).setField(args[0], args[1], toValue(args[2]), row))
        throw Failure("the class \"{}\" has no such row", args[0]);
}

void setDownload(Playthrough& play, const Arguments& args) {
    server(play).setDownload(args[0], args[1]);
}

void setDownloadFromFile(Playthrough& play, const Arguments& args) {
    // The path is used as the script gives it, without the check against the writable folder that
    // the "file" lines make. The bytes are read when the line runs, so an unreadable file fails
    // here and not at the later download.
    std::optional<std::string> bytes = engine::files().read(args[1]);
    if (!bytes)
        throw Failure("cannot read \"{}\"", args[1]);
    server(play).setDownload(args[0], std::move(*bytes));
}

std::string countRequests(Playthrough& play, const std::string& linePart) {
    return fmt::to_string(server(play).requests(linePart).size());
}

std::string lastBody(Playthrough& play, const std::string& linePart) {
    const auto requests = server(play).requests(linePart);
    // Takes the last of the matching requests, and gives an empty text when there is none, so a
    // script can compare the result without counting first.
    return requests.empty() ? "" : requests.back().body;
}

std::string countEvents(Playthrough& play, const std::string& name) {
    // The category must match in full, while an event_id only has to begin with the name. An event
    // that meets both conditions is counted once.
    return fmt::to_string(std::ranges::count_if(server(play).analyticsEvents(), [&](const Value& event) {
        return event["category"].asString() == name || event["event_id"].asString().starts_with(name);
    }));
}

// Nothing else changes the client's limits, so the others keep their defaults.
void setSilence(Playthrough&, const Arguments& args) {
    HttpLimits limits;
    limits.silenceSeconds = args.number(0);
    http().setLimits(limits);
}

// Handlers take their arguments by position among the capitalized words: for "backend set CLASS
// COLUMN VALUE [ROW]" the class is args[0] and the optional row args[3]. Changing the order of
// words in a pattern means changing its handler too.
const Commands commands{
    {"offline", [](Playthrough&, const Arguments&) { http().setOffline(true); }, Nothing},
    {"network silence SECONDS", setSilence, Nothing},
    {"online", [](Playthrough&, const Arguments&) { http().setOffline(false); }, Nothing},
    {"backend FAULT [TARGET]", setFault, Nothing},
    {"backend ok", clearFaults, Nothing},
    {"backend rows CLASS JSON", setRows, Nothing},
    {"backend set CLASS COLUMN VALUE [ROW]", setField, Nothing},
    {"backend download NAME TEXT", setDownload, Nothing},
    {"backend download file NAME PATH", setDownloadFromFile, Nothing},
};

// readValue hands over what follows the first colon after the prefix, so "$requests:login" calls
// countRequests with "login".
const Probes probes{
    {"requests", countRequests},
    {"body", lastBody},
    {"events", countEvents},
    {"rows", [](Playthrough& play, const std::string& className) { return toJson(server(play).rows(className)); }},
};

} // namespace
} // namespace playtest
