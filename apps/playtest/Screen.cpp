/*
 * Finds and describes nodes by walking the running scene and then the overlay, parents before
 * children. A hidden node ends the walk for its whole subtree, so the searches need no visibility
 * test of their own. Paths are matched from their last step upwards through the ancestors, and the
 * hits are reversed to put the topmost first. The pointers returned are borrowed from the stage.
 */
#include "Screen.h"

#include "engine/graph/Stage.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

#include <ranges>

namespace playtest {
namespace {

using namespace engine;

bool shows(const Node& node) {
    return node.isVisible() && node.opacity() > 0;
}

// The overlay comes last because it lies over the scene; without a scene it is the only root.
std::vector<Node*> roots() {
    if (Scene* scene = stage().runningScene())
        return {scene, &stage().overlay()};
    return {&stage().overlay()};
}

void visitShown(Node& node, const std::function<void(Node&)>& visit) {
    if (!shows(node))
        return;
    visit(node);
    for (const Ref<Node>& child : node.children())
        visitShown(*child, visit);
}

// The result points into the node and must not outlive it. Null means that the node is no kind of
// text, which differs from an empty text.
const std::string* ownText(const Node& node) {
    if (const auto* label = dynamic_cast<const Label*>(&node))
        return &label->text();
    const auto* text = dynamic_cast<const Text*>(&node);
    return text ? &text->text() : nullptr;
}

bool goesBy(const Node& node, std::string_view path) {
    // A text step takes the rest of the path, slashes included: "menu/=1/2" splits at the "/="
    // into "menu" and "=1/2". With no slash to split at, npos + 1 wraps to 0 and the whole path is
    // the last step.
    const std::size_t slash = path.starts_with('=') ? path.npos : std::min(path.rfind('/'), path.find("/="));
    const std::string_view last = path.substr(slash + 1);
    const std::string* text = last.starts_with('=') ? ownText(node) : nullptr;
    if (text ? *text != last.substr(1) : node.name() != last)
        return false;
    if (slash == path.npos)
        return true;
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        if (goesBy(*ancestor, path.substr(0, slash)))
            return true;
    }
    return false;
}

void describe(const Node& node, int depth, std::string& tree) {
    if (!shows(node))
        return;
    const std::string* text = ownText(node);
    const auto* widget = dynamic_cast<const Widget*>(&node);
    const bool isTouchable = widget && widget->isTouchEnabled();
    if (!node.name().empty() || text || isTouchable) {
        const Vec2 center = centerOf(node);
        // The depth grows only when a line is written, so children of a node left out are indented
        // as if they were its siblings.
        tree += fmt::format("{:{}}{}{} ({:.0f}, {:.0f}){}\n", "", 2 * depth++, node.name().empty() ? "-" : node.name(),
                            text ? " \"" + *text + '"' : "", center.x, center.y,
                            isTouchable ? (widget->isEnabled() ? " touchable" : " disabled") : "");
    }
    for (const Ref<Node>& child : node.children())
        describe(*child, depth, tree);
}

} // namespace

void forEachShown(const std::function<void(Node&)>& visit) {
    for (Node* root : roots())
        visitShown(*root, visit);
}

std::vector<Node*> findAllShown(std::string_view path) {
    std::vector<std::string_view> paths;
    // The split comes before any matching, so a "|" inside a text step parts paths as well.
    for (const auto part : std::views::split(path, '|'))
        paths.emplace_back(part.begin(), part.end());
    std::vector<Node*> found;
    forEachShown([&](Node& node) {
        // A node that goes by several of the paths is still listed once.
        if (std::ranges::any_of(paths, [&](std::string_view each) { return goesBy(node, each); }))
            found.push_back(&node);
    });
    std::ranges::reverse(found);
    return found;
}

Node* findShown(std::string_view path) {
    const std::vector<Node*> found = findAllShown(path);
    const auto onScreen = std::ranges::find_if(found, [](const Node* node) { return isOnScreen(*node); });
    return onScreen != found.end() ? *onScreen : found.empty() ? nullptr : found.front();
}

Vec2 centerOf(const Node& node) {
    return node.toWorld(node.size().center());
}

// Only the centre counts: a node that is half outside passes as long as its middle is inside.
bool isOnScreen(const Node& node) {
    const Vec2 center = centerOf(node);
    for (const Node* ancestor = node.parent(); ancestor; ancestor = ancestor->parent()) {
        // The centre is taken into the ancestor's own coordinates, so the test also holds for an
        // ancestor that is moved or scaled.
        if (ancestor->clipsChildren() && !Rect{{}, ancestor->size()}.contains(ancestor->toLocal(center)))
            return false;
    }
    return Rect{{}, stage().visibleSize()}.contains(center);
}

std::optional<std::string> textOf(const Node& node) {
    if (const std::string* text = ownText(node))
        return *text;
    for (const Ref<Node>& child : node.children()) {
        // Hidden children are passed over, but the node asked about is not tested itself.
        if (auto text = shows(*child) ? textOf(*child) : std::nullopt)
            return text;
    }
    return std::nullopt;
}

std::string describeTree() {
    std::string tree;
    for (const Node* root : roots())
        describe(*root, 0, tree);
    return tree;
}

} // namespace playtest
