// The player's eyes.

#include "Playthrough.h"
#include "engine/files/FileSystem.h"
#include "engine/graph/Stage.h"
#include "engine/render/Window.h"
#include "engine/ui/Widget.h"

#include <filesystem>

namespace playtest {
namespace {

using namespace engine;

// Something that can be said of the node of a path, which is null when none is shown.
struct Condition {
    // Completes the failure messages, as in "btnSpin" to be enabled, or "btnSpin" is not enabled.
    const char* name;
    bool (*holds)(const Node*);
};

// A missing node or one that is no widget is neither enabled nor disabled, as the cast then gives
// null. So "disabled" is not the opposite of "enabled": it needs a shown widget that is disabled
// or takes no touches.
template <bool Enabled>
bool isWidget(const Node* node) {
    const auto* widget = dynamic_cast<const Widget*>(node);
    return widget && (widget->isEnabled() && widget->isTouchEnabled()) == Enabled;
}

constexpr Condition kShown{"shown", [](const Node* node) { return node != nullptr; }};
constexpr Condition kGone{"gone", [](const Node* node) { return node == nullptr; }};
constexpr Condition kEnabled{"enabled", isWidget<true>};
constexpr Condition kDisabled{"disabled", isWidget<false>};

// The returned function keeps its own copy of the condition, as it runs long after this one has
// returned. The node is looked up anew at each check, because it may appear, go or be replaced
// while the script waits. Without a second argument the limit is kPatience.
auto until(Condition condition) {
    return [condition](Playthrough& play, const Arguments& args) {
        play.require(
            fmt::format("\"{}\" to be {}", args[0], condition.name),
            [&] { return condition.holds(findShown(args[0])); }, args.numberOr(1, kPatience));
    };
}

// Checks once, at the moment the line runs, where until() gives the condition time to come true.
auto expect(Condition condition) {
    return [condition](Playthrough&, const Arguments& args) {
        if (!condition.holds(findShown(args[0])))
            throw Failure("\"{}\" is not {}", args[0], condition.name);
    };
}

void screenshot(Playthrough& play, const Arguments& args) {
    constexpr std::string_view kSizeMark = "{size}";
    std::string path = std::filesystem::absolute(args[0]);
    const Size size = stage().frameSize();
    // The last mark in the path is replaced, so with a frame of 1600 by 900
    // "shots/menu-{size}.png" becomes "shots/menu-1600x900.png". A path without the mark is left
    // as it is.
    if (const std::size_t mark = path.rfind(kSizeMark); mark != std::string::npos)
        path.replace(mark, kSizeMark.size(), fmt::format("{}x{}", size.width, size.height));
    // The folder comes first, and if it cannot be made no picture is taken.
    if (!files().createDirectory(folderOf(path)) || !savePng(play.window().capture(), path))
        throw Failure("cannot write {}", path);
}

const Node& shownNode(const std::string& path) {
    if (const Node* node = findShown(path))
        return *node;
    throw Failure("\"{}\" is not shown", path);
}

// A node that is not shown and a shown node without text read the same, so a script can compare
// the result without failing here.
std::string readText(Playthrough&, const std::string& path) {
    const Node* node = findShown(path);
    return (node ? textOf(*node) : std::nullopt).value_or("(no text shown)");
}

std::string readDrawing(Playthrough& play, const std::string& which) {
    if (which != "calls")
        throw Failure("there is only draw:calls");
    // The capture comes before the count is read, so that the number belongs to a picture drawn
    // now.
    play.window().capture();
    return fmt::to_string(play.window().renderer().drawCalls());
}

const Commands commands{
    {"until NAME [SECONDS]", until(kShown)},
    {"until shown NAME [SECONDS]", until(kShown)},
    {"until gone NAME [SECONDS]", until(kGone)},
    {"until enabled NAME [SECONDS]", until(kEnabled)},
    {"until disabled NAME [SECONDS]", until(kDisabled)},
    {"expect shown NAME", expect(kShown)},
    {"expect gone NAME", expect(kGone)},
    {"expect enabled NAME", expect(kEnabled)},
    {"expect disabled NAME", expect(kDisabled)},
    {"screenshot FILE", screenshot},
    {"tree", [](Playthrough&, const Arguments&) { fmt::print("{}", describeTree()); }},
};

// "count" gives 0 when nothing matches, while "x" and "y" fail. Both coordinates are those of the
// node's centre, rounded to whole numbers: 479.5 reads as 480.
const Probes probes{
    {"text", readText},
    {"count", [](Playthrough&, const std::string& path) { return fmt::to_string(findAllShown(path).size()); }},
    {"x",
     [](Playthrough&, const std::string& path) { return fmt::to_string(std::lround(centerOf(shownNode(path)).x)); }},
    {"y",
     [](Playthrough&, const std::string& path) { return fmt::to_string(std::lround(centerOf(shownNode(path)).y)); }},
    {"draw", readDrawing},
};

} // namespace
} // namespace playtest
