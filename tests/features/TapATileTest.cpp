/*
 * Draws rewards many times from one row of settings and checks that they stay within it, then
 * damages the row one column at a time. The module takes its row from the backend in the first
 * test; the second gives the broken rows straight to a model.
 */
#include "features/taptile/TapATileHandler.h"
#include "support/ModuleTest.h"

#include <set>

namespace zx {
namespace {

using namespace engine;

class TapATileTest : public testing_support::ModuleTest {
protected:
    static Value row() {
        // Multipliers are cut to whole numbers, so 2.7 to 4.2 gives 2, 3 and 4. The upper gem
        // limit is left out: 5 to 8 gives 5, 6 and 7. The chances are JSON inside a string.
        return json(R"({"ShowVideo": true, "CoinRewardMultiplier": [2.7, 4.2], "GemReward": [5, 8],
            "EligibleSpecialOffers": ["MysteryGift"],
            "RewardProbability": "{\"Coins\": 20, \"Gems\": 5, \"SpecialOffer\": 75}"})");
    }
};

TEST_F(TapATileTest, DrawsKeepToTheRowAndAnOfferThatCannotBeGivenIsDrawnAgain) {
    backend().setRows("TapATile", {row()});
    TapATileHandler::initilize();
    step();
    const TapATileHandler& handler = *TapATileHandler::getInstance();
    std::set<float> multipliers;
    std::set<std::int64_t> gems;
    std::map<RewardType, int> rewards;
    for (int draw = 0; draw < 10'000; ++draw) {
        multipliers.insert(handler.getCoinMultiplier());
        gems.insert(handler.getGemReward());
        ++rewards[handler.chooseRewardType()];
    }
    EXPECT_THAT(multipliers, testing::ElementsAre(2, 3, 4));
    EXPECT_THAT(gems, testing::ElementsAre(5, 6, 7));
    // At a chance of 0.635, 10,000 draws have a standard deviation of about 48, so 200 leaves room
    // for chance.
    EXPECT_NEAR(rewards[RewardType::Coins], 6350, 200);
    // The offer has the largest share, 75, but cannot be given here.
    EXPECT_EQ(rewards[RewardType::SpecialOffer], 0);
    // When no reward has any chance, coins are the fallback.
    EXPECT_EQ(TapATileHandler::getReward({{RewardType::Gems, 0}}), RewardType::Coins);
}

TEST_F(TapATileTest, ARowWithABadColumnIsRefused) {
    // A range with one end, one upside down, one that starts below zero, chances that are plain
    // text, and a column left out.
    const std::pair<std::string, std::string> faults[] = {{"CoinRewardMultiplier", "[2]"},
                                                          {"GemReward", "[9, 1]"},
                                                          {"GemReward", "[-3, 1]"},
                                                          {"RewardProbability", R"("half")"},
                                                          {"ShowVideo", ""}};
    for (const auto& [column, value] : faults) {
        // A new copy each time, so that one fault at a time is tested and the error must name its
        // column.
        Value broken = row();
        broken.map().erase(column);
        if (!value.empty())
            broken.map()[column] = json(value);
        EXPECT_FALSE(TapATileModel().setModel(broken)) << column;
        EXPECT_THAT(takeErrors(), testing::Contains(testing::HasSubstr(column)));
    }
}

} // namespace
} // namespace zx
