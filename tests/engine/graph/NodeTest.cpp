/*
 * Checks the life of nodes and scenes, their spaces and their look-up, on a stage that moves when
 * stepped. Scene changes and destruction are deferred, so the tests compare what has happened
 * before and after a step. Weak references and a diary kept outside the nodes tell when an object
 * is really gone.
 */
#include "engine/graph/Node.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Timeline.h"
#include "engine/ui/Button.h"
#include "support/EngineTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

using NodeTest = testing_support::EngineTest;

// Writes the moments of its life into a diary.
class Diarist : public Scene {
public:
    Diarist(std::string_view name, std::vector<std::string>& diary) : m_diary(diary) { setName(name); }
    // The count shows whether the children are still attached when their parent's destructor runs.
    ~Diarist() override { note(fmt::format("dies with {}", children().size())); }

    std::function<void()> whenEntering;

private:
    void onEnter() override {
        // A nested Diarist is a Scene as well but not the running one, so the two notes tell the
        // root from its child.
        note(stage().runningScene() == this ? "enters running" : "enters");
        invokeOnce(whenEntering);
    }
    void onExit() override { note("exits"); }
    void note(std::string_view what) { m_diary.push_back(fmt::format("{} {}", name(), what)); }

    // Borrowed from the test, and written to even in the destructor, so it must outlive each
    // Diarist.
    std::vector<std::string>& m_diary;
};

TEST_F(NodeTest, ANodeThatRemovesItselfInAnyCallbackLivesToTheEndOfTheFrame) {
    using Callback = std::function<void()>;
    const std::map<std::string, std::function<void(Button&, const Callback&)>> triggers{
        {"touch", [](Button& node, const Callback& f) { node.setClickCallback(f); }},
        {"key", [](Button& node, const Callback& f) { node.keep(listenToBackKey(&node, f)); }},
        {"timer", [](Button& node, const Callback& f) { node.timers().after(0, f); }},
        {"action", [](Button& node, const Callback& f) { node.runAction(act::forever(act::call(f))); }},
        {"timeline",
         [](Button& node, const Callback& f) {
             auto* timeline = create<Timeline>(nullptr);
             node.runAction(timeline);
             timeline->setLastFrameCallback(f);
             timeline->playAll(Playback::Loop);
         }},
    };
    for (const auto& [kind, arm] : triggers) {
        auto* node = scene().add<Button>();
        const WeakRef<Node> watched = node;
        node->setSize({10, 10});
        int calls = 0;
        arm(*node, [node, &calls] {
            // The node leaves its parent, which owned it, and is then used again; renaming it
            // needs the object to last beyond its own removal.
            node->removeFromParent();
            node->setName("still here");
            ++calls;
        });
        tap(node);
        pressBack();
        // The action and the timeline would repeat, so a count of one shows that removal stopped
        // them.
        EXPECT_EQ(calls, 1) << kind;
        EXPECT_EQ(watched, nullptr) << kind;
    }
}

TEST_F(NodeTest, TheOldSceneIsGoneBeforeTheNewOneEnters) {
    std::vector<std::string> diary;
    const auto makeScene = [&](const std::string& name) {
        auto* made = create<Diarist>(name, diary);
        made->add<Diarist>(name + "'s child", diary);
        return made;
    };
    stage().replaceScene(makeScene("a"));
    step();
    diary.clear();

    Diarist* second = makeScene("b");
    // Replacing the scene while it is entering must wait: "b enters running" is still noted, and b
    // leaves on the next step.
    second->whenEntering = [] { stage().replaceScene(create<Scene>()); };
    stage().replaceScene(second);
    // replaceScene merely registers the change; nothing exits until the step.
    EXPECT_TRUE(diary.empty());
    step();
    EXPECT_THAT(diary, ElementsAre("a's child exits", "a exits", "a dies with 1", "a's child dies with 0",
                                   "b's child enters", "b enters running"));
    step();
    EXPECT_EQ(diary.back(), "b's child dies with 0");
}

TEST_F(NodeTest, ActionsSurviveReparentingButNotCleanUp) {
    const Ref<Node> parent = scene().add<Node>();
    auto* child = parent->add<Node>();
    child->runAction(act::moveBy(1, {60, 0}));
    step(10);
    // The child keeps its action but does not advance off stage. At 60 units a second it moves one
    // unit a step, 10 before this and 10 after the return; the plain removal below then drops the
    // action, which leaves x at 20.
    parent->removeFromParent(Cleanup::No);
    step(10);
    scene().addChild(parent);
    step(10);
    parent->removeFromParent();
    scene().addChild(parent);
    step(10);
    EXPECT_NEAR(child->x(), 20, 1e-9);
}

TEST_F(NodeTest, SpacesStayExactFarFromTheOrigin) {
    auto* strip = scene().add<Node>();
    // Beyond 2^24 a float can no longer hold the quarter in 21500100.25, so the sums have to be
    // made in doubles.
    strip->setX(-21'500'000);
    auto* item = strip->add<Node>();
    item->setSize({40, 20});
    item->setAnchor(kCenter);
    item->setPosition({21'500'100.25, 50});
    item->setScale(2);
    item->setRotation(450);

    // A quarter turn clockwise takes the right edge to the bottom.
    const Vec2 rightEdge = item->toWorld({40, 10});
    EXPECT_NEAR(rightEdge.x, 100.25, 1e-6);
    EXPECT_NEAR(rightEdge.y, 10, 1e-6);
    EXPECT_NEAR(item->toLocal(rightEdge).x, 40, 1e-6);
    EXPECT_NEAR(item->boundingBox().size.height, 80, 1e-6);
    EXPECT_EQ(item->rotation(), 450);
}

TEST_F(NodeTest, LookUpPrefersTheNearestAndNeverFailsARequirement) {
    const auto named = [](Node& parent, std::string_view name) {
        auto* node = parent.add<Node>();
        node->setName(name);
        return node;
    };
    Node* group = named(scene(), "group");
    Node* deep = named(*group, "x");
    EXPECT_EQ(scene().child("x"), nullptr);
    EXPECT_EQ(scene().find("x"), deep);
    Node* direct = named(scene(), "x");
    // The direct child wins although it was added after the deeper one.
    EXPECT_EQ(scene().find("x"), direct);
    EXPECT_EQ(scene().child("group/x"), deep);
    EXPECT_EQ(scene().childByTag(kNoTag), nullptr);

    // A missing button is replaced by a hidden one, so callers need no null check, and asking
    // twice logs one error.
    EXPECT_FALSE(scene().require<Button>("ok")->isVisible());
    scene().require<Button>("ok");
    EXPECT_THAT(takeErrors(), ElementsAre(testing::HasSubstr("'ok'")));
}

} // namespace
