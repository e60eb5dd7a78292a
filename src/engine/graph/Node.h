#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Subscription.h"
#include "engine/base/Timers.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Renderer;
struct DrawState;

inline constexpr int kNoTag = -1;

// Whether a removed node's subtree loses its actions and timers, or keeps them for a new parent.
enum class Cleanup { Yes, No };

// An element of the scene tree: a place, a look, children, and the actions and timers that belong to it.
// Its own space runs from (0, 0) to its size; the anchor is the share of that size which sits at its position.
class Node : public Object {
public:
    Node();
    ~Node() override;

    // How many nodes exist, on stage or not.
    static int liveCount();

    // Identity
    const std::string& name() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // What timelines know this node by. The root of a nested layout has one id in each of the two files.
    const std::vector<int>& trackIds() const { return m_trackIds; }
    void addTrackId(int id) { m_trackIds.push_back(id); }
    // Marks the root of a layout, so that errors can name the file.
    void setLayoutFile(std::string_view file) { m_layoutFile = file; }

    // Place
    Vec2 position() const { return m_position; }
    double x() const { return m_position.x; }
    double y() const { return m_position.y; }
    void setPosition(Vec2 position) { m_position = position; }
    void setX(double x) { m_position.x = x; }
    void setY(double y) { m_position.y = y; }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor) { m_anchor = anchor; }
    Size size() const { return m_size; }
    double width() const { return m_size.width; }
    double height() const { return m_size.height; }
    // Lays out the children that are pinned to this node or fill it.
    void setSize(Size size);
    double scaleX() const { return m_scale.x; }
    double scaleY() const { return m_scale.y; }
    Vec2 scale() const { return m_scale; }
    void setScale(double scale) { m_scale = {scale, scale}; }
    void setScale(Vec2 scale) { m_scale = scale; }
    void setScaleX(double scale) { m_scale.x = scale; }
    void setScaleY(double scale) { m_scale.y = scale; }
    // Clockwise degrees, never wrapped.
    double rotation() const { return m_rotation; }
    void setRotation(double degrees) { m_rotation = degrees; }

    // Makes the node move with the point at that share of its parent's size, when the parent is resized.
    void pinTo(Vec2 share) { m_pin = share; }
    // That point, in the parent's space.
    Vec2 pinPoint() const;
    // Makes the node's size that share of its parent's; 0 on an axis leaves that axis alone.
    void fillParent(Vec2 share);

    // Spaces
    virtual Transform transformToParent() const;
    Transform transformToWorld() const;
    Vec2 toWorld(Vec2 local) const { return transformToWorld().apply(local); }
    Vec2 toLocal(Vec2 world) const { return transformToWorld().inverse().apply(world); }
    Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    // In the parent's space.
    Rect boundingBox() const { return transformToParent().apply(Rect{{}, m_size}); }

    // Look. Colour and opacity cascade to the children.
    bool isVisible() const { return m_visible; }
    void setVisible(bool visible) { m_visible = visible; }
    // Visible, with every ancestor visible too.
    bool isShown() const;
    Color color() const { return m_color.withAlpha(255); }
    // The colour's own alpha is ignored.
    void setColor(Color color) { m_color = color.withAlpha(m_color.a); }
    std::uint8_t opacity() const { return m_color.a; }
    void setOpacity(std::uint8_t opacity) { m_color.a = opacity; }

    // Tree. Children are drawn by z and then in order of insertion; a negative z is behind the parent.
    Node* parent() const { return m_parent; }
    // In drawing order. Walk a copy when the walk may add or remove.
    const std::vector<Ref<Node>>& children() const { return m_children; }
    int z() const { return m_z; }
    void setZ(int z);
    // The child keeps its z. One that has a parent leaves it first, without clean-up.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    // Creates a child.
    template <class T, class... Args>
    T* add(Args&&... args) {
        T* child = create<T>(std::forward<Args>(args)...);
        addChild(child);
        return child;
    }
    void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    bool isOnStage() const { return m_onStage; }

    // Look-up. Each gives null when there is no such node, or when it is no T.
    // A direct child; "a/b" is the child "b" of the child "a".
    template <class T = Node>
    T* child(std::string_view path) const {
        return dynamic_cast<T*>(childAt(path));
    }
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(childTagged(tag));
    }
    // Anywhere below: a direct child first, else the first hit in the children's subtrees. Each step of "a/b" likewise.
    template <class T = Node>
    T* find(std::string_view path) const {
        return dynamic_cast<T*>(descendantAt(path));
    }
    // As find, for a node that the layout must have. When it lacks it, that is logged and a hidden stand-in is added.
    template <class T = Node>
    T* require(std::string_view path) {
        if (T* found = find<T>(path))
            return found;
        T* standIn = create<T>();
        adoptStandIn(standIn, path);
        return standIn;
    }

    // Actions and timers wait while the node is off stage.
    // Returns the action, which first advances on the next step.
    Action* runAction(Action* action);
    // Harmless for null, and for an action that has finished.
    void stopAction(Action* action);
    // Spares the children's.
    void stopAllActions();
    Action* actionByTag(int tag) const;
    bool hasRunningActions() const { return !m_actions.empty(); }
    Timers& timers() { return m_timers; }
    // Stops the actions and timers of the whole subtree.
    void cleanUp();

    // Ends with the node.
    void keep(Subscription subscription) { m_subscriptions += std::move(subscription); }

    // Draws the subtree.
    void render(Renderer& renderer, const DrawState& parentState);
    // Whether nothing of the subtree shows, or can be touched, outside the node's own rectangle.
    bool clipsChildren() const { return m_clipsChildren; }
    void setClipsChildren(bool clips) { m_clipsChildren = clips; }

protected:
    // Children enter before their parent, and exit before it too.
    virtual void onEnter() {}
    virtual void onExit() {}
    // After every add and every removal, by whatever call.
    virtual void onChildrenChanged() {}
    virtual void onResized() {}

    // Draws the node itself.
    virtual void draw(Renderer& /*renderer*/, const DrawState& /*state*/) {}
    // Draws the node between its children; `state` is the node's own.
    virtual void drawSubtree(Renderer& renderer, const DrawState& state);

    // The node that adding, removing and look-up go to: this one, or a scroll view's inner container.
    void setContainer(Node* container) { m_container = container; }

private:
    friend class Action;
    friend class Stage;

    void enter();
    void exit();
    void insertInOrder(Node* child);
    void detach(Node* child, Cleanup cleanup);
    void followParentSize(Size oldParentSize);

    Node* childNamed(std::string_view name) const;
    Node* descendantNamed(std::string_view name) const;
    Node* childAt(std::string_view path) const;
    Node* descendantAt(std::string_view path) const;
    Node* childTagged(int tag) const;
    void adoptStandIn(Node* standIn, std::string_view path);

    std::string m_name;
    std::string m_layoutFile;
    int m_tag = kNoTag;
    std::vector<int> m_trackIds;
    int m_z = 0;

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    double m_rotation = 0;
    Vec2 m_pin;
    Vec2 m_fill;

    Color m_color;
    bool m_visible = true;
    bool m_clipsChildren = false;
    bool m_onStage = false;

    Node* m_parent = nullptr;
    Node* m_container = this;
    std::vector<Ref<Node>> m_children;
    std::vector<Ref<Action>> m_actions;
    Timers m_timers;
    Subscriptions m_subscriptions;
};

} // namespace engine
