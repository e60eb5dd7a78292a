// Time, and the game's comings and goings.

#include "Playthrough.h"

namespace playtest {
namespace {

using enum Command::Needs;
using enum Playthrough::Ending;

const Commands commands{
    {"launch", [](Playthrough&, const Arguments&) {}, Game},
    {"wait SECONDS", [](Playthrough& play, const Arguments& args) { play.wait(args.number(0)); }},
    {"clock SECONDS", [](Playthrough& play, const Arguments& args) { play.moveClock(args.number(0)); }, Nothing},
    {"background", [](Playthrough& play, const Arguments&) { play.host().setHidden(true); }},
    {"foreground",
     [](Playthrough& play, const Arguments&) {
         play.host().setHidden(false);
         play.step();
     }},
    {"restart", [](Playthrough& play, const Arguments&) { play.end(Restart); }},
    {"kill", [](Playthrough& play, const Arguments&) { play.end(Kill); }},
};

} // namespace
} // namespace playtest
