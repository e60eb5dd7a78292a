// The way to the lobby, and from there into a machine.

#include "Playthrough.h"
#include "Popups.h"
#include "Values.h"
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

// While it is on, the back button stays disabled, and spins go on one after another.
constexpr std::string_view kAutoSpinButton = "btnSpinAuto";

zx::GameStatus status(Playthrough& play) {
    return zx::statusOf(play.host().game());
}

// What a player sees, in a few words: where the game is, whether it spins by itself, and what covers it.
std::string describeScreen(Playthrough& play) {
    const zx::GameStatus now = status(play);
    std::string screen = now.scene == "level"   ? fmt::format("level {}", now.level)
                         : now.scene == "lobby" ? "the lobby"
                                                : "the loading screen";
    if (findShown(kAutoSpinButton))
        screen += " on auto-spin";
    if (const std::string obstacle = describeWhatIsInTheWay(); !obstacle.empty())
        screen += ", under " + obstacle;
    return screen;
}

// The screens that a way went by, so that a way that was not found can tell where it stuck, and for how long.
class Sights {
public:
    void note(std::string screen, double now) {
        if (screen != m_screen) {
            m_screen = std::move(screen);
            m_since = now;
        }
        if (now - m_since >= m_longestSeconds) {
            m_longest = m_screen;
            m_longestSeconds = now - m_since;
        }
    }

    // "level 3 on auto-spin, for the last 212 s", and the screen that stood longest, if that was another.
    std::string told(double now) const {
        std::string told = fmt::format("{}, for the last {:.0f} s", m_screen, now - m_since);
        if (m_longest != m_screen)
            told += fmt::format(" (and earlier {}, for {:.0f} s)", m_longest, m_longestSeconds);
        return told;
    }

private:
    std::string m_screen;
    double m_since = 0;
    std::string m_longest;
    double m_longestSeconds = 0;
};

// Answers whatever pops up with `answer` and calls `act` when nothing does, until the game rests where `hasArrived`
// holds.
void travel(Playthrough& play, std::string_view goal, const std::function<bool()>& hasArrived,
            const std::function<void()>& act, const std::function<void()>& answer) {
    Sights sights;
    const double start = play.secondsPlayed();
    for (const double end = start + kLongestErrand; play.secondsPlayed() < end;) {
        sights.note(describeScreen(play), play.secondsPlayed());
        if (isAnythingInTheWay()) {
            answer();
        } else if (!hasArrived()) {
            act();
            play.step();
        } else if (!play.waitFor([&] { return isAnythingInTheWay() || !hasArrived(); }, kQuietSeconds)) {
            return;
        }
    }
    throw Failure("found no way to {} in {:.0f} s: it showed {}", goal, play.secondsPlayed() - start,
                  sights.told(play.secondsPlayed()));
}

void travel(Playthrough& play, std::string_view goal, const std::function<bool()>& hasArrived,
            const std::function<void()>& act) {
    travel(play, goal, hasArrived, act, [&] { answerWhateverIsInTheWay(play); });
}

void tapIfItAnswers(Playthrough& play, std::string_view path) {
    auto* button = dynamic_cast<Widget*>(findShown(path));
    if (button && button->acceptsTouchAt(centerOf(*button)))
        play.hold(*button, 0);
}

// As a player would: AUTO ends auto-spin, then the back button; under a layer that does not take the back key, that
// key too, which in a level leaves it as the button does.
void goToLobby(Playthrough& play, const Arguments&) {
    play.host().setHidden(false);
    const auto isInALevel = [&] { return status(play).scene == "level"; };
    travel(
        play, "the lobby", [&] { return status(play).scene == "lobby"; },
        [&] {
            tapIfItAnswers(play, kAutoSpinButton);
            tapIfItAnswers(play, "btnBack");
        },
        [&] {
            if (isInALevel() && !isBackKeyTakenFromTheScene())
                play.pressBack();
            if (isAnythingInTheWay())
                answerWhateverIsInTheWay(play);
        });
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

// The level may be computed: `$levels-1` is the last card of the row.
std::string scrollTo(Playthrough& play, const Arguments& args) {
    const std::string button = buttonOf(Arguments({evaluate(play, args[0])}).integer(0));
    play.require(button, [&] { return findShown(button) && bringIntoView(play, button); });
    return button;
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

const Commands commands{
    {"lobby", goToLobby},
    {"level N", openLevel},
    {"scroll to level N", [](Playthrough& play, const Arguments& args) { scrollTo(play, args); }},
    {"tap level N", [](Playthrough& play, const Arguments& args) { play.tap(scrollTo(play, args)); }},
};

} // namespace
} // namespace playtest
