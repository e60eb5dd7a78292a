#include "core/common/LoadingWait.h"
#include "core/common/AppEvents.h"
#include "core/common/ViewManager.h"
#include "support/GameTest.h"

#include <optional>

namespace zx {
namespace {

using End = LoadingWait::End;
class LoadingWaitTest : public testing_support::GameTest {
protected:
    static engine::Node* layer() { return ViewManager::getPopupLayer(); }
    static bool isOverlayShown() { return layer()->find("CommonLoadingLayer") != nullptr; }
};

// However the wait ends, its overlay goes; the errand hears of it only when the wait ends by itself, and only once.
TEST_F(LoadingWaitTest, EndsByItselfOnceAtTheTimeOrTheBackgroundUnlessItsErrandEndsItFirst) {
    struct Case {
        const char* name;
        bool outlivesBackground;
        bool background;
        double seconds;
        std::optional<End> heard;
    };
    for (const Case& test :
         {Case{"answered", false, false, 9, std::nullopt}, Case{"timed out", false, false, 10.1, End::TimedOut},
          Case{"left", false, true, 0, End::Background}, Case{"sent away", true, true, 9, std::nullopt},
          Case{"sent away and timed out", true, true, 10.1, End::TimedOut}}) {
        std::vector<End> heard;
        LoadingWait loading;
        loading.show(layer(), {.timeoutSeconds = 10,
                               .outlivesBackground = test.outlivesBackground,
                               .onGiveUp = [&](End end) { heard.push_back(end); }});
        step();
        EXPECT_TRUE(loading.isShown()) << test.name;
        if (test.background)
            engine::dispatch(kAppComesBackground);
        wait(test.seconds);
        if (!test.heard)
            loading.end();
        wait(20);
        engine::dispatch(kAppComesBackground);
        EXPECT_FALSE(loading.isShown()) << test.name;
        EXPECT_FALSE(isOverlayShown()) << test.name;
        EXPECT_EQ(heard, test.heard ? std::vector{*test.heard} : std::vector<End>{}) << test.name;
    }
}

TEST_F(LoadingWaitTest, AShowReplacesTheOverlayAndItsTime) {
    int heard = 0;
    LoadingWait loading;
    loading.show(layer(), {.timeoutSeconds = 1, .onGiveUp = [&](End) { ++heard; }});
    wait(0.5);
    loading.show(layer(), {.timeoutSeconds = 1, .onGiveUp = [&](End) { ++heard; }});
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
    loading->show(layer(), {.timeoutSeconds = 1, .onGiveUp = [&](End) { heard = true; }});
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
