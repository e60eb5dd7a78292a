// The way to the lobby, and from there into a machine.

#include "Playthrough.h"
#include "Popups.h"
#include "app/EntryPoint.h"
#include "engine/graph/Stage.h"
#include "engine/ui/Widget.h"

namespace playtest {
namespace {

using namespace engine;

// Enough for a free-spin round to end, or for a queue of popups.
constexpr double kLongestErrand = 300;
// A scene is at rest when nothing has come up for this long.
constexpr double kQuietSeconds = 0.5;

zx::GameStatus status(Playthrough& play) {
    return zx::statusOf(play.host().game());
}

// Answers whatever pops up and calls `act` when nothing does, until the game rests where `hasArrived` holds.
void travel(Playthrough& play, std::string_view goal, const std::function<bool()>& hasArrived,
            const std::function<void()>& act) {
    for (const double end = play.secondsPlayed() + kLongestErrand; play.secondsPlayed() < end;) {
        if (isAnythingInTheWay()) {
            answerWhateverIsInTheWay(play);
        } else if (!hasArrived()) {
            act();
            play.step();
        } else if (!play.waitFor([&] { return isAnythingInTheWay() || !hasArrived(); }, kQuietSeconds)) {
            return;
        }
    }
    throw Failure("found no way to {}", goal);
}

void tapIfItAnswers(Playthrough& play, std::string_view path) {
    auto* button = dynamic_cast<Widget*>(findShown(path));
    if (button && button->acceptsTouchAt(centerOf(*button)))
        play.hold(*button, 0);
}

void goToLobby(Playthrough& play, const Arguments&) {
    play.host().setHidden(false);
    travel(
        play, "the lobby", [&] { return status(play).scene == "lobby"; }, [&] { tapIfItAnswers(play, "btnBack"); });
}

// Drags the row, without a fling, until the button is on screen; true once it is.
bool bringIntoView(Playthrough& play, const std::string& button) {
    const Node* node = findShown(button);
    if (!node)
        throw Failure("the lobby has no {}", button);
    const Vec2 middle = stage().visibleSize().center();
    const double distance = middle.x - centerOf(*node).x;
    if (std::abs(distance) + node->width() / 2 < middle.x)
        return true;
    constexpr double kLongestDrag = 600;
    constexpr double kDragSeconds = 1;
    play.drag(middle, {std::clamp(distance, -kLongestDrag, kLongestDrag), 0}, kDragSeconds);
    play.wait(kDragSeconds);
    return false;
}

std::string buttonOf(int level) {
    return fmt::format("levelButtonScroller/level{}", level);
}

void scrollTo(Playthrough& play, const Arguments& args) {
    const std::string button = buttonOf(args.integer(0));
    play.require(button, [&] { return findShown(button) && bringIntoView(play, button); });
}

void openLevel(Playthrough& play, const Arguments& args) {
    const int level = args.integer(0);
    const std::string button = buttonOf(level);
    goToLobby(play, args);
    if (findShown(button + "/Lock_Frame"))
        throw Failure("level {} is locked", level);
    // The first tap on a level that is not installed only downloads it.
    travel(
        play, button, [&] { return status(play).level == level; },
        [&] {
            if (status(play).scene == "lobby" && bringIntoView(play, button))
                tapIfItAnswers(play, button);
        });
}

const Commands commands{{"lobby", goToLobby}, {"level N", openLevel}, {"scroll to level N", scrollTo}};

} // namespace
} // namespace playtest
