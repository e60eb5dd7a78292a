// The player's hands.

#include "Playthrough.h"
#include "host/MouseWheel.h"

namespace playtest {
namespace {

constexpr double kDragSeconds = 0.3;

void drag(Playthrough& play, const Arguments& args) {
    // The offset is relative to the centre of the named node, and the time falls back to
    // kDragSeconds when SECONDS is left out.
    play.drag(centerOf(play.reach(args[0])), {args.number(1), args.number(2)}, args.numberOr(3, kDragSeconds));
}

// Until the finger that the wheel put down has lifted.
void wheel(Playthrough& play, const Arguments& args) {
    host::MouseWheel wheel;
    wheel.turn(centerOf(play.reach(args[0])), {0, args.number(1)});
    // The game takes its step before the wheel moves on, so each position of the finger is seen by
    // one frame. Stopping earlier would leave the finger down for the next line.
    while (wheel.isTurning()) {
        play.step();
        wheel.step();
    }
}

const Commands commands{
    {"tap NAME", [](Playthrough& play, const Arguments& args) { play.tap(args[0]); }},
    {"tap at X Y",
     [](Playthrough& play, const Arguments& args) {
         // A drag with no offset and no duration is a tap. It needs no node at that point, unlike
         // "tap NAME", which looks for one.
         play.drag({args.number(0), args.number(1)}, {}, 0);
     }},
    {"hold NAME SECONDS",
     [](Playthrough& play, const Arguments& args) { play.hold(play.reach(args[0]), args.number(1)); }},
    {"press NAME", [](Playthrough& play, const Arguments& args) { play.press(play.reach(args[0])); }},
    {"lift",
     [](Playthrough& play, const Arguments&) {
         if (!play.lift())
             throw Failure("no finger is down");
     }},
    {"drag NAME DX DY [SECONDS]", drag},
    {"wheel NAME NOTCHES", wheel},
    {"back", [](Playthrough& play, const Arguments&) { play.pressBack(); }},
};

} // namespace
} // namespace playtest
