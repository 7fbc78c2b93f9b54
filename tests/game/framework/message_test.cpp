/*
 * Checks that Message hands its arguments to each listener and records the time of a send only
 * while it has a listener. The shared fixture starts the clock at kNow, so a stamp that was never
 * written, 0, can be told from a written one.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/framework/message.h"
#include "tests/game/framework/channel_test_support.h"

namespace Vornholt {
namespace {

using namespace Vornholt::framework_test;

using MessageTest = GameClockTest;

TEST_F(MessageTest, SendStampsTheClockOnlyWhenSomeoneListens) {
    Message<> message;
    message.Send();
    EXPECT_EQ(message.LastCallTime(), 0.0f);

    Counter counter;
    message.AddListener({&counter, &Counter::Call});
    message.Send();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(message.LastCallTime(), kNow);

    // A freshly built delegate is enough here, as it matches by target and method.
    message.RemoveListener({&counter, &Counter::Call});
    // With the clock moved on, an unwanted stamp would read 20 instead of 12.5.
    SetClock(20.0);
    message.Send();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(message.LastCallTime(), kNow);
}

TEST_F(MessageTest, ArgumentsReachEveryListener) {
    Message<bool, int> message;
    Pairs first, second;
    message.AddListener({&first, &Pairs::Take});
    message.AddListener({&second, &Pairs::Take});
    message.Send(true, 3);
    EXPECT_EQ(first.received, (std::vector<std::pair<bool, int>>{{true, 3}}));
    EXPECT_EQ(second.received, first.received);
}

}  // namespace
}  // namespace Vornholt
