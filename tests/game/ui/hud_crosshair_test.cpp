// The crosshair widens while the player moves and narrows when still.
#include <glm/vec3.hpp>

#include "engine/ui/rect_transform.h"
#include "game/ui/crosshair_player.h"
#include "tests/game/ui/hud_test_support.h"

namespace Tarnwick::hud_test {
namespace {

// Drives the crosshair with a made-up player velocity and reads back the size of its back image.
// The velocity link is bound before the first frame and returns the member below, so a test only
// assigns velocity and lets frames run. The crosshair compares the squared speed with a threshold,
// sets isChange, and blends its size between minSize and maxSize over timeLerp.
class HudCrosshairTest : public HudTest {
protected:
    HudCrosshairTest() {
        hud.crosshair->playerVelocity = {this, &HudCrosshairTest::Velocity};
        Frame();
    }
    glm::vec3 Velocity() { return velocity; }
    glm::vec2 Size() const { return hud.crosshair->crosshairBack->SizeDelta(); }

    glm::vec3 velocity{0.0f};
};

TEST_F(HudCrosshairTest, WidensWhileMovingAndNarrowsWhenStill) {
    const CrosshairPlayer& c = *hud.crosshair;
    EXPECT_EQ(Size(), c.minSize);
    velocity = {0.5f, 0.0f, 0.0f};  // 0.25 squared
    // The extra 0.05 s, about three frames, carries the blend past its end so the size can be
    // compared exactly.
    Seconds(c.timeLerp + 0.05);
    EXPECT_TRUE(c.isChange);
    EXPECT_EQ(Size(), c.maxSize);

    velocity = {0.0f, 0.0f, 0.0f};
    // One frame is enough to clear the flag, but the size still needs the whole blend to get back.
    Frame();
    EXPECT_FALSE(c.isChange);
    Seconds(c.timeLerp + 0.05);
    EXPECT_EQ(Size(), c.minSize);
}

TEST_F(HudCrosshairTest, ASquaredSpeedJustUnderTheThresholdCountsAsStill) {
    velocity = {0.0f, 0.0f, 0.0f};
    velocity.x = 0.4472136f;  // squared just under 0.2
    Seconds(0.5);
    EXPECT_FALSE(hud.crosshair->isChange);
    EXPECT_EQ(Size(), hud.crosshair->minSize);
}

TEST_F(HudCrosshairTest, StoppingHalfWayNarrowsFromWhereItGot) {
    const CrosshairPlayer& c = *hud.crosshair;
    velocity = {0.0f, -3.0f, 0.0f};  // falling counts as moving
    Seconds(c.timeLerp / 2.0);
    const float half = Size().x;
    EXPECT_GT(half, c.minSize.x);
    EXPECT_LT(half, c.maxSize.x);
    velocity = glm::vec3(0.0f);
    Seconds(c.timeLerp + 0.1);
    EXPECT_EQ(Size(), c.minSize);
}

}  // namespace
}  // namespace Tarnwick::hud_test
