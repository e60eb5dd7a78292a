/*
 * Runs the scene tree: membership, stage entry and exit, layout, look-up and drawing. Adding goes
 * through addChild() and removal through detach(), which keep the parent pointer, the z-sorted
 * child list and the on-stage flag in step. Hooks called on the way may change the tree, so the
 * walks that enter, exit or remove go over copies and check the parent again. A resize passes down
 * to pinned and filling children, while render() passes transform and colour down.
 */
#include "engine/graph/Node.h"

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

#include <numbers>

namespace engine {
namespace {

int s_liveCount = 0;

// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    // No slash leaves the rest empty, and so does "a/"; "/b" gives an empty first part, which the
    // look-ups answer with null.
    if (slash == std::string_view::npos)
        return {path, {}};
    return {path.substr(0, slash), path.substr(slash + 1)};
}

} // namespace

Node::Node() {
    ++s_liveCount;
    // A new node is off stage, so its timers wait until enter() resumes them.
    m_timers.setPaused(true);
}

Node::~Node() {
    --s_liveCount;
    stopAllActions();
    // Children may be held elsewhere and outlive this node, so their plain back pointers must not
    // dangle.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

int Node::liveCount() {
    return s_liveCount;
}

void Node::setSize(Size size) {
    if (size == m_size)
        return;
    // The new size must be in place first, because the children read it from their parent and get
    // only the old one passed in.
    const Size oldSize = std::exchange(m_size, size);
    for (Node* child : m_children)
        child->followParentSize(oldSize);
    onResized();
}

Vec2 Node::pinPoint() const {
    return m_parent ? m_parent->m_size.at(m_pin) : Vec2{};
}

void Node::fillParent(Vec2 share) {
    m_fill = share;
    // Passing the current size as the old one makes the pin shift zero, so only the fill takes
    // effect.
    if (m_parent)
        followParentSize(m_parent->m_size);
}

void Node::followParentSize(Size oldParentSize) {
    // Moves by as much as the pin point did: with a pin of (1, 0.5) and a parent growing from 100
    // by 100 to 200 by 100, the node shifts by (100, 0).
    m_position += pinPoint() - oldParentSize.at(m_pin);
    const Vec2 filled = m_parent->m_size.at(m_fill);
    // Goes through setSize() so that the change reaches the grandchildren; an unchanged size ends
    // the recursion.
    setSize({m_fill.x > 0 ? filled.x : m_size.width, m_fill.y > 0 ? filled.y : m_size.height});
}

Transform Node::transformToParent() const {
    Transform transform{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const double radians = m_rotation * std::numbers::pi / 180;
        const double sine = std::sin(radians);
        const double cosine = std::cos(radians);
        // At 90 degrees the x axis becomes (0, -1), which is a clockwise turn with y pointing up.
        transform.xAxis = Vec2{cosine, -sine} * m_scale.x;
        transform.yAxis = Vec2{sine, cosine} * m_scale.y;
    }
    // The origin is still zero here, so apply() gives only the scaled and turned anchor offset. A
    // 100 by 50 node with a centred anchor, scale 2 and position (200, 100) gets the origin (100,
    // 50).
    transform.origin = m_position - transform.apply(m_size.at(m_anchor));
    return transform;
}

Transform Node::transformToWorld() const {
    return m_parent ? m_parent->transformToWorld() * transformToParent() : transformToParent();
}

bool Node::isShown() const {
    return m_visible && (!m_parent || m_parent->isShown());
}

void Node::setZ(int z) {
    if (std::exchange(m_z, z) != z && m_parent) {
        // m_z has already changed, so the node must leave the list before the binary search, which
        // needs the list sorted. It comes back behind siblings of equal z.
        std::erase(m_parent->m_children, this);
        m_parent->insertInOrder(this);
    }
}

void Node::insertInOrder(Node* child) {
    // The upper bound keeps insertion order among equals: a new 0 among -1, 0, 0, 2 goes just
    // before the 2.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_z, {}, [](const Node* node) { return node->m_z; }),
                      child);
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->m_z : 0);
}

void Node::addChild(Node* child, int z) {
    if (!child) {
        log::error("nothing to add to the node '{}'", m_name);
        return;
    }
    if (m_container != this)
        return m_container->addChild(child, z);

    // Without clean-up, the child's actions and timers survive the move to its new parent.
    child->removeFromParent(Cleanup::No);
    child->m_z = z;
    child->m_parent = this;
    insertInOrder(child);
    // Off stage, the child waits for this node's own enter(), which walks the children.
    if (m_onStage)
        child->enter();
    onChildrenChanged();
}

void Node::removeChild(Node* child, Cleanup cleanup) {
    if (child && child->m_parent == m_container)
        m_container->detach(child, cleanup);
}

void Node::removeAllChildren(Cleanup cleanup) {
    for (Node* child : std::vector(m_container->m_children))
        removeChild(child, cleanup);
}

void Node::removeFromParent(Cleanup cleanup) {
    if (m_parent)
        m_parent->detach(this, cleanup);
}

void Node::detach(Node* child, Cleanup cleanup) {
    // Exit runs while the parent pointer is still set, so onExit() can still reach the parent.
    child->exit();
    if (cleanup == Cleanup::Yes)
        child->cleanUp();
    // Its exit may have removed it already.
    if (child->m_parent != this)
        return;
    child->m_parent = nullptr;
    std::erase(m_children, child);
    onChildrenChanged();
}

void Node::enter() {
    // The flag is set before the walk, so a child added by a hook is entered by addChild() itself,
    // although the copy below lacks it.
    if (std::exchange(m_onStage, true))
        return;
    m_timers.setPaused(false);
    for (Node* child : std::vector(m_children))
        if (m_onStage && child->m_parent == this)
            child->enter();
    // A child's hook may have taken this node off stage again, in which case its own hook is
    // skipped.
    if (m_onStage)
        onEnter();
}

void Node::exit() {
    if (!std::exchange(m_onStage, false))
        return;
    m_timers.setPaused(true);
    for (Node* child : std::vector(m_children))
        if (child->m_parent == this)
            child->exit();
    onExit();
}

Node* Node::childNamed(std::string_view name) const {
    for (Node* child : m_container->m_children)
        if (child->m_name == name)
            return child;
    return nullptr;
}

Node* Node::descendantNamed(std::string_view name) const {
    if (Node* direct = childNamed(name))
        return direct;
    for (const Node* child : m_container->m_children)
        if (Node* found = child->descendantNamed(name))
            return found;
    return nullptr;
}

Node* Node::childAt(std::string_view path) const {
    const auto [first, rest] = splitPath(path);
    Node* found = first.empty() ? nullptr : childNamed(first);
    return found && !rest.empty() ? found->childAt(rest) : found;
}

Node* Node::descendantAt(std::string_view path) const {
    const auto [first, rest] = splitPath(path);
    // Commits to the first hit: if that "a" has no "b" below it, "a/b" gives null even when
    // another "a" has one.
    Node* found = first.empty() ? nullptr : descendantNamed(first);
    return found && !rest.empty() ? found->descendantAt(rest) : found;
}

Node* Node::childTagged(int tag) const {
    // Untagged children hold kNoTag, so searching for it must match nothing.
    for (Node* child : m_container->m_children)
        if (tag != kNoTag && child->m_tag == tag)
            return child;
    return nullptr;
}

void Node::adoptStandIn(Node* standIn, std::string_view path) {
    // Climbs to the nearest node that has a layout file, for the message.
    const Node* root = this;
    while (root->m_parent && root->m_layoutFile.empty())
        root = root->m_parent;
    log::error("{}: the node '{}' below '{}' is {}", root->m_layoutFile.empty() ? "layout" : root->m_layoutFile, path,
               m_name, descendantAt(path) ? "of the wrong kind" : "missing");
    // Without a slash, npos + 1 wraps to 0 and the whole path becomes the name.
    standIn->setName(path.substr(path.rfind('/') + 1));
    standIn->setVisible(false);
    addChild(standIn);
}

Action* Node::runAction(Action* action) {
    if (action)
        action->runOn(*this);
    return action;
}

void Node::stopAction(Action* action) {
    if (action && action->m_owner == this)
        action->stop();
}

void Node::stopAllActions() {
    // Holds no iterator across stop(), which has to take the action off the list for the loop to
    // end.
    while (!m_actions.empty())
        m_actions.back()->stop();
}

Action* Node::actionByTag(int tag) const {
    for (Action* action : m_actions)
        if (tag != kNoTag && action->tag() == tag)
            return action;
    return nullptr;
}

void Node::cleanUp() {
    stopAllActions();
    m_timers.cancelAll();
    for (Node* child : m_children)
        child->cleanUp();
}

void Node::render(Renderer& renderer, const DrawState& parentState) {
    // Opacity cascades, so zero here hides the whole subtree.
    if (!m_visible || m_color.a == 0)
        return;
    const DrawState state{parentState.transform * transformToParent(), parentState.color * m_color};
    if (m_clipsChildren)
        renderer.pushClip(state.transform, {{}, m_size});
    drawSubtree(renderer, state);
    if (m_clipsChildren)
        renderer.popClip();
}

void Node::drawSubtree(Renderer& renderer, const DrawState& state) {
    // The list is sorted by z, so one iterator serves both loops: it halts at the first child that
    // is not negative, and resumes there after the node's own drawing.
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_z < 0; ++child)
        (*child)->render(renderer, state);
    draw(renderer, state);
    for (; child != m_children.end(); ++child)
        (*child)->render(renderer, state);
}

} // namespace engine
