/*
 * Pins down the rules of an Activity: a flag that approvers may refuse to switch, and listeners
 * that are told once it has changed. The tests take two routes through it, TryStart and TryStop,
 * which consult approvers, and ForceStart and ForceStop, which do not. Watcher records the flag as
 * listeners see it, Approver counts how often it is asked, and a captured log shows the warnings.
 * The clock is set by hand, so time stamps can be compared exactly.
 */
#include "game/framework/activity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "tests/game/framework/channel_test_support.h"

namespace Vornholt {
namespace {

using namespace Vornholt::framework_test;

// Records what the activity looked like when each listener ran.
struct Watcher {
    Activity* activity;
    std::vector<bool> activeAtStart, activeAtStop;
    // Reads the flag inside the callback, because a check after the call could not tell whether
    // the flag or the listener came first.
    void OnStart() { activeAtStart.push_back(activity->Active()); }
    void OnStop() { activeAtStop.push_back(activity->Active()); }
};

// Counts each question before answering, so refusals are counted too and a zero proves it was
// skipped.
struct Approver {
    bool answer = true;
    int asked = 0;
    bool Ask() {
        ++asked;
        return answer;
    }
    // The delegate refers to this object, so an Approver must stay alive and in place for as long
    // as an activity may ask it.
    TryerDelegate Tryer() { return {this, &Approver::Ask}; }
};

class ActivityTest : public GameClockTest {
protected:
    // Not part of the set-up, because time stamps depend on having listeners and one test needs an
    // activity without them.
    void Listen() {
        activity.AddStartListener({&watcher, &Watcher::OnStart});
        activity.AddStopListener({&watcher, &Watcher::OnStop});
    }
    int Warnings() const { return log.sink.Count(Activity::kNoStartTryerWarning); }

    eng::ScopedLogCapture log;
    Activity activity;
    Watcher watcher{&activity, {}, {}};
    Approver approver;
};

TEST_F(ActivityTest, StartWithoutApproverWarnsOncePerRequestAndChangesNothing) {
    Listen();
    EXPECT_FALSE(activity.TryStart());
    EXPECT_EQ(Warnings(), 1);
    // The argument lifts the ban on restarting an active activity; it does not stand in for a
    // missing approver.
    EXPECT_FALSE(activity.TryStart(true));
    EXPECT_EQ(Warnings(), 2);

    EXPECT_FALSE(activity.Active());
    EXPECT_TRUE(watcher.activeAtStart.empty());
    EXPECT_EQ(activity.LastStartTime, 0.0f);
    // Counts everything logged, so the two warnings must also be the only entries.
    ASSERT_EQ(log.sink.Entries().size(), 2u);
    EXPECT_EQ(log.sink.Entries()[0].level, eng::LogLevel::Warning);
    EXPECT_EQ(log.sink.Entries()[0].line, Activity::kNoStartTryerWarning);
}

TEST_F(ActivityTest, ApproversAreAskedInOrderUntilOneRefuses) {
    // One expected count per approver: the answers {false, true} give {1, 0}, since the first
    // refusal ends the round.
    struct Case {
        std::vector<bool> answers;
        bool started;
        std::vector<int> asked;
    };
    const Case cases[] = {
        {{true}, true, {1}},
        {{false}, false, {1}},
        {{true, true}, true, {1, 1}},
        {{false, true}, false, {1, 0}},
        {{true, false, true}, false, {1, 1, 0}},
    };
    for (const Case& test : cases) {
        Activity fresh;
        // Sized once and never grown, since a reallocation would move the approvers away from the
        // delegates that refer to them.
        std::vector<Approver> approvers(test.answers.size());
        for (size_t i = 0; i < approvers.size(); ++i) {
            approvers[i].answer = test.answers[i];
            fresh.AddStartTryer(approvers[i].Tryer());
        }
        EXPECT_EQ(fresh.TryStart(), test.started);
        EXPECT_EQ(fresh.Active(), test.started);
        for (size_t i = 0; i < approvers.size(); ++i)
            EXPECT_EQ(approvers[i].asked, test.asked[i]) << "approver " << i;
    }
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ActivityTest, ApprovedStartFlipsTheFlagBeforeTellingListeners) {
    Listen();
    activity.SetStartTryer(approver.Tryer());
    EXPECT_TRUE(activity.TryStart());
    EXPECT_TRUE(activity.Active());
    // A single true means one call, made with the flag already set.
    EXPECT_EQ(watcher.activeAtStart, std::vector<bool>{true});
    EXPECT_EQ(activity.LastStartTime, kNow);
}

TEST_F(ActivityTest, StartingAnActiveActivityNeedsTheBypass) {
    Listen();
    activity.SetStartTryer(approver.Tryer());
    ASSERT_TRUE(activity.TryStart());

    EXPECT_FALSE(activity.TryStart());
    // Still 1: without the bypass, an active activity refuses before it asks anyone.
    EXPECT_EQ(approver.asked, 1);
    EXPECT_EQ(watcher.activeAtStart.size(), 1u);

    // A new time lets the second stamp be told from the first. The bypass start tells the
    // listeners and stamps again although the flag was already on.
    SetClock(40.0);
    EXPECT_TRUE(activity.TryStart(true));
    EXPECT_EQ(approver.asked, 2);
    EXPECT_EQ(watcher.activeAtStart.size(), 2u);
    EXPECT_EQ(activity.LastStartTime, 40.0f);

    approver.answer = false;
    // A refused restart does not stop what is already running.
    EXPECT_FALSE(activity.TryStart(true));
    EXPECT_TRUE(activity.Active());
}

TEST_F(ActivityTest, TimesAreStampedOnlyWhenListenersExist) {
    activity.SetStartTryer(approver.Tryer());
    activity.SetStopTryer(approver.Tryer());
    EXPECT_TRUE(activity.TryStart());
    EXPECT_TRUE(activity.TryStop());
    // The forced route follows the same rule, so neither time can be relied on unless something
    // listens.
    activity.ForceStart();
    activity.ForceStop();
    EXPECT_EQ(activity.LastStartTime, 0.0f);
    EXPECT_EQ(activity.LastEndTime, 0.0f);
}

TEST_F(ActivityTest, StopNeedsAnApproverAndNeverWarns) {
    Listen();
    activity.ForceStart();

    // No stop approver means refusal, as with starting, but nothing is logged.
    EXPECT_FALSE(activity.TryStop());
    EXPECT_TRUE(activity.Active());

    Approver refuse{false};
    activity.SetStopTryer(refuse.Tryer());
    EXPECT_FALSE(activity.TryStop());
    EXPECT_TRUE(activity.Active());

    activity.SetStopTryer(approver.Tryer());
    SetClock(50.0);
    EXPECT_TRUE(activity.TryStop());
    EXPECT_FALSE(activity.Active());
    EXPECT_EQ(watcher.activeAtStop, std::vector<bool>{false});
    EXPECT_EQ(activity.LastEndTime, 50.0f);

    // Not active: refused without asking.
    EXPECT_FALSE(activity.TryStop());
    // Still 1 from the stop that succeeded.
    EXPECT_EQ(approver.asked, 1);
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ActivityTest, ForceStartAndStopSkipApproversAndRepeatNothing) {
    Listen();
    Approver refuse{false};
    activity.SetStartTryer(refuse.Tryer());

    // The approver in place would refuse, so being active afterwards shows it was passed over. The
    // second call finds the activity already active and tells nobody.
    activity.ForceStart();
    activity.ForceStart();
    EXPECT_TRUE(activity.Active());
    EXPECT_EQ(watcher.activeAtStart, std::vector<bool>{true});
    EXPECT_EQ(activity.LastStartTime, kNow);

    activity.ForceStop();
    activity.ForceStop();
    EXPECT_FALSE(activity.Active());
    EXPECT_EQ(watcher.activeAtStop, std::vector<bool>{false});
    EXPECT_EQ(activity.LastEndTime, kNow);
    EXPECT_EQ(refuse.asked, 0);
}

TEST_F(ActivityTest, SetTryerReplacesEveryApproverWhileAddAndRemoveKeepTheOthers) {
    Approver refuse{false}, other;
    activity.AddStartTryer(refuse.Tryer());
    activity.AddStartTryer(other.Tryer());
    // Drops both approvers added above, including the one that would refuse.
    activity.SetStartTryer(approver.Tryer());
    EXPECT_TRUE(activity.TryStart());
    EXPECT_EQ(refuse.asked + other.asked, 0);
    activity.ForceStop();

    activity.AddStartTryer(refuse.Tryer());
    EXPECT_FALSE(activity.TryStart());
    // This delegate is built anew, so removal has to match by object and method.
    activity.RemoveStartTryer(refuse.Tryer());
    EXPECT_TRUE(activity.TryStart());
    // Asked at the first start, at the refused one, where it approved before the other refused,
    // and at the start just above.
    EXPECT_EQ(approver.asked, 3);
    activity.ForceStop();

    activity.RemoveStartTryer(approver.Tryer());
    // Removing the last approver brings back the first rule: refusal with a warning.
    EXPECT_FALSE(activity.TryStart());
    EXPECT_EQ(Warnings(), 1);

    // An empty tryer leaves no approver rather than one that cannot be called.
    activity.SetStartTryer(TryerDelegate());
    EXPECT_FALSE(activity.TryStart());
    EXPECT_EQ(Warnings(), 2);
}

}  // namespace
}  // namespace Vornholt
