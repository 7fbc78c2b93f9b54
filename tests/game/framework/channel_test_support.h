/*
 * Gives channel tests a fixture that sets the shared game clock before each test and puts it back
 * to zero afterwards, along with small receivers that count calls, record arguments or answer with
 * a preset bool.
 */
#pragma once
// Channels stamp the game clock; tests run them at a known time.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/time.h"

namespace Vornholt::framework_test {

class GameClockTest : public ::testing::Test {
protected:
    // Exactly representable as float and as double, so stamps can be compared with plain equality.
    static constexpr float kNow = 12.5f;
    void SetUp() override { eng::Time::State().time = kNow; }
    void TearDown() override { eng::Time::State().time = 0.0; }
    static void SetClock(double seconds) { eng::Time::State().time = seconds; }
};

struct Counter {
    int calls = 0;
    void Call() { ++calls; }
};

struct Pairs {
    std::vector<std::pair<bool, int>> received;
    void Take(bool flag, int type) { received.emplace_back(flag, type); }
};

struct Gate {
    bool open;
    std::vector<std::pair<bool, int>> asked;
    bool Ask() { return open; }
    bool AskWith(bool flag, int type) {
        asked.emplace_back(flag, type);
        return open;
    }
};

}  // namespace Vornholt::framework_test
