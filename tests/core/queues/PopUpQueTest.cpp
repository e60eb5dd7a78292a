/*
 * Checks that PopUpQue shows one popup at a time and moves on when that popup closes. Each test
 * adds links and then acts on the popup that is on screen, since a link added to an idle queue
 * shows at once. The retries list records the level carried by each retry event.
 */
#include "core/queues/PopUpQue.h"

#include "app/links/MessageLinks.h"
#include "core/common/AppEvents.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace zx {
namespace {

class PopUpQueTest : public testing_support::GameTest {
protected:
    static std::string shownTitle() { return scene().require<engine::Label>("common_popup_title")->text(); }

    PopUpQue queue;
    std::vector<int> retries;
    engine::Subscription retry =
        engine::listen(kLevelBundleRetryDownload, 1, [this](int level) { retries.push_back(level); });
};

TEST_F(PopUpQueTest, ShowsOneAtATimeInOrder) {
    queue.add<NoticeLink>("ONE", "");
    queue.add<NoticeLink>("TWO", "");
    for (const char* title : {"ONE", "TWO"}) {
        ASSERT_EQ(popupCount(), 1);
        EXPECT_EQ(shownTitle(), title);
        pressBack();
    }
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(PopUpQueTest, APopupThatOutlivesAClearStillActsButEndsNobodysTurn) {
    queue.add<DownloadFailPopupLink>(3);
    queue.add<NoticeLink>("DROPPED", "");
    engine::Node* survivor = scene().find("NormalPopup");
    // Drops the waiting link but leaves the open popup on screen, so the next link shows beside
    // it.
    queue.clearAllTasks();
    queue.add<NoticeLink>("NEW", "");
    // Raised above the new popup, so that the tap reaches it.
    survivor->setZ(1);

    tap(survivor->find("Btn_Yes"));
    EXPECT_THAT(retries, testing::ElementsAre(3));
    // The old popup still sends its retry, but its closing must not count as the end of the turn
    // that "NEW" now has.
    EXPECT_EQ(popupCount(), 1);
    EXPECT_EQ(shownTitle(), "NEW");
    EXPECT_FALSE(queue.isEmpty());
}

TEST_F(PopUpQueTest, GivingUpOnADownloadNamesNoLevel) {
    // Both ways of refusing send the event too, with kNoLevel in place of 3.
    for (const char* button : {"Btn_No", "Btn_close"}) {
        queue.add<DownloadFailPopupLink>(3);
        tapOn(button);
    }
    EXPECT_THAT(retries, testing::ElementsAre(kNoLevel, kNoLevel));
}

TEST_F(PopUpQueTest, ALinkWithNowhereToShowDoesNotBlockTheQueue) {
    // The scene changes only at the next step, so the first link meets a scene that is leaving and
    // the second one a scene without a popup layer. Both must give up their turn at once.
    ViewManager::showScene(engine::create<AppScene>(SceneKind::Loading));
    queue.add<LevelNotReadyPopupLink>();
    EXPECT_TRUE(queue.isEmpty()) << "on a scene that is leaving";

    step();
    queue.add<LevelNotReadyPopupLink>();
    EXPECT_TRUE(queue.isEmpty()) << "on a scene with no popup layer";
}

} // namespace
} // namespace zx
