// A player who does anything at any time.

#include "Playthrough.h"
#include "Popups.h"
#include "app/EntryPoint.h"
#include "engine/graph/Stage.h"
#include "engine/ui/Widget.h"

#include <random>

namespace playtest {
namespace {

using namespace engine;

// Draws moves from a weighted table and plays them through the Playthrough, as a script's lines
// would. Every random choice comes from m_random, so adding, dropping or reordering a draw changes
// all that follows for a given seed.
class Monkey {
public:
    // Adding the step count gives a second "mash" in the same run other moves than the first,
    // while a rerun that reaches it at the same step repeats them.
    explicit Monkey(Playthrough& play)
        : m_play(play), m_random(play.seed() + static_cast<std::uint32_t>(stage().stepCount())) {}

    void playFor(double seconds) {
        constexpr std::array kMoves{&Monkey::tapWidget, &Monkey::tapAnywhere, &Monkey::holdWidget, &Monkey::drag,
                                    &Monkey::pressBack, &Monkey::leave,       &Monkey::jumpClock,  &Monkey::idle};
        // The weights pair with kMoves by position and add up to 100, so each is a percentage:
        // half the moves tap a widget and 13 in 100 idle. A new move needs an entry in both lists.
        std::discrete_distribution<std::size_t> weights{50, 14, 3, 9, 6, 3, 2, 13};
        // Time is checked only between moves, so the last one may run past the end.
        for (const double end = m_play.secondsPlayed() + seconds; m_play.secondsPlayed() < end;) {
            (this->*kMoves.at(weights(m_random)))();
            // Often no pause at all: double taps find the most faults.
            m_play.wait(std::max(between(-0.3, 0.5), 0.0));
        }
        for (int sheets = 0; sheets < kMostSheets && findShown("standin_sheet"); ++sheets) {
            tapWidget();
            m_play.wait(1);
        }
    }

private:
    static constexpr int kMostSheets = 60;
    static constexpr double kHour = 3600;

    double between(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }
    // Braces evaluate their parts from left to right, so x is always drawn before y and a seed
    // gives the same points.
    Vec2 anywhere() { return stage().visibleSize().at({between(0, 1), between(0, 1)}); }

    // One of the uppermost as often as any other, since those below a popup cannot be reached.
    Node* pickWidget() {
        std::vector<Node*> widgets;
        forEachShown([&](Node& node) {
            const auto* widget = dynamic_cast<const Widget*>(&node);
            if (widget && widget->isTouchEnabled() && isOnScreen(node))
                widgets.push_back(&node);
        });
        if (widgets.empty())
            return nullptr;
        constexpr std::size_t kUppermost = 4;
        // Later entries are treated as the upper ones. With 20 widgets, half the picks range over
        // all 20 and the other half over the last four, indices 16 to 19. The list is not empty
        // here, so reach is at least 1 and the remainder is defined.
        const std::size_t reach = m_random() % 2 == 0 ? widgets.size() : std::min(widgets.size(), kUppermost);
        return widgets[widgets.size() - 1 - m_random() % reach];
    }

    void pressWidget(double seconds) {
        if (Node* widget = pickWidget())
            m_play.hold(*widget, seconds);
        else
            tapAnywhere();
    }

    void tapWidget() { pressWidget(0); }
    void holdWidget() { pressWidget(between(0.2, 2)); }
    void tapAnywhere() { m_play.drag(anywhere(), {}, 0); }
    // The range runs from two hours back to thirty hours ahead, so the game meets a clock that
    // went backwards as well as one that skipped more than a day.
    void jumpClock() { m_play.moveClock(between(-2 * kHour, 30 * kHour)); }
    void idle() { m_play.wait(between(0.5, 4)); }

    // Not in the lobby, where it would end the game, unless something there takes it.
    void pressBack() {
        if (zx::statusOf(m_play.host().game()).scene != "lobby" || isBackKeyTakenFromTheScene())
            m_play.pressBack();
    }

    void drag() {
        const Vec2 from = anywhere();
        // The offset leads to a second point on the screen, so the drag ends within it too.
        const Vec2 offset = anywhere() - from;
        m_play.drag(from, offset, between(0.05, 0.6));
    }

    void leave() {
        // The clock moves while the game is hidden, so on its return up to an hour has gone by at
        // once.
        m_play.host().setHidden(true);
        m_play.moveClock(between(0, kHour));
        m_play.host().setHidden(false);
    }

    Playthrough& m_play;
    std::mt19937 m_random;
};

void mash(Playthrough& play, const Arguments& args) {
    Monkey(play).playFor(args.number(0));
}

void monkey(Playthrough& play, const Arguments& args) {
    mash(play, args);
    // These lines show whether the game can still be played after the mashing: each must succeed,
    // or the script fails.
    for (const char* line : {"lobby", "level 0", "spin 1"})
        play.run(line);
}

const Commands commands{{"mash SECONDS", mash}, {"monkey SECONDS", monkey}};

} // namespace
} // namespace playtest
