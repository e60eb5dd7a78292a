#include "engine/bridge/Bridge.h"
#include "engine/files/FileSystem.h"
#include "engine/files/JsonValue.h"
#include "host/Host.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using namespace host;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr std::string_view kStore = "ndk-receiver-iap-module";
// Used below as a C string through data(), which works because it views a whole literal.
constexpr std::string_view kCoins = "com.zunovexa.coins1_199";

// Writes down what the store tells it: "order A" for a purchase, "products" for the price list.
class Game : public Application {
public:
    explicit Game(std::vector<std::string>& heard) : m_heard(heard) {}
    ~Game() override { bridge().removeGroup("game"); }

    bool onLaunch() override {
        files().setSearchPaths({"gfx/HDR", "gfx"});
        bridge().addCallback("game", "onSuccess", [this](const Value& order) {
            m_heard.push_back("order " + order["receiptInfo"]["orderId"].asString());
        });
        bridge().addCallback("game", "onProductRequestSuccess",
                             [this](const Value&) { m_heard.emplace_back("products"); });
        return true;
    }
    void onBackground() override {}
    void onForeground() override {}

private:
    std::vector<std::string>& m_heard;
};

class StoreStandIn : public testing_support::EngineTest {
protected:
    StoreStandIn() { start(); }

    void start() {
        m_host.reset();
        m_host.emplace(HostOptions{.dataFolder = dataFolder()});
        m_host->launch(std::make_unique<Game>(m_heard));
    }

    std::vector<std::string> heardIn(int frames) {
        for (int i = 0; i < frames; ++i)
            m_host->step();
        return std::exchange(m_heard, {});
    }

    void setOrders(std::string_view json) {
        const Value orders = parseJsonValue(json).value();
        m_host->standIn("store")->steer("orders", orders);
    }
    static void askForProducts() { bridge().send(kStore, "initIAP", {{"products", ValueList{kCoins}}}); }

    // Outlives m_host, as the game inside it keeps a reference to this list.
    std::vector<std::string> m_heard;
    std::optional<Host> m_host;
};

TEST_F(StoreStandIn, TellsOfTheOrdersItHoldsWhenTheGameAsksForItsProductsAndForgetsThemOnceTold) {
    // Doubled braces come out single; the plain pair takes the product.
    const std::string order = fmt::format(R"([{{"purchasedID": "{}", "receiptInfo": {{"orderId": "A"}}}}])", kCoins);
    setOrders(order);
    EXPECT_THAT(heardIn(5), IsEmpty());
    start();
    // The order is held, even over a restart, until the game asks for its products.
    EXPECT_THAT(heardIn(5), IsEmpty());

    // A game that ends before the replies reach it is told at its next start.
    askForProducts();
    // No frame passes between asking and ending, so the replies are lost with the game, yet the
    // order must not count as told.
    start();
    askForProducts();
    // Held orders come before the price list.
    EXPECT_THAT(heardIn(2), ElementsAre("order A", "products"));
    askForProducts();
    EXPECT_THAT(heardIn(2), ElementsAre("products"));
    start();
    askForProducts();
    // Once told, the order stays forgotten after a restart too, not just within the same run.
    EXPECT_THAT(heardIn(2), ElementsAre("products"));

    // Once the game listens, a new order comes at once.
    setOrders(order);
    // This game has already asked for its products, so no further request is needed.
    EXPECT_THAT(heardIn(2), ElementsAre("order A"));
}

// The sheet names what the game says that a purchase grants, whatever the backend's rows hold now; without a word from
// the game, what those rows grant.
TEST_F(StoreStandIn, ItsSheetNamesWhatAPurchaseGrants) {
    struct Case {
        const char* product;
        const char* grants;
        const char* name;
    };
    // Some products come twice, with and without grants, to show which side decides: the coins are
    // 14,000,000 by the game's word and 2,000,000 by the rows. A product that the rows do not know
    // is named by its identifier.
    for (const auto& [product, grants, name] : {
             Case{kCoins.data(), R"({"coins": 14000000})", "14,000,000 Coins"},
             {"com.zunovexa.gems3_999", R"({"gems": 110})", "110 Gems"},
             {"com.zunovexa.offer_xp_99", R"({"offer": "XPMultiplier", "multiplier": 4})",
              "Level Blast: x4 experience"},
             {"com.zunovexa.offer_level_up_99", R"({"offer": "LevelUpMultiplier", "multiplier": 5})",
              "Star Bonus: x5 level-up coins"},
             {"com.zunovexa.wheel_spin_again_99", R"({"offer": "respin", "spins": 2})",
              "Spin Again: 2 more wheel spins"},
             {"com.zunovexa.wheel_speed_up_99", R"({"offer": "speedup", "everyMinutes": 5, "forMinutes": 60})",
              "Speed Up: a wheel spin every 5 minutes, for 60 minutes"},
             {kCoins.data(), nullptr, "2,000,000 Coins"},
             {"com.zunovexa.offer_free_spins_199", nullptr, "Spin Frenzy: x3 free spins"},
             {"com.zunovexa.offer_win_299", nullptr, "Gold Rush: x3 every win"},
             {"com.zunovexa.wheel_spin_again_99", nullptr, "Spin Again: 1 more wheel spin"},
             {"com.zunovexa.wheel_speed_up_99", nullptr, "Speed Up: a wheel spin every 10 minutes, for 120 minutes"},
             {"com.zunovexa.unknown_99", nullptr, "com.zunovexa.unknown_99"},
         }) {
        ValueMap request{{"productID", product}};
        // Without grants the key is left out of the request altogether, rather than sent as null.
        if (grants)
            request.emplace("grants", parseJsonValue(grants).value());
        // Queued before the purchase, so that the sheet closes by itself and does not hold up the
        // next case's.
        m_host->standIn("store")->queueAnswer("cancel");
        bridge().send(kStore, "purchaseProduct", request);
        heardIn(2);
        // The log may still hold the sheets of earlier cases, so each case needs a name that no
        // other has; otherwise an old line could satisfy it.
        EXPECT_THAT(m_host->log().contents(), HasSubstr(fmt::format("\"Store\": {} Zunovexa Slots", name))) << product;
    }
}

} // namespace
