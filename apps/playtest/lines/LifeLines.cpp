// Time, and the game's comings and goings.

#include "Playthrough.h"
#include "Values.h"

namespace playtest {
namespace {

using enum Command::Needs;
using enum Playthrough::Ending;

// The operand may be a sum such as "$spins+2". Zero or a negative count takes no step, and a
// fraction rounds up: 2.5 runs frames 0, 1 and 2.
void waitFrames(Playthrough& play, const Arguments& args) {
    const auto count = toNumber(evaluate(play, args[0]));
    if (!count)
        throw Failure("'{}' is no number", args[0]);
    for (int frame = 0; frame < *count; ++frame)
        play.step();
}

// "launch" has an empty body: all it asks for lies in its mark, Game. Entries without a mark take
// the default of Command.
const Commands commands{
    {"launch", [](Playthrough&, const Arguments&) {}, Game},
    {"wait SECONDS", [](Playthrough& play, const Arguments& args) { play.wait(args.number(0)); }},
    {"frames OPERAND", waitFrames},
    {"clock SECONDS", [](Playthrough& play, const Arguments& args) { play.moveClock(args.number(0)); }, Nothing},
    {"background", [](Playthrough& play, const Arguments&) { play.host().setHidden(true); }},
    {"foreground",
     [](Playthrough& play, const Arguments&) {
         // The step lets the game run one frame after its return, so the next line meets it
         // already going. "foreground pressing" leaves this step out on purpose, to put the finger
         // down first.
         play.host().setHidden(false);
         play.step();
     }},
    // The finger comes down as the game returns, before it has taken a step.
    {"foreground pressing NAME",
     [](Playthrough& play, const Arguments& args) {
         play.host().setHidden(false);
         play.press(play.reach(args[0]));
     }},
    {"restart", [](Playthrough& play, const Arguments&) { play.end(Restart); }},
    {"kill", [](Playthrough& play, const Arguments&) { play.end(Kill); }},
    {"always LINE", [](Playthrough& play, const Arguments& args) { play.runInEveryLife(args[0]); },
     Command::Needs::Nothing},
};

} // namespace
} // namespace playtest
