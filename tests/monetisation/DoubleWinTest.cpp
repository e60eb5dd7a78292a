/*
 * Follows the 2x-win offer from its popup to the amount its callback gets, for a win of 1000.
 * offer() enables the video option and reports a video as ready before it shows the popup,
 * accept() taps the ok button, and phone replies stand for the ad service. The callback's amounts
 * gather in m_results, so the tests check how often it ran as well as what it paid.
 */
#include "features/gamble/BRGameHandler.h"
#include "monetisation/ads/AdsHandler.h"
#include "monetisation/doublewin/Module2xWinHandler.h"
#include "support/StoreTest.h"

namespace zx {
namespace {

using namespace engine;

class DoubleWinTest : public testing_support::StoreTest {
protected:
    struct Game : IAdsEngineDelegate {
        bool isPayingUser() const override { return false; }
        Node* getPopupLayer() const override { return nullptr; }
    };

    void offer() {
        setRows("M_2xWin", R"([{"Platform": "all", "Opt1_WatchVideo": true}])");
        AdsHandler::initializeAds(std::make_shared<Game>());
        BRGameHandler::initialize();
        Module2xWinHandler::initialize();
        step();
        phone().reply("setAdsCacheStatus", json(R"({"FyberVideo": true})"));
        Module2xWinHandler::show2xWin(
            popupLayer(), 1000, [this](std::int64_t amount) { m_results.push_back(amount); }, 0);
        wait(1);
    }
    static void accept() {
        tap(scene().find("m_okButton"));
        wait(1);
    }

    std::vector<std::int64_t> m_results;
};

TEST_F(DoubleWinTest, AVideoPaysOnceThoughTheLevelAndTheOptionHaveGone) {
    offer();
    accept();
    setRows("M_2xWin", R"([{"Platform": "all"}])");
    Module2xWinHandler::initialize();
    showLobby();
    phone().reply("videoAdClosedCallback");
    // The second closing reply finds nothing left to pay; paying again would make m_results {1000,
    // 1000}.
    phone().reply("videoAdClosedCallback");
    wait(1);
    EXPECT_THAT(m_results, testing::ElementsAre(1000));
}

TEST_F(DoubleWinTest, TheGambleStandsInForAVideoThatHasGone) {
    offer();
    phone().reply("setAdsCacheStatus", json(R"({"FyberVideo": false})"));
    accept();
    ASSERT_TRUE(scene().find("BtnTakeWin"));
    wait(1);
    // Backing out without taking the win still runs the callback, with 0.
    pressBack();
    wait(1);
    EXPECT_THAT(m_results, testing::ElementsAre(0));
    EXPECT_EQ(popupCount(), 0);
}

} // namespace
} // namespace zx
