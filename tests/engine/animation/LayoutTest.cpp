/*
 * Writes small layout files to the data folder, loads them by name and checks the nodes, timelines
 * and errors that come out. A layout gives a tree of nodes; a timeline is bound to such a tree and
 * moves the nodes that its tracks name by id. Timelines advance with the steps of the scene, so a
 * test plays a section, steps, and then reads positions and the callbacks noted in heard. Broken
 * or oversized files are loaded directly, without the scene, and their errors are taken after each
 * load.
 */
#include "engine/animation/Layout.h"

#include "engine/animation/NodeBuilder.h"
#include "engine/animation/Skeleton.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "engine/files/ReadBounds.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The box sits at its pin times the parent's size plus its position: (0.5 * 100 + 0, 1 * 100 - 10)
// = (50, 90). Keys of "x" are added to the pinned place, so the value 100 at frame 10 puts the box
// at 150. The fill works like the pin, but for the size.
constexpr std::string_view kSlide = R"({
    "root": {"size": [100, 100], "children": [
        {"name": "box", "id": 7, "pin": [0.5, 1], "position": [0, -10]},
        {"name": "cover", "fill": [1, 0], "size": [0, 30]}]},
    "timeline": {"duration": 30, "sections": {"in": [0, 10], "idle": [20, 30]},
        "events": [[0, "start"], [5, "half"], [10, "end"]],
        "tracks": [{"node": 7, "property": "x", "keys": [[0, 0], [10, 100], [20, 100], [30, 200]]}]}})";

struct LayoutTest : testing_support::EngineTest {
    LayoutTest() {
        writeFile("Slide.csb", kSlide);
        // Lets the tests, and layouts that nest others, name a file without its folder.
        files().addSearchPath(dataFolder());
    }

    Node* show(std::string_view file) {
        Node* root = loadLayout(file);
        scene().addChild(root);
        return root;
    }

    std::vector<std::string> heard;
};

TEST_F(LayoutTest, ResizingTheRootLaysItsChildrenOutAgain) {
    Node* root = show("Slide.csb");
    EXPECT_EQ(root->child("box")->position(), (Vec2{50, 90}));
    // The box moves to (0.5 * 400, 200 - 10), and the cover becomes 1 * 400 + 0 wide while its
    // height stays 30.
    root->setSize({400, 200});
    EXPECT_EQ(root->child("box")->position(), (Vec2{200, 190}));
    EXPECT_EQ(root->child("cover")->size(), (Size{400, 30}));
}

TEST_F(LayoutTest, ATimelineMovesOnlyItsOwnCopyAndFiresEachEventOnce) {
    Node* other = show("Slide.csb");
    auto* ancestor = scene().add<Node>();
    ancestor->addChild(loadLayout("Slide.csb"));
    // The timeline is started on a node above the layout's root, so it has to find node 7 deeper
    // in that tree. The other copy holds a node of the same id, which must stay at 50.
    const Ref<Timeline> timeline = runTimeline(ancestor, "Slide.csb");
    timeline->setFrameEventCallback([&](const std::string& event) { heard.push_back(event); });
    timeline->setLastFrameCallback([&] { heard.emplace_back("last"); });

    // At 0.3 the ten frames of "in" are spread over 34 steps; at 25 a single step goes past the
    // whole section. Either way the events come once and in order, with the last-frame callback
    // after the event of that frame.
    for (const double speed : {0.3, 1.0, 25.0}) {
        heard.clear();
        timeline->setSpeed(speed);
        timeline->play("in");
        wait(1);
        EXPECT_THAT(heard, ElementsAre("start", "half", "end", "last")) << speed;
        EXPECT_EQ(ancestor->find("box")->x(), 150);
        EXPECT_FALSE(ancestor->hasRunningActions());
    }
    EXPECT_EQ(other->child("box")->x(), 50);
}

TEST_F(LayoutTest, TheEndMayStartTheNextSectionButARestartIsNoEnd) {
    const Ref<Timeline> timeline = runTimeline(show("Slide.csb"), "Slide.csb");
    timeline->playThen("idle", [&] { heard.emplace_back("interrupted"); });
    step(9);
    // Starting "in" after nine of the ten frames of "idle" replaces the earlier callback, which
    // must not be heard. The new one sets a callback and starts a loop while the end of "in" is
    // still being handled, and both must survive that.
    timeline->playThen("in", [&] {
        timeline->setLastFrameCallback([&] { heard.emplace_back("loop"); });
        timeline->play("idle", Playback::Loop);
    });
    // A step is one frame here: 10 steps finish "in", 20 make two loops of "idle", and the last 5
    // lead to frame 20 + 5 = 25. The 35 steps after the pause change nothing.
    step(35);
    timeline->pause();
    step(35);
    EXPECT_THAT(heard, ElementsAre("loop", "loop"));
    EXPECT_EQ(timeline->currentFrame(), 25);

    // Code that waits for the end must go on even if the section does not exist, so the callback
    // still comes, next to one error.
    timeline->playThen("missing", [&] { heard.emplace_back("goes on"); });
    step();
    EXPECT_EQ(heard.back(), "goes on");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("'missing'")));
}

TEST_F(LayoutTest, ANestedLayoutBringsItsTimelineAlong) {
    writeFile("Outer.csb", R"({"root": {"children": [{"type": "layout", "name": "inner", "file": "Slide.csb"}]}})");
    Node* inner = show("Outer.csb")->child("inner");
    // The nested timeline has to outlast a time in which it plays nothing, and also the end of a
    // section, or it could not be played again.
    wait(1);
    ASSERT_NE(nestedTimeline(inner), nullptr);
    nestedTimeline(inner)->play("idle");
    wait(1);
    // The last key of "idle" is 200, on top of the pinned 50.
    EXPECT_EQ(inner->child("box")->x(), 250);
    EXPECT_NE(nestedTimeline(inner), nullptr);
}

TEST_F(LayoutTest, ASkeletonCompletesOnceEvenWhenInvisibleOrLackingTheAnimation) {
    writeFile("Figure.json", kSlide);
    writeFile("Figure.atlas", R"({"sheets": []})");
    auto* skeleton = scene().add<Skeleton>("Figure");
    skeleton->setVisible(false);
    int completions = 0;
    skeleton->setCompleteCallback([&] { ++completions; });
    skeleton->play("in");
    wait(1);
    skeleton->play("unknown");
    // The callback for an unknown animation does not come from inside play, but in a later step.
    EXPECT_EQ(completions, 1);
    wait(1);
    EXPECT_EQ(completions, 2);
}

TEST_F(LayoutTest, ABrokenLayoutGivesOneErrorThatNamesIt) {
    // The files fail in different ways: one is missing, one is cut off within its JSON, one has no
    // object at the top, one names an unknown type, and one nests itself, which has to end in an
    // error instead of going on without end.
    writeFile("Cut.csb", kSlide.substr(0, 80));
    writeFile("Rootless.csb", "[]");
    writeFile("Odd.csb", R"({"root": {"type": "hologram"}})");
    writeFile("Loop.csb", R"({"root": {"children": [{"type": "layout", "file": "Loop.csb"}]}})");
    for (const char* file : {"Absent.csb", "Cut.csb", "Rootless.csb", "Odd.csb", "Loop.csb"}) {
        loadLayout(file);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
}

// A layout of a root and that many copies of a child.
std::string withChildren(std::size_t count, std::string_view child) {
    std::string children;
    for (std::size_t i = 0; i < count; ++i)
        children += fmt::format("{}{}", i == 0 ? "" : ",", child);
    // A doubled brace prints as one in a fmt format, so only the brackets are filled in. Braces
    // within the children are plain text here, as they come in as an argument.
    return fmt::format(R"({{"root": {{"children": [{}]}}}})", children);
}

// A layout builds only so many nodes, counting those of the layouts that it nests each time that it names one; past
// that, or with a timeline of too many keys, it is refused whole in one line, and the next build counts afresh.
TEST_F(LayoutTest, ALayoutPastItsBoundOfNodesOrKeysIsRefusedInOneLine) {
    constexpr std::size_t kBound = bounds::kLayoutNodes;
    // The root counts too: with kBound - 1 children the layout is exactly full, and with kBound it
    // is one over.
    writeFile("Full.csb", withChildren(kBound - 1, "{}"));
    writeFile("Over.csb", withChildren(kBound, "{}"));
    writeFile("Hundred.csb", withChildren(99, "{}"));
    // 1 + 50 * (1 + 100) nodes.
    writeFile("Fanned.csb", withChildren(kBound / 100, R"({"type": "layout", "file": "Hundred.csb"})"));
    // Each key takes six characters, the first with a trailing space and the others with a leading
    // comma, so key number n is written at offset 6 * n.
    std::string keys(bounds::kTimelineKeys * 6, ' ');
    for (std::size_t key = 0; key < bounds::kTimelineKeys; ++key)
        keys.replace(key * 6, 6, key == 0 ? "[0,1] " : ",[0,1]");
    writeFile("Keyed.csb",
              fmt::format(R"({{"root": {{}}, "timeline": {{"tracks": [{{"property": "x", "keys": [{}]}}]}}}})", keys));

    EXPECT_EQ(loadLayout("Full.csb")->children().size(), kBound - 1);
    EXPECT_THAT(takeErrors(), ElementsAre());
    for (const char* file : {"Over.csb", "Fanned.csb", "Keyed.csb"}) {
        EXPECT_EQ(loadLayout(file), nullptr);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr(file)));
    }
    EXPECT_EQ(loadTimeline("Keyed.csb"), nullptr);
    // A small layout still loads after the refusals, and adds no error to the one from
    // loadTimeline.
    EXPECT_EQ(loadLayout("Hundred.csb")->children().size(), 99U);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Keyed.csb: the timeline has more than 20000")));
}

// Nodes of no known type are built as plain nodes, and the first is told, at each build.
TEST_F(LayoutTest, NodesOfUnknownTypesAreToldInOneLineABuild) {
    writeFile("Odd.csb", withChildren(100, R"({"type": "gizmo", "name": "g"})"));
    for (int build = 0; build < 2; ++build) {
        EXPECT_EQ(loadLayout("Odd.csb")->children().size(), 100U);
        EXPECT_THAT(takeErrors(), ElementsAre("Odd.csb: the node 'g' has the unknown type 'gizmo'"));
    }
}

// Tracks that cannot be read are left out, and told in one line, however many there are.
TEST_F(LayoutTest, ATimelinesUnreadableTracksAreToldInOneLine) {
    // The first track is readable, so the error must count 1000 tracks and not 1001.
    std::string tracks = R"({"property": "x", "keys": [[0, 1]]})";
    for (int track = 0; track < 1000; ++track)
        tracks += R"(, {"property": "wobble", "keys": [[0, 1]]})";
    writeFile("Wobbly.csb", R"({"root": {}, "timeline": {"tracks": [)" + tracks + "]}}");
    EXPECT_NE(loadTimeline("Wobbly.csb"), nullptr);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("Wobbly.csb: 1000 tracks cannot be read, the first of 'wobble'")));
}

// A member that no node is built from stays out of the cache, however deep in the tree it is.
TEST(NodeBuilder, KeepsOnlyTheMembersThatNodesAreBuiltFrom) {
    Value description = parseJsonValue(R"({"name": "a", "unused": [0, 0], "stencil": {"image": "s", "note": 1},
        "children": [{"type": "sprite", "comment": "x", "children": [{"extra": {}}]}]})")
                            .value();
    keepBuiltMembers(description);
    // Unused members go at the top, in the stencil and in nested children alike. The innermost
    // child loses its only member but stays as an empty object, since it still stands for a node.
    EXPECT_EQ(toJson(description),
              R"({"children":[{"children":[{}],"type":"sprite"}],"name":"a","stencil":{"image":"s"}})");
}

} // namespace
