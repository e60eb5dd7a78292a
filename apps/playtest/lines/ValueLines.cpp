// Reading, remembering and comparing values; and the errors that a script announces.

#include "Playthrough.h"
#include "Values.h"
#include "engine/base/Clock.h"
#include "engine/files/JsonValue.h"
#include "engine/graph/Stage.h"

namespace playtest {
namespace {

using namespace engine;
using enum Command::Needs;

// Takes the value's name, the relation and the operand. Both sides are read anew at each check, so
// either may change during the wait. They are kept outside the lambda so that the failure can
// quote the last pair compared.
void awaitRelation(Playthrough& play, const Arguments& args, double seconds) {
    std::string actual;
    std::string wanted;
    const auto holds = [&] {
        actual = readValue(play, args[0]);
        wanted = evaluate(play, args[2]);
        return compare(actual, args[1], wanted);
    };
    if (!play.waitFor(holds, seconds))
        throw Failure("{} is \"{}\", and not {} \"{}\"", args[0], actual, args[1], wanted);
}

void remember(Playthrough& play, const Arguments& args) {
    // A remembered value with a field's name would leave two meanings for one name.
    if (std::ranges::count(Fields::all(), args[0], &Field::name) > 0)
        throw Failure("\"{}\" is the name of a field", args[0]);
    // A leading $ marks an expression to evaluate; other text is the name of a value to read.
    std::string value = args[1].starts_with('$') ? evaluate(play, args[1]) : readValue(play, args[1]);
    play.remembered()[args[0]] = std::move(value);
}

// Prints all the fields as one JSON object on one line.
void printState(Playthrough& play, const Arguments&) {
    std::vector<std::string> members;
    for (const Field& field : Fields::all()) {
        const std::string value = field.read(play);
        // Each field reads as text, so numbers are recognised by parsing. A count of 0 is printed
        // as 0, but false becomes "false" in quotes, as does text that is not JSON.
        const bool isNumber = parseJsonValue(value).value_or(Value()).isNumber();
        members.push_back(fmt::format("\"{}\":{}", field.name, isNumber ? value : toJson(value)));
    }
    fmt::print("{{{}}}\n", fmt::join(members, ","));
}

// The optional seconds come after the three parts of the comparison, hence index 3.
const Commands commands{
    {"expect VALUE RELATION OPERAND", [](Playthrough& play, const Arguments& args) { awaitRelation(play, args, 0); }},
    {"until VALUE RELATION OPERAND [SECONDS]",
     [](Playthrough& play, const Arguments& args) { awaitRelation(play, args, args.numberOr(3, kPatience)); }},
    {"remember NAME VALUE", remember},
    {"print VALUE", [](Playthrough& play, const Arguments& args) { fmt::print("{}\n", readValue(play, args[0])); }},
    {"state", printState},
    {"expect error TEXT", [](Playthrough& play, const Arguments& args) { play.errors().expect(args[0]); }, Nothing},
    {"allow error TEXT", [](Playthrough& play, const Arguments& args) { play.errors().allow(args[0]); }, Nothing},
};

// Yes-or-no fields read as "true" or "false", which is what a script compares them with.
const Fields fields{
    {"nodes", [](Playthrough&) { return fmt::to_string(Node::liveCount()); }},
    {"errors", [](Playthrough& play) { return fmt::to_string(play.errors().count()); }},
    {"time", [](Playthrough&) { return fmt::to_string(epochSeconds()); }},
    {"background", [](Playthrough& play) { return fmt::to_string(play.host().isInBackground()); }},
    {"quit", [](Playthrough&) { return fmt::to_string(stage().isQuitRequested()); }},
};

} // namespace
} // namespace playtest
