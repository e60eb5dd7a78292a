/*
 * Checks in what order a CommandQueue starts, skips, cancels and drops its commands. A Step stays
 * the running command until the test calls complete(), while a FunctionCommand finishes as it
 * runs, so a single complete() can drain several commands at once. Both write to the fixture's
 * log, which gives the order across all of them.
 */
#include "core/queues/CommandQueue.h"

#include "core/queues/BasicCommands.h"
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace zx {
namespace {

using testing::ElementsAre;

// Runs until the test completes it.
class Step : public Command {
public:
    Step(std::vector<std::string>& log, std::string name, bool cancellable) : m_log(log) {
        setName(std::move(name));
        setCancellable(cancellable);
    }

private:
    // "hurry" marks a command that starts after a cancel it was not allowed to obey.
    void virtualStart() override { m_log.push_back((isCancelDeferred() ? "hurry " : "start ") + name()); }
    void virtualCancel() override { m_log.push_back("cancel " + name()); }

    std::vector<std::string>& m_log;
};

class CommandQueueTest : public testing_support::EngineTest {
protected:
    CommandPtr pushStep(const std::string& name, bool cancellable = false) {
        auto command = std::make_shared<Step>(log, name, cancellable);
        queue.push(command);
        return command;
    }
    void pushCall(const std::string& name) {
        queue.push(std::make_shared<FunctionCommand>([this, name] { log.push_back(name); }));
    }

    // Declared before the queue and so destroyed after it, since the steps in the queue hold a
    // reference to it.
    std::vector<std::string> log;
    CommandQueue queue;
};

TEST_F(CommandQueueTest, RunsOneAfterAnotherAndAsksEachConditionAtItsTurn) {
    bool wanted = true;
    const CommandPtr first = pushStep("a");
    const CommandPtr skipped = pushStep("b");
    skipped->setStartCondition([&] { return wanted; });
    queue.push(std::make_shared<FunctionCommand>([this] { pushCall("added"); }));
    pushCall("last");

    queue.start();
    // A second start must not start the running command again.
    queue.start();
    EXPECT_THAT(log, ElementsAre("start a"));

    // The condition held when the queue started but not at the turn of "b", so it is skipped and
    // not marked as completed.
    wanted = false;
    first->complete();
    // "added" is pushed while the queue runs and takes its place behind "last".
    EXPECT_THAT(log, ElementsAre("start a", "last", "added"));
    EXPECT_FALSE(skipped->isCompleted());
    EXPECT_TRUE(queue.isEmpty());
}

TEST_F(CommandQueueTest, CancelDropsWhatItMayAndHurriesTheRest) {
    const CommandPtr dropped = pushStep("a", true);
    const CommandPtr kept = pushStep("b");
    pushStep("c", true);
    pushStep("d");
    queue.start();

    queue.cancel();
    queue.cancel();
    // The cancelled command has lost its turn, so its late completion must not end that of "b".
    dropped->complete();
    EXPECT_THAT(log, ElementsAre("start a", "cancel a", "cancel c", "hurry b"));

    kept->complete();
    kept->complete();
    // The second complete() of "b" is ignored; otherwise it would end the turn of "d" and empty
    // the queue.
    EXPECT_EQ(log.back(), "hurry d");
    EXPECT_FALSE(queue.isEmpty());
}

TEST_F(CommandQueueTest, ClearSparesOnlyTheRunningCommand) {
    queue.push(std::make_shared<ActionCommand>(&scene(), engine::act::delay(1)));
    pushCall("dropped");
    queue.start();
    queue.clear();
    EXPECT_FALSE(queue.isEmpty());

    wait(1.1);
    EXPECT_TRUE(queue.isEmpty());
    EXPECT_TRUE(log.empty());
}

TEST_F(CommandQueueTest, TheActionOfADroppedCommandCallsNothing) {
    auto waiting = std::make_shared<ActionCommand>(&scene(), engine::act::delay(1));
    waiting->setCancellable(true);
    // Moved in, so the test keeps no reference of its own that would hold the cancelled command
    // alive.
    queue.push(std::move(waiting));
    pushStep("next");
    queue.start();
    queue.cancel();

    wait(1.1);
    // The delay has run out by now. Had its end still reached the queue, "next" would have lost
    // its turn and the queue would be empty.
    EXPECT_FALSE(queue.isEmpty());
}

TEST_F(CommandQueueTest, ACommandMayDestroyItsQueue) {
    auto own = std::make_unique<CommandQueue>();
    // The queue is deleted inside its own command, so after the call it may touch none of its
    // members nor start the next command.
    own->push(std::make_shared<FunctionCommand>([&] { own.reset(); }));
    own->push(std::make_shared<Step>(log, "never", false));
    own->start();
    EXPECT_TRUE(log.empty());
}

} // namespace
} // namespace zx
