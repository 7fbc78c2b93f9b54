/*
 * Checks that a UIEvent calls its listeners in the order they were added, and that the list may
 * change during a call. Each test records calls as strings and compares the whole sequence.
 */
#include "engine/ui/ui_event.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(UIEvent, CallsListenersInOrderUntilRemoved) {
    UIEvent<int> event;
    std::vector<std::string> calls;
    const UIListenerId a = event.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    event.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // A null listener is refused with id 0 and never joins the list, so the final count of 1 is
    // "b" alone.
    EXPECT_EQ(event.AddListener(nullptr), 0u);
    event.Invoke(1);
    EXPECT_TRUE(event.RemoveListener(a));
    EXPECT_FALSE(event.RemoveListener(a));
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1", "b2"}));
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST(UIEvent, ListenersMayChangeTheListWhileItRuns) {
    UIEvent<> event;
    std::vector<std::string> calls;
    // Declared before the lambdas, which capture both by reference and read the ids only once
    // Invoke runs.
    UIListenerId self = 0, later = 0;
    self = event.AddListener([&] {
        calls.push_back("self");
        event.RemoveListener(self);
        event.AddListener([&] { calls.push_back("added"); });
        event.RemoveListener(later);
    });
    later = event.AddListener([&] { calls.push_back("later"); });
    event.Invoke();  // "later" is removed before its turn; "added" waits for the next call
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "added"}));

    event.AddListener([&] {
        calls.push_back("clear");
        event.RemoveAllListeners();
    });
    event.Invoke();
    EXPECT_EQ(event.ListenerCount(), 0u);
}

}  // namespace
}  // namespace eng
