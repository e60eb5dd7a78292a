#include "core/common/LoadingWait.h"
#include "core/common/AppEvents.h"
#include "core/common/ViewManager.h"
#include "support/GameTest.h"

#include <optional>

namespace zx {
namespace {

class LoadingWaitTest : public testing_support::GameTest {
protected:
    static engine::Node* layer() { return ViewManager::getPopupLayer(); }
    static bool isOverlayShown() { return layer()->find("CommonLoadingLayer") != nullptr; }
};

// However the wait ends, its overlay goes; the errand hears of it only when the wait ends by itself, and only once.
// A trip to the background is no end: the errand may answer after it.
TEST_F(LoadingWaitTest, EndsByItselfOnceAtItsTimeUnlessItsErrandEndsItFirst) {
    struct Case {
        const char* name;
        bool background;
        double seconds;
        bool heard;
    };
    for (const Case& test :
         {Case{"answered", false, 9, false}, Case{"timed out", false, 10.1, true},
          Case{"left, then answered", true, 9, false}, Case{"left, then timed out", true, 10.1, true}}) {
        int heard = 0;
        LoadingWait loading;
        loading.show(layer(), {.timeoutSeconds = 10, .onGiveUp = [&] { ++heard; }});
        step();
        if (test.background)
            engine::dispatch(kAppComesBackground);
        step();
        EXPECT_TRUE(loading.isShown()) << test.name;
        wait(test.seconds);
        if (!test.heard)
            loading.end();
        wait(20);
        engine::dispatch(kAppComesBackground);
        EXPECT_FALSE(loading.isShown()) << test.name;
        EXPECT_FALSE(isOverlayShown()) << test.name;
        EXPECT_EQ(heard, test.heard ? 1 : 0) << test.name;
    }
}

TEST_F(LoadingWaitTest, AShowReplacesTheOverlayAndItsTime) {
    int heard = 0;
    LoadingWait loading;
    loading.show(layer(), {.timeoutSeconds = 1, .onGiveUp = [&] { ++heard; }});
    wait(0.5);
    loading.show(layer(), {.timeoutSeconds = 1, .onGiveUp = [&] { ++heard; }});
    wait(0.75);
    EXPECT_EQ(heard, 0);
    EXPECT_EQ(popupCount(), 1U);
    wait(0.5);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(isOverlayShown());
}

// The overlay of an errand whose owner has gone must not stay for ever.
TEST_F(LoadingWaitTest, AnOverlayOutlivesItsWaitOnlyUntilItsTime) {
    bool heard = false;
    std::optional<LoadingWait> loading(std::in_place);
    loading->show(layer(), {.timeoutSeconds = 1, .onGiveUp = [&] { heard = true; }});
    step();
    loading.reset();
    engine::dispatch(kAppComesBackground);
    EXPECT_TRUE(isOverlayShown());
    wait(1.1);
    EXPECT_FALSE(isOverlayShown());
    EXPECT_FALSE(heard);
}

} // namespace
} // namespace zx
