/*
 * Checks when an Attempt succeeds, whom it tells and when it stamps its time. Try asks the tryer;
 * approval passes the arguments to the listeners and stamps the time, while refusal does neither.
 * With no tryer set the two forms differ: the one without arguments approves and the one with
 * arguments refuses.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/framework/attempt.h"
#include "tests/game/framework/channel_test_support.h"

namespace Vornholt {
namespace {

using namespace Vornholt::framework_test;

using AttemptTest = GameClockTest;

TEST_F(AttemptTest, WithoutArgumentsAMissingTryerApproves) {
    Attempt<> attempt;
    Counter listener;
    attempt.AddListener({&listener, &Counter::Call});
    EXPECT_TRUE(attempt.Try());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(attempt.LastExecutionTime(), kNow);

    Gate closed{false, {}};
    attempt.SetTryer({&closed, &Gate::Ask});
    // Moving the clock before the refused try shows that refusal leaves the old stamp alone; the
    // approved try below then records 30.
    SetClock(30.0);
    EXPECT_FALSE(attempt.Try());
    EXPECT_EQ(listener.calls, 1);
    EXPECT_EQ(attempt.LastExecutionTime(), kNow);

    Gate open{true, {}};
    attempt.SetTryer({&open, &Gate::Ask});
    EXPECT_TRUE(attempt.Try());
    EXPECT_EQ(listener.calls, 2);
    EXPECT_EQ(attempt.LastExecutionTime(), 30.0f);
}

TEST_F(AttemptTest, WithArgumentsAMissingTryerRefuses) {
    Attempt<bool, int> attempt;
    Pairs listener;
    attempt.AddListener({&listener, &Pairs::Take});
    EXPECT_FALSE(attempt.Try(true, 0));
    EXPECT_TRUE(listener.received.empty());
    EXPECT_EQ(attempt.LastExecutionTime(), 0.0f);
}

TEST_F(AttemptTest, WithArgumentsTheTryerDecidesAndListenersGetTheArguments) {
    Attempt<bool, int> attempt;
    Gate gate{false, {}};
    Pairs listener;
    attempt.SetTryer({&gate, &Gate::AskWith});
    attempt.AddListener({&listener, &Pairs::Take});

    EXPECT_FALSE(attempt.Try(false, 1));
    EXPECT_TRUE(listener.received.empty());

    gate.open = true;
    EXPECT_TRUE(attempt.Try(true, 2));
    // The gate saw both calls, the refused one included, while the listener received only the
    // approved pair.
    EXPECT_EQ(gate.asked, (std::vector<std::pair<bool, int>>{{false, 1}, {true, 2}}));
    EXPECT_EQ(listener.received, (std::vector<std::pair<bool, int>>{{true, 2}}));
    EXPECT_EQ(attempt.LastExecutionTime(), kNow);
}

TEST_F(AttemptTest, AcceptedWithoutListenersLeavesTheTimeAlone) {
    Attempt<bool, int> attempt;
    Gate gate{true, {}};
    attempt.SetTryer({&gate, &Gate::AskWith});
    // Success does not depend on having listeners, but the time stamp does.
    EXPECT_TRUE(attempt.Try(true, 0));
    EXPECT_EQ(attempt.LastExecutionTime(), 0.0f);
}

}  // namespace
}  // namespace Vornholt
