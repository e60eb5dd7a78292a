/*
 * Spins the wheel layer itself and compares the amount handed to the callback with what stands on
 * the screen. Some tests open it through the handler and one creates it directly, to choose its
 * type and star bonus. record() collects each reported total in m_results, so a missing or doubled
 * report shows up as a wrong number of entries.
 */
#include "features/wheel/WheelSpinLayer.h"

#include "core/common/TextUtils.h"
#include "features/wheel/BonusGameWheelSpinHandler.h"
#include "support/GameTest.h"

#include <numbers>
#include <numeric>
#include <set>

namespace zx {
namespace {

using namespace engine;

class WheelSpinLayerTest : public testing_support::GameTest {
protected:
    WheelSpinCallback record() {
        return [this](std::int64_t total, BonusGameWheelSpinType) { m_results.push_back(total); };
    }

    static std::string textOf(const Node* root, std::string_view path) { return root->find<Label>(path)->text(); }

    // Its label, and how many degrees it stands from the pointer.
    static std::pair<std::string, double> topmostSector(const Node* wheel) {
        // Angles from atan2 reach 180 at most, so 360 lets the first labelled sector replace this
        // start value.
        std::pair<std::string, double> best{"", 360};
        for (Node* sector : wheel->children())
            if (const auto* label = sector->child<Label>("text")) {
                const Vec2 spoke = label->worldPosition() - wheel->worldPosition();
                // With x as the first argument the angle is measured from the y axis: (0, 1) gives
                // 0 degrees and (1, 0) gives 90. The absolute value treats both sides alike.
                const double degrees = std::abs(std::atan2(spoke.x, spoke.y)) * 180 / std::numbers::pi;
                if (degrees < best.second)
                    best = {label->text(), degrees};
            }
        return best;
    }

    std::vector<std::int64_t> m_results;
};

TEST_F(WheelSpinLayerTest, ReachesEverySectorAndRestsWithTheOneThatItPaysUnderThePointer) {
    std::vector<std::int64_t> amounts(WheelSpinLayer::kSectors);
    // Distinct amounts, 1001 to 1016 for sixteen sectors, let a total identify its sector.
    std::iota(amounts.begin(), amounts.end(), 1001);

    std::set<std::int64_t> paid;
    // If the sectors are equally likely, 200 spins miss a given one with a chance of (15/16)^200,
    // about 2.5 in a million.
    for (int spin = 0; spin < 200 && paid.size() < amounts.size(); ++spin) {
        BonusGameWheelSpinHandler::showBonusGameWheelSpin(ViewManager::getPopupLayer(), amounts, record());
        // The reference keeps the layer alive after it has closed, since its sectors are measured
        // afterwards.
        const Ref<Node> layer = scene().find("WheelSpinLayer");
        wait(1);
        tapOn("tapToSpinText");
        for (int seconds = 0; seconds < 15 && layer->parent(); ++seconds)
            wait(1);

        ASSERT_EQ(std::ssize(m_results), spin + 1);
        const auto [label, degreesOff] = topmostSector(layer->find("Wheel"));
        EXPECT_EQ(label, TextUtils::formatWithCommas(m_results.back()));
        // Sixteen sectors are 22.5 degrees wide each, so less than 5 degrees off is well inside
        // the right one.
        EXPECT_LT(degreesOff, 5);
        paid.insert(m_results.back());
    }
    EXPECT_EQ(paid.size(), amounts.size());
}

TEST_F(WheelSpinLayerTest, AddsTheStarBonusAndCanBeCollectedOnlyOnceItHasStopped) {
    // Equal amounts make the win known wherever the wheel stops. The bonus of 3,000,000,000 takes
    // the total beyond 32 bits.
    const std::vector<std::int64_t> amounts(WheelSpinLayer::kSectors, 100'000);
    auto* wheel = WheelSpinLayer::create(300'000, nullptr, BonusGameWheelSpinType::SpinAgain, record(), amounts);
    ViewManager::showPopup(wheel);
    wait(3);
    // Comes while the wheel is still turning and must be ignored.
    pressBack();
    wait(14);
    EXPECT_THAT(m_results, testing::IsEmpty());
    EXPECT_EQ(textOf(wheel, "SpinBonusBg/WinAmount"), "100,000");
    EXPECT_EQ(textOf(wheel, "GrandBg/WinAmount"), "3,000,100,000");

    tapOn("BtnCollect");
    // The second attempt to collect must not report the total again.
    pressBack();
    EXPECT_THAT(m_results, testing::ElementsAre(3'000'100'000));
    EXPECT_EQ(popupCount(), 0);
}

TEST_F(WheelSpinLayerTest, ReportsNothingWonWithoutSixteenAmounts) {
    BonusGameWheelSpinHandler::showBonusGameWheelSpin(ViewManager::getPopupLayer(), {1, 2, 3}, record());
    // The answer comes within the call, without any wait, so the caller is not left hanging.
    EXPECT_THAT(m_results, testing::ElementsAre(0));
    EXPECT_EQ(popupCount(), 0);
    EXPECT_EQ(takeErrors().size(), 1);
}

} // namespace
} // namespace zx
