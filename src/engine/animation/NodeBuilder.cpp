/*
 * Turns the description of a node in a layout file into live nodes. `buildNode` picks a maker by
 * the type, lets it set what is special to that type, applies the members common to all nodes, and
 * then builds and attaches the children. Nested layouts go through `loadLayout` and come back
 * here, while a NodeBudget counts the nodes of the whole nesting in one shared counter.
 * `buildShape` walks the same description but makes plain nodes only. The layout cache keeps just
 * the members in `kBuiltMembers`, so a newly read member must be added there.
 */
#include "engine/animation/NodeBuilder.h"

#include "engine/animation/Layout.h"
#include "engine/animation/Skeleton.h"
#include "engine/base/Log.h"
#include "engine/files/FileSystem.h"
#include "engine/files/ReadBounds.h"
#include "engine/graph/ClippingNode.h"
#include "engine/graph/ParticleSystem.h"
#include "engine/graph/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

#include <utility>

namespace engine {
namespace {

// Any tag will do for a nested layout that is given none, as long as it can match.
constexpr int kNestedLayoutTag = 1'000'000;

// Every member of a node that the builder reads, sorted; the layout cache keeps these alone.
constexpr std::array<std::string_view, 49> kBuiltMembers{
    "additive",  "align",    "anchor",   "background", "bar",     "bounce",    "children",      "clip",     "color",
    "direction", "disabled", "emitting", "file",       "fill",    "flip",      "font",          "fontSize", "id",
    "image",     "inner",    "loop",     "name",       "opacity", "outline",   "percent",       "pin",      "play",
    "position",  "press",    "pressed",  "rotation",   "scale",   "selected",  "selectedImage", "shadow",   "size",
    "slice",     "spacing",  "stencil",  "tag",        "text",    "threshold", "thumb",         "touch",    "type",
    "valign",    "visible",  "wrap",     "z"};

// The binary search needs this order. It also catches a name too few: the array would then end in
// an empty string, which does not sort after "z".
static_assert(std::ranges::is_sorted(kBuiltMembers));

bool isBuiltMember(std::string_view key) {
    return std::ranges::binary_search(kBuiltMembers, key);
}

// What the outermost build has made, with the layouts and skeletons nested in it.
struct NodeCount {
    std::size_t built = 0;
    // How many NodeBudgets exist at the moment. At zero nothing is counted, so a direct call of
    // `buildNode` has no bound.
    int budgets = 0;
    // Of the nodes of unknown types, the first is told: a line for each would fill the log at every build.
    bool isUnknownTypeTold = false;
};

// One count for the whole program and without a lock, so all builds must stay on one thread.
NodeCount& nodeCount() {
    static NodeCount count;
    return count;
}

// One node of a layout file.
struct Description {
    const Value& operator[](std::string_view key) const { return members[built(key)]; }
    bool has(std::string_view key) const { return members.contains(built(key)); }
    std::string text(std::string_view key) const { return (*this)[key].asString(); }
    Vec2 vector(std::string_view key) const { return {(*this)[key].at(0).asDouble(), (*this)[key].at(1).asDouble()}; }
    Size size(std::string_view key) const { return {vector(key).x, vector(key).y}; }
    // Null when the member is absent, without looking for a frame.
    FrameRef frame(std::string_view key) const { return has(key) ? loadFrame(text(key)) : nullptr; }
    Blend blend() const { return (*this)["additive"].asBool() ? Blend::Additive : Blend::Normal; }
    Playback playback() const { return (*this)["loop"].asBool() ? Playback::Loop : Playback::Once; }
    Align align() const {
        return text("align") == "left" ? Align::Left : text("align") == "right" ? Align::Right : Align::Center;
    }
    // A member that the cache does not keep would read as absent from a cached layout.
    std::string_view built(std::string_view key) const {
        // Only tells of it; the member is still read, as a description that has not been through
        // the cache may hold it.
        if (!isBuiltMember(key))
            log::error("{}: the builder reads '{}', which the layout cache does not keep", file, key);
        return key;
    }

    // References, not copies: a Description must not outlive the value and the file name that it
    // was made from.
    const Value& members;
    std::string_view file;
};

Node* makeNode(const Description&) {
    return create<Node>();
}

Node* makeSprite(const Description& from) {
    auto* sprite = create<Sprite>(from.frame("image"));
    sprite->setFlipped(from["flip"].at(0).asBool(), from["flip"].at(1).asBool());
    sprite->setBlend(from.blend());
    return sprite;
}

// The part shared by all widgets with a picture. Members are asked for with `has` where the
// widget's own default should stand when the file says nothing.
template <class T>
T* makePictured(const Description& from) {
    auto* image = create<T>();
    image->setFrame(from.frame("image"));
    image->setBlend(from.blend());
    if (const Value& slice = from["slice"]; slice.isList())
        image->setSlice(
            {slice.at(0).asDouble(), slice.at(1).asDouble(), slice.at(2).asDouble(), slice.at(3).asDouble()});
    if (from.has("touch"))
        image->setTouchEnabled(from["touch"].asBool());
    return image;
}

template <class T>
T* makePanel(const Description& from) {
    auto* panel = makePictured<T>(from);
    if (from.has("background"))
        panel->setBackground(toColor(from["background"]));
    if (from.has("clip"))
        panel->setClipsChildren(from["clip"].asBool());
    return panel;
}

template <class T>
T* makeButton(const Description& from) {
    auto* button = makePictured<T>(from);
    // Set even when the file names no such picture, and null then.
    button->setPressedFrame(from.frame("pressed"));
    button->setDisabledFrame(from.frame("disabled"));
    if (from.has("press"))
        button->setPressedScale(from["press"].asDouble());
    return button;
}

Node* makeCheckBox(const Description& from) {
    auto* box = makeButton<CheckBox>(from);
    box->setSelectedFrame(from.frame("selectedImage"));
    box->setSelected(from["selected"].asBool());
    return box;
}

// Without a "percent" a bar keeps the one it was created with, whereas a slider is set in any
// case, and to a whole number.
Node* makeBar(const Description& from) {
    auto* bar = makePictured<LoadingBar>(from);
    if (from.has("percent"))
        bar->setPercent(from["percent"].asDouble());
    return bar;
}

Node* makeSlider(const Description& from) {
    auto* slider = makePictured<Slider>(from);
    slider->setBarFrame(from.frame("bar"));
    slider->setThumbFrame(from.frame("thumb"));
    slider->setPercent(from["percent"].asInt());
    return slider;
}

template <class T>
T* makeScrolling(const Description& from) {
    auto* view = makePanel<T>(from);
    // Anything but "horizontal" scrolls vertically, including a missing direction.
    view->setDirection(from.text("direction") == "horizontal" ? ScrollView::Direction::Horizontal
                                                              : ScrollView::Direction::Vertical);
    view->setBounces(from["bounce"].asBool());
    view->setInnerSize(from.size("inner"));
    return view;
}

Node* makeList(const Description& from) {
    auto* list = makeScrolling<ListView>(from);
    list->setSpacing(from["spacing"].asDouble());
    return list;
}

Node* makeLabel(const Description& from) {
    auto* label = create<Label>(from.text("font"), from.text("text"));
    label->setAlign(from.align());
    label->setWrapWidth(from["wrap"].asDouble());
    return label;
}

Node* makeText(const Description& from) {
    auto* text = create<Text>(from.text("font"), from["fontSize"].asDouble(), from.text("text"));
    text->setAlign(from.align());
    text->setVerticalAlign(from.text("valign") == "top"      ? VerticalAlign::Top
                           : from.text("valign") == "bottom" ? VerticalAlign::Bottom
                                                             : VerticalAlign::Center);
    if (from.has("size"))
        text->setBox(from.size("size"));
    // The first four numbers are the color and the fifth goes with it, so the fourth channel
    // cannot be left out here as it can in a plain color. The shadow below likewise has its offset
    // in the fifth and sixth.
    if (const Value& outline = from["outline"]; outline.isList())
        text->setOutline(toColor(outline), outline.at(4).asDouble());
    if (const Value& shadow = from["shadow"]; shadow.isList())
        text->setShadow(toColor(shadow), {shadow.at(4).asDouble(), shadow.at(5).asDouble()});
    return text;
}

Node* makeParticles(const Description& from) {
    auto* particles = create<ParticleSystem>(from.text("file"));
    // Only an explicit false stops it; without the member the particles are left as they were
    // created.
    if (from.has("emitting") && !from["emitting"].asBool())
        particles->stopEmitting();
    return particles;
}

Node* makeClip(const Description& from) {
    // The stencil is built like any node and counts in the budget, but it is handed to the clip
    // and not attached as a child, so its "fill" and "pin" have no effect.
    auto* clip = create<ClippingNode>(from.has("stencil") ? buildNode(from["stencil"], from.file) : nullptr);
    clip->setAlphaThreshold(from["threshold"].asDouble());
    return clip;
}

Node* makeSkeleton(const Description& from) {
    auto* skeleton = create<Skeleton>(from.text("file"));
    if (from.has("play"))
        skeleton->play(from.text("play"), from.playback());
    return skeleton;
}

Node* makeNestedLayout(const Description& from) {
    Node* root = loadLayout(from.text("file"));
    // An empty node stands in for a layout that cannot be loaded, so the tree around it is still
    // built and no caller has to check for null.
    if (!root)
        return create<Node>();
    // Set before the common members are applied, so that a tag in the description replaces it.
    root->setTag(kNestedLayoutTag);
    return root;
}

// After the node has its place, so that the first pose is the one that shows.
void runNestedTimeline(Node& node, const Description& from) {
    // A description can give this tag on purpose, and its layout then gets no timeline of its own.
    if (node.tag() == kNoTag)
        return;
    // Never null, even for a broken file, so it is used without a check. Giving it the node's tag
    // is what lets `nestedTimeline` find it.
    const Ref<Timeline> timeline = runTimeline(&node, from.text("file"));
    timeline->setTag(node.tag());
    timeline->setPermanent();
    if (from.has("play"))
        timeline->play(from.text("play"), from.playback());
}

using Maker = std::function<Node*(const Description&)>;

// A missing type reads as the empty name and makes a plain node, just as "node" does.
const std::map<std::string_view, Maker>& makers() {
    static const std::map<std::string_view, Maker> kMakers{
        {"", makeNode},
        {"node", makeNode},
        {"sprite", makeSprite},
        {"image", makePictured<Image>},
        {"panel", makePanel<Panel>},
        {"button", makeButton<Button>},
        {"checkbox", makeCheckBox},
        {"bar", makeBar},
        {"slider", makeSlider},
        {"scroll", makeScrolling<ScrollView>},
        {"list", makeList},
        {"label", makeLabel},
        {"text", makeText},
        {"particles", makeParticles},
        {"clip", makeClip},
        {"skeleton", makeSkeleton},
        {"layout", makeNestedLayout},
    };
    return kMakers;
}

std::string unknownType(const Description& from) {
    return fmt::format("the node '{}' has the unknown type '{}'", log::excerpt(from.text("name")),
                       log::excerpt(from.text("type")));
}

Node* makeOfItsType(const Description& from) {
    if (const auto maker = makers().find(from.text("type")); maker != makers().end())
        return maker->second(from);
    if (!std::exchange(nodeCount().isUnknownTypeTold, true))
        log::error("{}: {}", log::excerpt(from.file), unknownType(from));
    // A plain node takes the place of the unknown one, so that its children are still built and
    // placed.
    return makeNode(from);
}

// Writes only what the description holds. This matters for a nested layout, whose root already has
// the members from its own file: the outer description overrides those it names and leaves the
// others.
void applyCommonMembers(Node& node, const Description& from) {
    if (from.has("name"))
        node.setName(from.text("name"));
    if (from.has("id"))
        node.addTrackId(from["id"].asInt());
    if (from.has("tag"))
        node.setTag(from["tag"].asInt());
    if (from.has("position"))
        node.setPosition(from.vector("position"));
    if (from.has("size"))
        node.setSize(from.size("size"));
    if (from.has("anchor"))
        node.setAnchor(from.vector("anchor"));
    if (from.has("scale"))
        node.setScale(from.vector("scale"));
    if (from.has("rotation"))
        node.setRotation(from["rotation"].asDouble());
    if (from.has("color"))
        node.setColor(toColor(from["color"]));
    if (from.has("opacity"))
        node.setOpacity(toChannel(from["opacity"].asDouble()));
    if (from.has("visible"))
        node.setVisible(from["visible"].asBool());
    if (from.has("z"))
        node.setZ(from["z"].asInt());
}

// Called once the child has its own members, because pinning builds on its position.
void attach(Node& parent, Node& child, const Description& from) {
    parent.addChild(&child);
    if (from.has("fill"))
        child.fillParent(from.vector("fill"));
    if (from.has("pin")) {
        child.pinTo(from.vector("pin"));
        // The position in the file is an offset from the pin point: (10, -20) with a pin point of
        // (200, 100) gives (210, 80).
        child.setPosition(child.position() + child.pinPoint());
    }
}

} // namespace

// The first budget to exist is the outermost and starts the count afresh; those made during its
// lifetime add to the same count.
NodeBudget::NodeBudget() : m_outermost(nodeCount().budgets++ == 0) {
    if (m_outermost) {
        nodeCount().built = 0;
        nodeCount().isUnknownTypeTold = false;
    }
}

// Leaves the count as it is; the next outermost budget resets it.
NodeBudget::~NodeBudget() {
    --nodeCount().budgets;
}

bool NodeBudget::isSpent() const {
    // Exactly the bound is still allowed; the first node beyond it spends the budget.
    return nodeCount().built > bounds::kLayoutNodes;
}

std::size_t NodeBudget::nodesBuilt() const {
    return nodeCount().built;
}

// Counts the node itself, its children and its stencil, all the way down: a root with two
// children, one of them with a stencil, makes 4. A nested layout is one node here, since its file
// is not opened.
std::size_t countNodes(const Value& description) {
    std::size_t count = 1;
    for (const Value& child : description["children"].asList())
        count += countNodes(child);
    if (description["stencil"].isMap())
        count += countNodes(description["stencil"]);
    return count;
}

// Goes down through the children and the stencil, the two members that hold further nodes. A new
// member that holds nodes would have to be followed here and in `countNodes` too.
void keepBuiltMembers(Value& description) {
    if (!description.isMap())
        return;
    ValueMap& members = description.map();
    // Comes before the lookups below, whose iterators an erasure could invalidate.
    std::erase_if(members, [](const auto& member) { return !isBuiltMember(member.first); });
    if (const auto children = members.find("children"); children != members.end() && children->second.isList())
        std::ranges::for_each(children->second.list(), keepBuiltMembers);
    if (const auto stencil = members.find("stencil"); stencil != members.end())
        keepBuiltMembers(stencil->second);
}

Node* buildNode(const Value& description, std::string_view file) {
    // Past the bound the tree is refused whole; what is made meanwhile only has to be cheap.
    if (nodeCount().budgets > 0 && ++nodeCount().built > bounds::kLayoutNodes)
        return create<Node>();
    const Description from{description, file};
    Node* node = makeOfItsType(from);
    // Before the children, so that the node has its own size and place when they are attached to
    // fill it or pinned to it.
    applyCommonMembers(*node, from);
    if (from.text("type") == "layout")
        runNestedTimeline(*node, from);
    for (const Value& child : from["children"].asList())
        attach(*node, *buildNode(child, file), {child, file});
    // Only now, as the items were attached like the children of any other node, after the list had
    // been made.
    if (auto* list = dynamic_cast<ListView*>(node))
        list->refresh();
    return node;
}

// Gives the tree with its places, sizes and names but loads no pictures, fonts or nested layouts.
// Stencils are left out, and nothing counts against a budget.
Node* buildShape(const Value& description, std::string_view file) {
    const Description from{description, file};
    Node* node = makeNode(from);
    applyCommonMembers(*node, from);
    // A nested layout's timeline goes by its tag, which the description may give it; here a tag tells of that alone.
    const bool isNested = from.text("type") == "layout" && (!from.has("tag") || node->tag() != kNoTag);
    // Replaces whatever tag the description gave. The condition above matches that of
    // `runNestedTimeline`: a layout node is marked unless its description gives it kNoTag.
    node->setTag(isNested ? kNestedLayoutTag : kNoTag);
    for (const Value& child : from["children"].asList())
        attach(*node, *buildShape(child, file), {child, file});
    return node;
}

// Only meaningful for nodes from `buildShape`; in a tree from `buildNode` a nested layout may
// carry a tag of its own.
bool isNestedShape(const Node& node) {
    return node.tag() == kNestedLayoutTag;
}

// Looks at the type of this one node only. Its children have to be asked about one by one.
std::optional<std::string> nodeFault(const Value& description) {
    const Description from{description, ""};
    if (makers().contains(from.text("type")))
        return std::nullopt;
    return unknownType(from);
}

void loadSheets(const Value& names, const std::string& folder) {
    for (const Value& name : names.asList()) {
        // Joined as they are, so the folder must end with its separator. A sheet next to the
        // layout wins over one of the same name elsewhere.
        const std::string beside = folder + name.asString();
        spriteFrames().addSheet(files().exists(beside) ? beside : name.asString());
    }
}

// Channels that the list leaves out are 255: [255, 0, 0] gives 255, 0, 0, 255, and an empty list
// gives 255 four times.
Color toColor(const Value& channels) {
    const auto channel = [&](std::size_t i) {
        return i < channels.asList().size() ? toChannel(channels.at(i).asDouble()) : std::uint8_t{255};
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

} // namespace engine
