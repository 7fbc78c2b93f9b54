// Queueing and releasing messages: one row at a time per pool, delayMsg
// apart, the first at once after a quiet spell; requests beyond maxMsg are
// dropped; nothing moves while the game is not running.
#include <string>
#include <vector>

#include "tests/game/ui/msg_fixture.h"

namespace msg_test {
namespace {

enum class Pool { Items, Info };

// GoogleTest finds this by the type of its argument and prints the name instead of raw bytes when
// a test fails.
inline void PrintTo(Pool pool, std::ostream* os) {
    *os << (pool == Pool::Items ? "item messages" : "info messages");
}

// Runs every TEST_P below once for each pool. The helpers pick the matching call, counter, release
// log and row text from the parameter, so the tests themselves need not know which pool they use.
class Queueing : public MsgTest, public ::testing::WithParamInterface<Pool> {
protected:
    // Twelve items cover indices 0 to 11, the highest index that a test passes to Add.
    Queueing() {
        for (int i = 0; i < 12; ++i) items.push_back(MakeItem("Item" + std::to_string(i)));
    }
    void Add(int i) {
        if (GetParam() == Pool::Items) {
            messages->AddMessage(items[static_cast<size_t>(i)], i + 1);
        } else {
            messages->AddMessageInfo("Info" + std::to_string(i), {"ui_saved"});
        }
    }
    const std::vector<float>& Releases() const {
        return GetParam() == Pool::Items ? itemReleases : infoReleases;
    }
    int32_t Waiting() const {
        return GetParam() == Pool::Items ? messages->curInStack : messages->curStackInfo;
    }
    std::string RowText(int i) const {
        return GetParam() == Pool::Items ? ItemRow(i).nameMsg->GetText() : InfoRow(i).nameMsg->GetText();
    }

    // Each gap between releases is the delay, to within one frame.
    void ExpectSpacedByTheDelay(const std::vector<float>& times) {
        // Starts at the second release, so a list with one entry or none passes unchecked; tests
        // assert the number of releases separately.
        for (size_t i = 1; i < times.size(); ++i) {
            EXPECT_GE(times[i] - times[i - 1], kDelay - 1e-4f) << "release " << i;
            // The delay can run out between two frames, and the release then waits for the next
            // one, which is why a gap may be one frame longer.
            EXPECT_LE(times[i] - times[i - 1], kDelay + kFrame + 1e-4f) << "release " << i;
        }
    }

    std::vector<Tarnwick::Item> items;
};

TEST_P(Queueing, ABurstIsReleasedOneAfterAnotherTheFirstAtOnce) {
    RunFor(1.0);  // a quiet spell
    const float requested = Now();
    for (int i = 0; i < 3; ++i) Add(i);
    // The counter goes up in the request itself, before any frame has run.
    EXPECT_EQ(Waiting(), 3);

    RunFor(2.0);

    ASSERT_EQ(Releases().size(), 3u);
    // With a delay of 0.5 s the three releases fall about 0.02, 0.52 and 1.02 s after the request,
    // well inside the 2 s run.
    EXPECT_NEAR(Releases()[0], requested + kFrame, 1e-4f);
    ExpectSpacedByTheDelay(Releases());
    EXPECT_EQ(Waiting(), 0);
    // Rows are filled and released in pool order.
    EXPECT_EQ(RowText(0), GetParam() == Pool::Items ? "Item0" : "Info0");
    EXPECT_EQ(RowText(2), GetParam() == Pool::Items ? "Item2" : "Info2");
}

TEST_P(Queueing, AsManyRequestsAsRowsAreAllShown) {
    RunFor(1.0);
    for (int i = 0; i < kRows; ++i) Add(i);

    // The tenth release comes nine delays after the first, about 4.5 s in, so 6 s leaves time to
    // spare.
    RunFor(kRows * kDelay + 1.0);

    EXPECT_EQ(Releases().size(), static_cast<size_t>(kRows));
    ExpectSpacedByTheDelay(Releases());
    EXPECT_EQ(Waiting(), 0);
}

TEST_P(Queueing, RequestsBeyondMaxMsgWaitingAreDropped) {
    // Lowered after the pool was made: ten rows still exist, so it is the limit on waiting
    // requests that drops the last two, not a lack of rows.
    messages->maxMsg = 3;
    RunFor(1.0);
    for (int i = 0; i < 5; ++i) Add(i);
    EXPECT_EQ(Waiting(), 3);

    // Five releases would need only about 2 s, so a request that had been kept by mistake would
    // show up in this run.
    RunFor(4.0);

    EXPECT_EQ(Releases().size(), 3u);
}

TEST_P(Queueing, MessagesWaitWhileTheGameIsNotRunning) {
    RunFor(1.0);
    loop->running = false;
    Add(0);
    Add(1);
    // Three seconds is six delays, so both messages would have gone out if the queue were still
    // moving.
    RunFor(3.0);
    EXPECT_TRUE(Releases().empty());

    const float resumed = Now();
    loop->running = true;
    RunFor(2.0);
    ASSERT_EQ(Releases().size(), 2u);
    EXPECT_NEAR(Releases()[0], resumed + kFrame, 1e-4f);
}

TEST_P(Queueing, RightAfterAReleaseTheNextRequestWaitsOutTheDelay) {
    RunFor(1.0);
    Add(0);
    // One frame is enough to release the first message, so the second request arrives just after a
    // release and has to wait about half a second.
    RunFor(kFrame);
    ASSERT_EQ(Releases().size(), 1u);
    Add(1);
    RunFor(1.0);
    ASSERT_EQ(Releases().size(), 2u);
    ExpectSpacedByTheDelay(Releases());
}

TEST_P(Queueing, ARequestWithNoRowFreeIsCountedAndLaterRowsGoAsSoonAsTheDelayAllows) {
    // With the limit at 20 the eleventh request is not dropped for being over it; what it lacks is
    // a free row.
    messages->maxMsg = 20;
    RunFor(1.0);
    for (int i = 0; i < kRows + 1; ++i) Add(i);  // the last finds no row ready
    EXPECT_EQ(Waiting(), kRows + 1);

    // The tenth row goes out at about 4.5 s and an info row is busy for 3 s, so after 9 s every
    // row is free again.
    RunFor(kRows * kDelay + 4.0);
    EXPECT_EQ(Releases().size(), static_cast<size_t>(kRows));
    // Eleven were counted and ten released. The request that found no row leaves its count behind,
    // though no row holds its text.
    EXPECT_EQ(Waiting(), 1);

    const float requested = Now();
    Add(11);
    RunFor(0.2);
    ASSERT_EQ(Releases().size(), static_cast<size_t>(kRows + 1));
    // The new request fills a row that is free again, and as the delay ran out long ago it goes on
    // the next frame instead of queueing behind the leftover count.
    EXPECT_NEAR(Releases().back(), requested + kFrame, 1e-4f);
}

// The returned names become part of the test names, where GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Pools, Queueing, ::testing::Values(Pool::Items, Pool::Info),
                         [](const ::testing::TestParamInfo<Pool>& info) {
                             return info.param == Pool::Items ? "ItemMessages" : "InfoMessages";
                         });

TEST_F(MsgTest, TheFirstItemMessageOfTheGameGoesAtOnce) {
    const Tarnwick::Item plank = MakeItem("Plank");
    // No quiet spell is run first, so this shows that the delay does not hold back a message
    // requested at the very start.
    messages->AddMessage(plank, 8);
    RunFor(kFrame);
    ASSERT_EQ(itemReleases.size(), 1u);
    EXPECT_EQ(ItemRow(0).nameMsg->GetText(), "Plank");
    EXPECT_EQ(ItemRow(0).quantityItems->GetText(), "8");
    EXPECT_EQ(ItemRow(0).iconItem->GetSprite(), plank.icon);
}

TEST_F(MsgTest, AnInfoMessageWithAnUnknownIconShowsNoIcon) {
    // No frame runs in this test: the row's text and icon are set by the request, not by the
    // release.
    messages->AddMessageInfo("Inventory is Full", {});
    messages->AddMessageInfo("LVL UP!", {"ui_lvl_up"});
    EXPECT_FALSE(InfoRow(0).iconItem->Enabled());
    EXPECT_EQ(InfoRow(0).nameMsg->GetText(), "Inventory is Full");
    EXPECT_TRUE(InfoRow(1).iconItem->Enabled());
    EXPECT_EQ(InfoRow(1).iconItem->GetSprite(), eng::SpriteRef{"ui_lvl_up"});
}

// Checks the state CreateMsg leaves behind: each row is free, inactive and a child of its own
// pool's parent.
TEST_F(MsgTest, PoolsAreMadeOnceReadyAndHidden) {
    ASSERT_EQ(messages->listMsgs.size(), static_cast<size_t>(kRows));
    ASSERT_EQ(messages->listInfoMsgs.size(), static_cast<size_t>(kRows));
    for (int i = 0; i < kRows; ++i) {
        EXPECT_TRUE(ItemRow(i).isReady);
        EXPECT_FALSE(ItemRow(i).GetGameObject().ActiveSelf());
        EXPECT_EQ(ItemRow(i).GetTransform().Parent(), &messages->parentMsg[0]->GetTransform());
        EXPECT_TRUE(InfoRow(i).isReady);
        EXPECT_FALSE(InfoRow(i).GetGameObject().ActiveSelf());
        EXPECT_EQ(InfoRow(i).GetTransform().Parent(), &messages->parentMsg[1]->GetTransform());
    }
}

TEST_F(MsgTest, DirectReleaseTakesARowByIndexAndTheCountersStayInRange) {
    const Tarnwick::Item rope = MakeItem("Rope");
    // Valid indices are 0 to 9, so -1, 10 and 13 must be ignored without reaching a row.
    messages->PushMsg(-1);
    messages->PushMsg(kRows);
    messages->PushInfoMsg(kRows + 3);
    // A direct push needs no queued request and shows the row at once, without waiting for a
    // frame.
    messages->PushMsg(4);
    EXPECT_TRUE(ItemRow(4).isPushed);
    EXPECT_TRUE(ItemRow(4).GetGameObject().ActiveSelf());

    // Nothing is waiting here, so both counters must stay at zero instead of going negative.
    messages->RemoveMsg();
    messages->RemoveInfoMsg();
    EXPECT_EQ(messages->curInStack, 0);
    EXPECT_EQ(messages->curStackInfo, 0);
    messages->AddMessage(rope, 1);
    messages->AddMessage(rope, 2);
    messages->RemoveMsg();
    // Two requests less one removal leave one.
    EXPECT_EQ(messages->curInStack, 1);
}

}  // namespace
}  // namespace msg_test
