/*
 * Checks how CallbackList adds, removes and calls its delegates, and how a list with a bool result
 * stops early. The fixture shares one list and one log string among three recorders, so the number
 * and order of calls can be read as a string such as "ABA". Mutator changes the list from inside a
 * running call, while Approver and Sum stand in for listeners that answer or take arguments.
 */
#include "game/framework/callback_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Vornholt {
namespace {

// Each recorder appends its letter to a shared log when called.
struct Recorder {
    char letter;
    std::string* log;
    void Call() { *log += letter; }
};

class CallbackListTest : public ::testing::Test {
protected:
    using List = CallbackList<void()>;
    static Delegate<void()> Of(Recorder& r) { return {&r, &Recorder::Call}; }

    // Empties the log first, so the returned string holds the calls of this one Invoke and nothing
    // from earlier ones.
    std::string Raise() {
        log.clear();
        list.Invoke();
        return log;
    }

    std::string log;
    Recorder a{'A', &log}, b{'B', &log}, c{'C', &log};
    List list;
};

TEST_F(CallbackListTest, CallsEveryEntryInOrderOfAdditionDuplicatesIncluded) {
    EXPECT_TRUE(list.Empty());
    EXPECT_EQ(Raise(), "");
    list.Add(Of(a));
    list.Add(Of(b));
    list.Add(Of(a));
    list.Add(Delegate<void()>());  // ignored
    EXPECT_EQ(list.Count(), 3u);
    EXPECT_EQ(Raise(), "ABA");
}

// The ABAC row is the one that tells the last match from the first: taking out the first A would
// leave BAC instead of ABC. The AB minus C row shows that removing an absent entry changes
// nothing.
TEST_F(CallbackListTest, RemoveTakesOutTheLastEqualEntry) {
    struct Case {
        const char* added;
        char removed;
        const char* remaining;
    };
    const Case cases[] = {
        {"ABAC", 'A', "ABC"}, {"AAB", 'A', "AB"}, {"BAA", 'A', "BA"}, {"ABC", 'C', "AB"},
        {"ABC", 'A', "BC"},   {"AB", 'C', "AB"},  {"", 'A', ""},      {"A", 'A', ""},
    };
    for (const Case& test : cases) {
        list.Clear();
        // Letters other than A and B map to c, so the rows may use just these three letters.
        for (const char* p = test.added; *p; ++p) list.Add(Of(*p == 'A' ? a : *p == 'B' ? b : c));
        list.Remove(Of(test.removed == 'A' ? a : test.removed == 'B' ? b : c));
        EXPECT_EQ(Raise(), test.remaining) << test.added << " minus " << test.removed;
        EXPECT_EQ(list.Empty(), std::string(test.remaining).empty()) << test.added;
    }
}

// Adds and removes made while the list is being called apply from the next call.
struct Mutator {
    CallbackList<void()>* list;
    Delegate<void()> toAdd, toRemove;
    std::string* log;
    void Call() {
        *log += 'M';
        // An empty delegate tests false and is skipped, so one Mutator can add, remove or do
        // neither.
        if (toAdd) list->Add(toAdd);
        if (toRemove) list->Remove(toRemove);
    }
};

TEST_F(CallbackListTest, ChangesDuringACallTakeEffectOnTheNextCall) {
    Mutator adder{&list, Of(c), {}, &log};
    list.Add({&adder, &Mutator::Call});
    EXPECT_EQ(Raise(), "M");
    EXPECT_EQ(Raise(), "MC");

    // By now the list holds the adder and two entries for c, because each of the two Raise calls
    // added one. They must go before the removal half starts.
    list.Clear();
    Mutator remover{&list, {}, Of(b), &log};
    list.Add({&remover, &Mutator::Call});
    list.Add(Of(b));
    EXPECT_EQ(Raise(), "MB");  // b still runs in the call that removed it
    EXPECT_EQ(Raise(), "M");
}

TEST_F(CallbackListTest, AnEntryCanRemoveItselfWhileBeingCalled) {
    Mutator self{&list, {}, {}, &log};
    // The delegate needs the address of self, so it can be set only once self exists.
    self.toRemove = {&self, &Mutator::Call};
    list.Add(self.toRemove);
    list.Add(Of(a));
    EXPECT_EQ(Raise(), "MA");
    EXPECT_EQ(Raise(), "A");
}

struct Approver {
    bool answer;
    int asked = 0;
    bool Ask() {
        ++asked;
        return answer;
    }
};

TEST(CallbackListApprovers, StopAtTheFirstRefusal) {
    Approver yes{true}, no{false}, later{true};
    CallbackList<bool()> list;
    // A list with no entries counts as approval.
    EXPECT_TRUE(list.InvokeWhileTrue());
    list.Add({&yes, &Approver::Ask});
    list.Add({&no, &Approver::Ask});
    list.Add({&later, &Approver::Ask});
    EXPECT_FALSE(list.InvokeWhileTrue());
    EXPECT_EQ(yes.asked, 1);
    EXPECT_EQ(no.asked, 1);
    // The walk ended at the refusal, so the third approver was not asked at all.
    EXPECT_EQ(later.asked, 0);
}

TEST(CallbackListArguments, EveryEntryReceivesTheArguments) {
    struct Sum {
        int total = 0;
        void Take(int x, int y) { total += x * y; }
    } first, second;
    CallbackList<void(int, int)> list;
    list.Add({&first, &Sum::Take});
    list.Add({&second, &Sum::Take});
    list.Invoke(3, 4);
    EXPECT_EQ(first.total, 12);
    EXPECT_EQ(second.total, 12);
}

}  // namespace
}  // namespace Vornholt
