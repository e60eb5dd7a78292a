/*
 * Steps the game mode manager through queued transitions and compares what each step did as text.
 * A test queues a mode to enter, by hand or from the triggers of a spin, and then processes one
 * step at a time; an empty string means that no mode changed. Interrupted modes wait and resume
 * once those above them have ended.
 */
#include "MachineTest.h"

#include "slotengine/SlotEngineEvents.h"

namespace zx {
namespace {

class GameModeManagerTest : public MachineTest {
protected:
    void SetUp() override { open({}); }

    void queue(const std::string& name, std::optional<int> freeSpins = std::nullopt) {
        TriggerTransition transition;
        transition.targetMode = modes.createGameModeWithDefaultGameModeProperties(name);
        modes.addTriggerTransitions({transition});
        // This count takes the place of the mode's own, and is set once the transition it is meant
        // for has been added.
        if (freeSpins)
            modes.setHiddenSelectionRewardValueForNextTransition(*freeSpins);
    }

    // What one processing step did.
    std::string process() {
        modes.processNextTriggerTransition();
        const UpdatedTransitions& updated = modes.getUpdatedTransitions();
        std::vector<std::string> parts;
        // The pairs fix the order of the words, so a step that ends one mode and starts another
        // reads "end Bonus, start Free".
        for (const auto& [verb, slot] : {std::pair{"end", updated.ended},
                                         {"pause", updated.interrupted},
                                         {"start", updated.starting},
                                         {"resume", updated.resuming}}) {
            if (slot)
                parts.push_back(fmt::format("{} {}", verb, slot->targetMode->getName()));
        }
        return fmt::to_string(fmt::join(parts, ", "));
    }
};

TEST_F(GameModeManagerTest, FreeSpinsCountDownAndAnnounceOnlyChanges) {
    std::vector<std::string> announced;
    const auto subscription =
        engine::listen(kGameModeChanged, 1, [&](const auto& mode) { announced.push_back(mode->getName()); });

    EXPECT_EQ(process(), "");
    // Free gives three spins: the step that starts it counts none, the next two count without a
    // change, and the one after ends it.
    queue("Free");
    EXPECT_EQ(process(), "pause Default, start Free");
    EXPECT_EQ(process(), "");
    EXPECT_EQ(process(), "");
    EXPECT_EQ(process(), "end Free, resume Default");
    EXPECT_THAT(announced, testing::ElementsAre("Free", "Default"));
}

TEST_F(GameModeManagerTest, ARetriggerAddsMultipliedSpinsWhileTheCurrentOneIsCounted) {
    queue("Free");
    process();
    // The multiplier doubles the 5 new spins and leaves the 3 already running as they are.
    modes.setFreeSpinCountMultiplier(2);
    queue("Free", 5);
    EXPECT_EQ(process(), "");
    EXPECT_EQ(modes.getCurrentFreeSpinCount(), 3 + 10 - 1);
    EXPECT_EQ(modes.getCurrentFreeSpinCountWithoutMultiplier(), 5);
}

TEST_F(GameModeManagerTest, OneSpinsTransitionsRunByPriorityAndABonusEndsAtOnce) {
    // One spin sets off both triggers. Bonus, with 1, runs before Free, with 2, and Default stays
    // paused from one to the other.
    open({.triggers = {trigger('.', "Bonus", "Scatter", kThreeOrMore, 1),
                       trigger('.', "Free", "Scatter", kThreeOrMore, 2)}});
    spin();
    modes.addTriggerTransitions(spinner.getTriggerTransitions());
    EXPECT_EQ(process(), "pause Default, start Bonus");
    EXPECT_EQ(process(), "end Bonus, start Free");
    queue("Bonus");
    EXPECT_EQ(process(), "pause Free, start Bonus");
    EXPECT_EQ(process(), "end Bonus, resume Free");
    // Going into the bonus and back uses up one of the three spins, not two.
    EXPECT_EQ(modes.getCurrentFreeSpinCount(), 2);
}

TEST_F(GameModeManagerTest, OddCountsNeitherRunForEverNorEndTheBaseGame) {
    // With no spins to give, the mode ends at the step after its start; a count that ran on below
    // zero would not end it.
    for (const int count : {0, -4}) {
        queue("Free", count);
        process();
        EXPECT_EQ(process(), "end Free, resume Default");
    }

    queue("Default", 1);
    EXPECT_EQ(process(), "pause Default, start Default");

    // A single free spin or a bonus game ends other modes, but must not end the base game.
    for (const char* properties : {"'FreeSpinCount': 1", "'BonusGame': 'WheelSpin'"}) {
        open({.defaultProperties = properties});
        EXPECT_EQ(process(), "");
    }
}

} // namespace
} // namespace zx
