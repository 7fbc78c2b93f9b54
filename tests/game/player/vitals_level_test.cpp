// Levels from experience, the experience bar and when "LVL UP!" is posted.
#include <limits>
#include <ostream>

#include "game/player/player_level.h"
#include "tests/game/player/vitals_test_support.h"

namespace Tarnwick::vitals_test {
namespace {

// Checks the level formula on its own, then how the vitals use it for the stored experience, the
// label, the bar and the message. LevelForExp and LevelProgress are pure calculations tested with
// a table, while VitalsLevelTest goes through AddExp and SetExpPlayer and reads the results
// without running a frame.
struct LevelCase {
    int exp;
    int level;
    float progress;
};

void PrintTo(const LevelCase& c, std::ostream* os) {
    *os << "exp " << c.exp;
}

class LevelForExpTest : public ::testing::TestWithParam<LevelCase> {};

// Level L starts at 100 * L * L, and progress is the share of the way to the next start. For 250
// the level is 1, running from 100 to 400, so progress is 150 / 300 = 0.5.
TEST_P(LevelForExpTest, LevelStartsAtOneHundredTimesItsSquare) {
    const int level = LevelForExp(GetParam().exp);
    EXPECT_EQ(level, GetParam().level);
    EXPECT_NEAR(LevelProgress(GetParam().exp, level), GetParam().progress, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, LevelForExpTest,
                         ::testing::Values(LevelCase{0, 0, 0.0f}, LevelCase{99, 0, 0.99f},
                                           LevelCase{100, 1, 0.0f}, LevelCase{250, 1, 0.5f},
                                           LevelCase{399, 1, 299.0f / 300.0f}, LevelCase{400, 2, 0.0f},
                                           LevelCase{900, 3, 0.0f}, LevelCase{1599, 3, 699.0f / 700.0f},
                                           LevelCase{-50, 0, -0.5f}));  // a damaged save: no level

TEST(LevelForExpTest, TheTopOfTheIntRangeStaysDefined) {
    const int top = std::numeric_limits<int>::max();
    const int level = LevelForExp(top);
    // Level 4634 starts at 2147395600, but 4635 would start at 2148322500, beyond the int range.
    // Working out that end in int would overflow.
    EXPECT_EQ(level, 4634);
    const float progress = LevelProgress(top, level);
    EXPECT_GE(progress, 0.0f);
    EXPECT_LT(progress, 1.0f);
}

class VitalsLevelTest : public VitalsTest {
protected:
    VitalsLevelTest() { Init(); }
    // Counts all info messages, whatever their text.
    size_t LevelUps() const { return game.infoMsgs.size(); }
};

TEST_F(VitalsLevelTest, ReachingLevelOneIsNotAnnouncedButEveryLaterLevelIs) {
    const struct {
        int add;
        int level;
        const char* shown;
        size_t levelUps;
    } steps[] = {
        {99, 0, "1", 0}, {1, 1, "2", 0}, {299, 1, "2", 0}, {1, 2, "3", 1}, {500, 3, "4", 2}, {0, 3, "4", 2},
    };
    // The additions build up to 99, 100, 399, 400, 900 and 900. The label shows the level plus
    // one, and only 400 and 900 post a message. Adding 0 at the end must not post the last one
    // again.
    for (const auto& s : steps) {
        vitals->AddExp(s.add);
        EXPECT_EQ(vitals->LvlPlayer(), s.level) << "exp " << vitals->ExpPlayer();
        EXPECT_EQ(gui->lvlTxt->GetText(), s.shown) << "exp " << vitals->ExpPlayer();
        EXPECT_EQ(LevelUps(), s.levelUps) << "exp " << vitals->ExpPlayer();
    }
    ASSERT_FALSE(game.infoMsgs.empty());
    EXPECT_EQ(game.infoMsgs[0].first, "LVL UP!");
    EXPECT_EQ(game.infoMsgs[0].second, "LvlUp");
}

TEST_F(VitalsLevelTest, TheBarShowsTheWayThroughTheCurrentLevel) {
    vitals->SetExpPlayer(99);
    EXPECT_NEAR(gui->expSlider->FillAmount(), 0.99f, 1e-6f);
    vitals->SetExpPlayer(100);
    EXPECT_FLOAT_EQ(gui->expSlider->FillAmount(), 0.0f);
    // Level 2 runs from 400 to 900, so 650 is 250 / 500 of the way.
    vitals->SetExpPlayer(650);
    EXPECT_FLOAT_EQ(gui->expSlider->FillAmount(), 0.5f);
}

TEST_F(VitalsLevelTest, JumpingFromLevelZeroStraightToTwoIsAnnounced) {
    vitals->SetExpPlayer(400);
    EXPECT_EQ(vitals->LvlPlayer(), 2);
    // Two levels gained in one step give one message, not one for each level.
    EXPECT_EQ(LevelUps(), 1u);
}

TEST_F(VitalsLevelTest, LoadingALowerExperienceLowersTheLevelQuietly) {
    vitals->SetExpPlayer(1000);
    // Rising to level 3 posts a message of its own, so the count is taken after it.
    const size_t before = LevelUps();
    vitals->SetExpPlayer(150);
    EXPECT_EQ(vitals->LvlPlayer(), 1);
    EXPECT_EQ(gui->lvlTxt->GetText(), "2");
    EXPECT_EQ(LevelUps(), before);
}

TEST_F(VitalsLevelTest, ExperienceSaturatesInsteadOfWrapping) {
    vitals->SetExpPlayer(std::numeric_limits<int>::max() - 5);
    // The sum would pass the maximum by 10, and signed overflow is undefined in C++, so the limit
    // has to be applied before adding or in a wider type.
    vitals->AddExp(15);
    EXPECT_EQ(vitals->ExpPlayer(), std::numeric_limits<int>::max());
    EXPECT_EQ(vitals->LvlPlayer(), 4634);
}

}  // namespace
}  // namespace Tarnwick::vitals_test
