/*
 * Checks frame by frame how a LoadingChain runs its tasks and how LoadingScene draws the progress.
 * The fixture is the chain's delegate, and tasks and delegate calls write to one log, so their
 * relative order shows. Each nextFrame() steps once and empties that log, which ties every entry
 * to its frame.
 */
#include "core/common/ViewManager.h"
#include "core/loading/LoadingChain.h"
#include "core/loading/LoadingScene.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace zx {
namespace {

using testing::ElementsAre;

class LoadingTest : public testing_support::GameTest, public ILoadProgressDelegate {
protected:
    void updateProgress(int weight) override { log.push_back("+" + std::to_string(weight)); }
    void allTaskComplete() override { log.emplace_back("done"); }

    void addTask(const std::string& name, int weight) {
        chain.add<CallFuncLoadingTask>([this, name] { log.push_back(name); }, weight);
    }
    std::vector<std::string> nextFrame() {
        step();
        return std::exchange(log, {});
    }

    std::vector<std::string> log;
    LoadingChain chain{this};
};

TEST_F(LoadingTest, RunsOneTaskAFrameCompletesOnTheNextAndCanRunAgain) {
    addTask("a", 3);
    addTask("b", 5);
    chain.execute();
    // 3 of a total weight of 3 + 5 gives 37.5 percent.
    EXPECT_FLOAT_EQ(chain.percentOf(3), 37.5);
    EXPECT_THAT(nextFrame(), ElementsAre("a", "+3"));
    EXPECT_THAT(nextFrame(), ElementsAre("b", "+5"));
    EXPECT_THAT(nextFrame(), ElementsAre("done"));
    EXPECT_THAT(nextFrame(), ElementsAre());

    addTask("c", 7);
    chain.execute();
    // The finished tasks no longer count: the total is 7, not 15.
    EXPECT_EQ(chain.totalWeight(), 7);
    EXPECT_THAT(nextFrame(), ElementsAre("c", "+7"));
}

TEST_F(LoadingTest, NoTaskRunsWhileTheSceneThatLeavesIsStillThere) {
    ViewManager::showScene(engine::create<engine::Scene>());
    addTask("a", 1);
    chain.execute();
    // The new scene takes over during this frame, so the task has to wait for the next one.
    EXPECT_THAT(nextFrame(), ElementsAre());
    EXPECT_THAT(nextFrame(), ElementsAre("a", "+1"));
}

TEST_F(LoadingTest, TheBarSlidesIntoItsTrackAndStopsThere) {
    LoadingScene* loading = LoadingScene::create(nullptr);
    const engine::Node* bar = loading->require("progressBar");
    const engine::Rect track = loading->require("progressBarBg")->boundingBox();
    const auto* text = loading->require<engine::Label>("txtLoadingProgress");
    // At zero progress the bar lies wholly to the left of its track, its right edge on the track's
    // left edge.
    EXPECT_DOUBLE_EQ(bar->boundingBox().maxX(), track.minX());

    loading->increaseProgressBy(99.9F);
    // The percentage is cut, not rounded, so 99.9 does not yet read as 100.
    EXPECT_EQ(text->text(), "Loading 99%");
    // The sum would be 159.9; both text and bar stop at 100, where the bar covers the track
    // exactly.
    loading->increaseProgressBy(60);
    EXPECT_EQ(text->text(), "Loading 100%");
    EXPECT_EQ(bar->boundingBox(), track);
}

} // namespace
} // namespace zx
