// The flight path: the parabola fit, one part through its three points, a row
// of parts flown at one pace, and the controller that flies it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/world.h"
#include "game/ocean/parabola_controller.h"

namespace Tarnwick {
namespace {

// Each fit is checked by putting its own three x values back in. The last case is the arch with
// its points rotated, since the order of the points must not matter.
TEST(Parabola2D, FitsThroughThreePoints) {
    struct Case {
        const char* name;
        glm::vec2 p1, p2, p3;
    };
    const Case cases[] = {
        {"arch", {0, 0}, {1, 1}, {2, 0}},
        {"hook throw", {0, 0}, {4.0f, 1.1f}, {8.2f, 0.0f}},
        {"bowl", {-1, 3}, {0.5f, -1}, {4, 2}},
        {"points in any order", {2, 0}, {0, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parabola2D p = Parabola2D::Fit(c.p1, c.p2, c.p3);
        for (glm::vec2 q : {c.p1, c.p2, c.p3}) EXPECT_NEAR(p.ValueAt(q.x), q.y, 1e-4f);
        EXPECT_NEAR(p.E.y, p.ValueAt(p.E.x), 1e-5f);
        EXPECT_NEAR(2.0f * p.a * p.E.x + p.b, 0.0f, 1e-4f);  // the vertex is where the slope is flat
    }
    // The arch is y = -x² + 2x: it gives 0, 1 and 0 at x = 0, 1 and 2, with its top at x = -2 / (2
    // · -1) = 1.
    const Parabola2D arch = Parabola2D::Fit({0, 0}, {1, 1}, {2, 0});
    EXPECT_FLOAT_EQ(arch.a, -1.0f);
    EXPECT_FLOAT_EQ(arch.b, 2.0f);
    EXPECT_FLOAT_EQ(arch.c, 0.0f);
    EXPECT_FLOAT_EQ(arch.E.x, 1.0f);
    EXPECT_FLOAT_EQ(arch.E.y, 1.0f);
}

// Points sharing an x make the fit divide by zero, and points in a line give a zero square term,
// which breaks the vertex formula. Which values come back is left open; they just must not be
// infinite or NaN, which would spread into positions.
TEST(Parabola2D, SharedOrLinedUpPointsGiveFiniteValues) {
    for (const Parabola2D& p :
         {Parabola2D::Fit({0, 0}, {0, 1}, {0, 0}), Parabola2D::Fit({0, 0}, {1, 0}, {2, 0}),
          Parabola2D::Fit({1, 1}, {1, 1}, {3, 2})}) {
        EXPECT_TRUE(std::isfinite(p.a) && std::isfinite(p.b) && std::isfinite(p.c));
        EXPECT_TRUE(std::isfinite(p.E.x) && std::isfinite(p.E.y));
    }
}

// The part is addressed by length, from 0 at the first point to Length at the last.
TEST(Parabola3D, StartsAtAPassesThroughBAndEndsAtC) {
    struct Case {
        const char* name;
        glm::vec3 A, B, C;
    };
    const Case cases[] = {
        {"level throw ahead", {0, 1.5f, 0}, {0, 1.75f, 4.025f}, {0, 0, 8.05f}},
        {"sideways and down", {1, 2, 1}, {-2, 2.1f, 3}, {-5, 0, 5}},
        {"control below the line", {0, 0, 0}, {3, -1, 0}, {6, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Parabola3D part;
        part.Set(c.A, c.B, c.C);
        EXPECT_FALSE(part.tooClose);
        // Length is the sum of the two straight legs, not the arc's true length. In the last case
        // it is 2 · √10, about 6.32.
        EXPECT_NEAR(part.Length, glm::length(c.B - c.A) + glm::length(c.C - c.B), 1e-5f);
        EXPECT_LT(glm::length(part.GetPositionAtLength(0.0f) - c.A), 1e-4f);
        EXPECT_LT(glm::length(part.GetPositionAtLength(part.Length) - c.C), 1e-4f);
        // B lies above the line A-C where the closest point V divides it.
        const glm::vec3 line = c.C - c.A;
        // Projects the middle point onto the line between the ends, as a share of that line. The
        // level throw gives 32.03 / 67.05, about 0.478, so the middle point is not met at exactly
        // half the length.
        const float along = glm::dot(c.B - c.A, line) / glm::dot(line, line);
        EXPECT_LT(glm::length(part.GetPositionAtLength(along * part.Length) - c.B), 1e-3f);
    }
}

// With the points nearly above one another there is no usable ground direction, so the part
// changes height alone and keeps the first point's x and z. Even at full length it does not reach
// x = 4.
TEST(Parabola3D, PointsAboveOneAnotherLiftStraightUp) {
    Parabola3D part;
    part.Set({1, 0, 1}, {1.05f, 3, 1}, {4, 2, 1});  // A and B are 0.05 apart across the ground
    ASSERT_TRUE(part.tooClose);
    EXPECT_EQ(part.h, glm::vec3(0, 1, 0));
    for (float l : {0.0f, 0.3f * part.Length, part.Length}) {
        const glm::vec3 p = part.GetPositionAtLength(l);
        EXPECT_FLOAT_EQ(p.x, 1.0f);
        EXPECT_FLOAT_EQ(p.z, 1.0f);
    }
    EXPECT_NEAR(part.GetPositionAtLength(0.0f).y, 0.0f, 1e-5f);
}

// The middle point is the midpoint of the other two, so there is no sideways offset to normalise.
// The result must be exactly zero, as dividing by that zero length would give NaN.
TEST(Parabola3D, ControlPointOnTheLineGivesAStraightPart) {
    Parabola3D part;
    part.Set({0, 0, 0}, {0, 1, 1}, {0, 2, 2});
    EXPECT_EQ(part.h, glm::vec3(0.0f));
    const glm::vec3 mid = part.GetPositionAtLength(0.5f * part.Length);
    EXPECT_LT(glm::length(mid - glm::vec3(0, 1, 1)), 1e-5f);
}

// Five points make two parts that share the middle point: 0-1-2 and 2-3-4. Their lengths are 2 ·
// √8 and 2 · √5, so at speed 2 they last about 2.83 s and 2.24 s. Equal times per part would make
// the pace jump at the joint.
TEST(ParabolaFly, PartsOfARowShareOnePace) {
    ParabolaFly fly;
    const std::vector<glm::vec3> points = {{0, 0, 0}, {0, 2, 2}, {0, 0, 4}, {0, 1, 6}, {0, 0, 8}};
    fly.Prepare(points, 2.0f);
    ASSERT_EQ(fly.PartCount(), 2);
    EXPECT_NEAR(fly.partDuration[0], fly.parabolas[0].Length / 2.0f, 1e-6f);
    EXPECT_NEAR(fly.completeDuration, fly.partDuration[0] + fly.partDuration[1], 1e-6f);
    EXPECT_EQ(fly.PartAt(0.0f), 0);
    // The small step past the joint avoids asking which part owns the exact boundary.
    EXPECT_EQ(fly.PartAt(fly.partDuration[0] + 0.01f), 1);
    EXPECT_EQ(fly.PartAt(fly.completeDuration + 5.0f), 1);  // never past the last part
    // The joint must give the shared point whichever of the two parts answers for that moment.
    EXPECT_LT(glm::length(fly.PositionAt(fly.partDuration[0]) - points[2]), 1e-4f);
    EXPECT_LT(glm::length(fly.PositionAt(fly.completeDuration) - points[4]), 1e-4f);
    EXPECT_GT(fly.PositionAt(fly.completeDuration + 0.1f).z, 8.0f);  // carries on past the end

    // The same object is prepared again, so values from the run before must be replaced. A zero
    // speed used as it is would divide the length by zero.
    fly.Prepare(points, 0.0f);  // no speed counts as 1
    EXPECT_NEAR(fly.partDuration[0], fly.parabolas[0].Length, 1e-6f);
    // Two points are too few for a part. The two parts from before must be gone and the duration
    // back at zero.
    fly.Prepare(std::vector<glm::vec3>{{0, 0, 0}, {1, 1, 1}}, 1.0f);
    EXPECT_EQ(fly.PartCount(), 0);
    EXPECT_EQ(fly.completeDuration, 0.0f);
}

class ParabolaControllerTest : public ::testing::Test {
protected:
    ParabolaControllerTest() {
        // Awakening waits until the constructor ends, so the controller finds its root, named
        // points and listener in place.
        eng::World::DeferAwakeScope defer(world);
        root = world.CreateObject("root");
        // Added out of order: the path sorts them by name.
        for (const char* name : {"P2", "P0", "P1"})
            points.push_back(world.CreateObject(name, &root->GetTransform()));
        // The vector keeps the order of creation: points[0] is P2, the end, points[1] is P0, the
        // start, and points[2] is P1, the middle.
        points[0]->GetTransform().SetPosition({0, 0, 4});
        points[1]->GetTransform().SetPosition({0, 0, 0});
        points[2]->GetTransform().SetPosition({0, 2, 2});
        flyer = world.CreateObject("flyer")->AddComponent<ParabolaController>();
        flyer->ParabolaRoot = root;
        flyer->onThrowHook.Add({this, &ParabolaControllerTest::OnEnd});
    }
    void OnEnd(bool flying) { ends.push_back(flying); }

    eng::World world;
    eng::GameObject* root = nullptr;
    std::vector<eng::GameObject*> points;
    ParabolaController* flyer = nullptr;
    std::vector<bool> ends;
};

TEST_F(ParabolaControllerTest, FliesThePathOnceAndReportsTheEnd) {
    flyer->Speed = 2.0f;
    // A frame without FollowParabola shows that the controller sorts its path but stays idle when
    // Autostart is off.
    world.Tick(0.02);
    EXPECT_EQ(flyer->getPoint(0), &points[1]->GetTransform());
    EXPECT_EQ(flyer->getPoint(2), &points[0]->GetTransform());
    EXPECT_EQ(flyer->getPoint(3), nullptr);
    EXPECT_FALSE(flyer->Animation);
    EXPECT_EQ(flyer->animationTime, ParabolaController::kIdleTime);

    flyer->FollowParabola();
    const float duration = flyer->parabolaFly.completeDuration;
    // Both legs are √(2² + 2²) = √8 long, so the flight takes 5.657 / 2, about 2.83 s.
    EXPECT_NEAR(duration, (2.0f * std::sqrt(8.0f)) / 2.0f, 1e-5f);
    float highest = 0.0f;
    int frames = 0;
    // The cap of 1000 frames, 20 s of world time, ends the loop if the flight does not.
    while (flyer->Animation && frames < 1000) {
        world.Tick(0.02);
        highest = std::max(highest, flyer->GetTransform().Position().y);
        ++frames;
    }
    // The flight ends on the first frame whose time reaches the duration: 2.828 / 0.02 is 141.4,
    // so frame 142.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(duration / 0.02f)));
    EXPECT_EQ(ends, std::vector<bool>{false});
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    // The last frame may stop off the end point by up to one frame of travel, 2 · 0.02 = 0.04.
    EXPECT_NEAR(flyer->GetTransform().Position().z, 4.0f, 2.0f * 0.02f + 1e-3f);
    EXPECT_EQ(flyer->animationTime, ParabolaController::kIdleTime);
    // The end must be reported once, not again on later idle frames.
    world.Tick(0.02);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(ParabolaControllerTest, FlightEndingExactlyOnAFrameStillEnds) {
    // A path of length 2 at speed 1 lasts 2 s: sixteen frames of 1/8 s add up exactly.
    points[0]->GetTransform().SetPosition({0, 0, 2});
    points[2]->GetTransform().SetPosition({0, 0, 1});
    flyer->Speed = 1.0f;
    flyer->FollowParabola();
    // Exact equality matters here: the sixteenth frame tests whether reaching the duration counts
    // as the end, and a strict comparison would need a seventeenth.
    ASSERT_EQ(flyer->parabolaFly.completeDuration, 2.0f);
    for (int i = 0; i < 16; ++i) world.Tick(0.125);
    EXPECT_FALSE(flyer->Animation);
    EXPECT_EQ(ends, std::vector<bool>{false});
}

TEST_F(ParabolaControllerTest, AutostartFliesFromStart) {
    // Set before the first frame, since the controller's start reads it. The same frame already
    // moves the flyer off z = 0.
    flyer->Autostart = true;
    world.Tick(0.02);
    EXPECT_TRUE(flyer->Animation);
    EXPECT_GT(flyer->GetTransform().Position().z, 0.0f);
}

}  // namespace
}  // namespace Tarnwick
