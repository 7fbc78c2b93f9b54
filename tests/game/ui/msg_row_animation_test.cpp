// How a released row moves: item rows rise 280 over 1.15 s and fade after
// 0.4 s, info rows pop open, rise after 1.25 s and fade after 1.3 s; each is
// free again when its timer ends, back where it was made.
#include <algorithm>

#include "tests/game/ui/msg_fixture.h"

namespace msg_test {
namespace {

class RowAnimation : public MsgTest {
protected:
    // Runs to `at` seconds after the release made at `start`.
    void RunTo(float start, float at) { RunFor(std::max(0.0, static_cast<double>(start + at - Now()))); }
};

TEST_F(RowAnimation, AnItemRowRisesFadesAndIsFreeAfter1_3Seconds) {
    ItemMsg& row = ItemRow(0);
    // The resting place is read before the push, since every later height is measured from it.
    const glm::vec3 rest = row.GetTransform().Position();
    row.Init("Plank", {"plank"}, 3);
    const float start = Now();
    row.PushMsg();
    EXPECT_TRUE(row.GetGameObject().ActiveSelf());

    RunTo(start, 0.3f);
    EXPECT_FLOAT_EQ(row.nameMsg->Alpha(), 1.0f);
    // 0.575 s is half of the 1.15 s rise, so half of 280 is expected. One frame moves the row
    // about 4 units, which the tolerance of 5 covers.
    RunTo(start, 0.575f);
    // Linear, to within the frame a tween takes to start.
    EXPECT_NEAR(row.GetTransform().Position().y - rest.y, 140.0f, 5.0f);
    // Inside the fade all four graphics must be partly transparent; one left out of the fade would
    // still be at 1.
    RunTo(start, 0.8f);
    for (float alpha :
         {row.backImg->Alpha(), row.iconItem->Alpha(), row.nameMsg->Alpha(), row.quantityItems->Alpha()}) {
        EXPECT_GT(alpha, 0.05f);
        EXPECT_LT(alpha, 0.95f);
    }
    // This falls between the end of the rise at 1.15 s and the end of the timer at 1.3 s: the row
    // has stopped and is invisible, yet still active and not free.
    RunTo(start, 1.2f);
    EXPECT_NEAR(row.GetTransform().Position().y - rest.y, 280.0f, 0.01f);
    EXPECT_NEAR(row.iconItem->Alpha(), 0.0f, 0.01f);
    EXPECT_FALSE(row.isReady);
    EXPECT_TRUE(row.GetGameObject().ActiveSelf());

    RunTo(start, 1.32f);
    EXPECT_TRUE(row.isReady);
    EXPECT_FALSE(row.GetGameObject().ActiveSelf());
    // Compared exactly, so the row has to return to the very position it had, with no rounding
    // drift.
    EXPECT_EQ(row.GetTransform().Position(), rest);
    for (const glm::vec4& c :
         {row.backImg->Color(), row.iconItem->Color(), row.nameMsg->Color(), row.quantityItems->Color()})
        EXPECT_EQ(c, glm::vec4(1.0f));
}

TEST_F(RowAnimation, AnInfoRowPopsOpenRisesLateAndIsFreeAfter3Seconds) {
    InfoMsg& row = InfoRow(0);
    const glm::vec3 rest = row.GetTransform().Position();
    row.Init("Game Saved", {"ui_saved"});
    const float start = Now();
    row.PushMsg();
    // The width is already zero before the first frame, so the row is never drawn at full size
    // before it pops open.
    EXPECT_EQ(row.GetTransform().LocalScale(), glm::vec3(0.0f, 1.0f, 1.0f));

    float widest = 0.0f;
    // Steps one frame at a time because the overshoot is a brief peak that a single longer run
    // would jump over.
    while (Now() < start + 0.99f) {
        RunFor(kFrame);
        widest = std::max(widest, row.GetTransform().LocalScale().x);
    }
    EXPECT_GT(widest, 1.02f);  // it overshoots as it pops open
    // At 1.2 s the pop is over and neither the rise nor the fade has begun, so everything is at
    // its resting value.
    RunTo(start, 1.2f);
    EXPECT_FLOAT_EQ(row.GetTransform().LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(row.GetTransform().Position().y, rest.y);
    EXPECT_FLOAT_EQ(row.backImg->Alpha(), 1.0f);

    // Half a second into the rise, which starts at 1.25 s, the row is halfway up its 250 units, so
    // the rise lasts one second.
    RunTo(start, 1.75f);
    EXPECT_NEAR(row.GetTransform().Position().y - rest.y, 125.0f, 5.0f);
    EXPECT_GT(row.nameMsg->Alpha(), 0.05f);
    EXPECT_LT(row.nameMsg->Alpha(), 0.95f);
    RunTo(start, 2.3f);
    EXPECT_NEAR(row.GetTransform().Position().y - rest.y, 250.0f, 0.01f);
    EXPECT_NEAR(row.iconItem->Alpha(), 0.0f, 0.01f);

    // 2.95 s and 3.02 s lie on either side of the 3 s timer and so pin down when the row becomes
    // free.
    RunTo(start, 2.95f);
    EXPECT_FALSE(row.isReady);
    RunTo(start, 3.02f);
    EXPECT_TRUE(row.isReady);
    EXPECT_FALSE(row.GetGameObject().ActiveSelf());
    EXPECT_EQ(row.GetTransform().Position(), rest);
    for (const glm::vec4& c : {row.backImg->Color(), row.iconItem->Color(), row.nameMsg->Color()})
        EXPECT_EQ(c, glm::vec4(1.0f));
}

TEST_F(RowAnimation, RowsComeBackToWhereTheyWereMadeCycleAfterCycle) {
    const Tarnwick::Item rope = MakeItem("Rope");
    const glm::vec3 itemRest = ItemRow(0).GetTransform().Position();
    const glm::vec3 infoRest = InfoRow(0).GetTransform().Position();
    for (int cycle = 0; cycle < 3; ++cycle) {
        SCOPED_TRACE(cycle);
        messages->AddMessage(rope, 2);
        messages->AddMessageInfo("LVL UP!", {"ui_lvl_up"});
        // Each cycle outlasts the 3 s of an info row, so row 0 is free again and is reused in the
        // next one.
        RunFor(3.5);
        EXPECT_TRUE(ItemRow(0).isReady);
        EXPECT_TRUE(InfoRow(0).isReady);
        EXPECT_EQ(ItemRow(0).GetTransform().Position(), itemRest);
        EXPECT_EQ(InfoRow(0).GetTransform().Position(), infoRest);
    }
}

TEST_F(RowAnimation, ReleasingARowAgainMidwayStartsItOver) {
    ItemMsg& row = ItemRow(1);
    const glm::vec3 rest = row.GetTransform().Position();
    row.Init("Nail", {"nail"}, 9);
    row.PushMsg();
    // By now the row has risen about 243 of its 280 units. If the second push took this height for
    // the resting place, the last check would fail.
    RunFor(1.0);
    row.PushMsg();
    const float again = Now();
    // This is 2 s after the first push, whose timer would have ended at 1.3 s; the row may be
    // freed only by the second timer.
    RunTo(again, 1.0f);  // past the first timer's end
    EXPECT_FALSE(row.isReady);
    EXPECT_TRUE(row.GetGameObject().ActiveSelf());
    RunTo(again, 1.35f);
    EXPECT_TRUE(row.isReady);
    EXPECT_EQ(row.GetTransform().Position(), rest);
}

}  // namespace
}  // namespace msg_test
