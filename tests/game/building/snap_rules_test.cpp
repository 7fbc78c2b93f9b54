// The snap tables, the choice by angle and the free floor grid.
#include <gtest/gtest.h>

#include <limits>

#include "game/building/snap_rules.h"

namespace Tarnwick::snap {
namespace {

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// Each case asks what one nearby piece offers to one kind of target and compares world positions
// in table order, so reordering a snap table fails here even if the set of points is unchanged.
TEST(SnapTables, WhatEachNearbyPieceOffers) {
    const PieceFrame floor{{2.1f, 0.28f, 0.0f}};
    const PieceFrame turned{{0.0f, 0.28f, 0.0f}, Yaw(90.0f)};
    const PieceFrame high{{0.0f, 2.89f, 0.0f}};
    const PieceFrame wall{{1.05f, 0.38f, 0.0f}, Yaw(90.0f)};
    struct Case {
        const char* what;
        Target target;
        BuildingSpace nearby;
        PieceFrame piece;
        std::vector<glm::vec3> points;
    };
    // Tiles are 2.1 wide: a floor at x 2.1 offers neighbours at 4.2 and 0. Walls sit on the edges,
    // 1.05 from the centre and 0.1 up, so 0.28 becomes 0.38. A floor on a wall lies 2.61 above the
    // wall's origin, 0.38 + 2.61 = 2.99. A yaw of 90 degrees carries the +x offset to -z, which is
    // why the turned tile lists -2.1 in z first.
    const Case cases[] = {
        {"floor beside a floor", Target::Floor, BuildingSpace::FLOOR, floor,
         {{4.2f, 0.28f, 0}, {0, 0.28f, 0}, {2.1f, 0.28f, 2.1f}, {2.1f, 0.28f, -2.1f}}},
        {"floor offsets turn with the tile", Target::Floor, BuildingSpace::FLOOR, turned,
         {{0, 0.28f, -2.1f}, {0, 0.28f, 2.1f}, {2.1f, 0.28f, 0}, {-2.1f, 0.28f, 0}}},
        {"a floor above 1.0 offers no floors", Target::Floor, BuildingSpace::FLOOR, high, {}},
        {"but still offers walls", Target::Wall, BuildingSpace::FLOOR, high,
         {{1.05f, 2.99f, 0}, {-1.05f, 2.99f, 0}, {0, 2.99f, 1.05f}, {0, 2.99f, -1.05f}}},
        {"floors on top of a wall", Target::Floor, BuildingSpace::WALL, wall,
         {{1.05f, 2.99f, -1.05f}, {1.05f, 2.99f, 1.05f}}},
        {"fishnets never on walls", Target::Fishnet, BuildingSpace::WALL, wall, {}},
        {"walls ignore a turned tile", Target::Wall, BuildingSpace::FLOOR, turned,
         {{1.05f, 0.38f, 0}, {-1.05f, 0.38f, 0}, {0, 0.38f, 1.05f}, {0, 0.38f, -1.05f}}},
        {"pillars on the corners", Target::Pillar, BuildingSpace::FLOOR, floor,
         {{3.15f, 0.38f, 1.05f}, {3.15f, 0.38f, -1.05f}, {1.05f, 0.38f, 1.05f}, {1.05f, 0.38f, -1.05f}}},
        {"furniture offers nothing", Target::Floor, BuildingSpace::FURNITURE, floor, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Points got = PointsFor(c.target, c.nearby, c.piece);
        // The count is asserted before the loop, which indexes got.points by the expected size.
        ASSERT_EQ(got.count, static_cast<int>(c.points.size()));
        for (size_t i = 0; i < c.points.size(); ++i) ExpectNear(got.points[i].position, c.points[i]);
    }
    // Rotations are the table's, not the tile's.
    const Points walls = PointsFor(Target::Wall, BuildingSpace::FLOOR, floor);
    // The order follows the edges +x, -x, +z, -z. A quaternion and its negation are the same
    // rotation, so the absolute dot product is compared with 1.
    const float yaws[] = {180.0f, 0.0f, 90.0f, -90.0f};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::abs(glm::dot(walls.points[i].rotation, Yaw(yaws[i]))), 1.0f, 1e-5f);
}

TEST(SnapChoice, TheClosestAngleUnderTheLimitWinsAndTiesKeepTheFirst) {
    const eng::Ray ray({0, 0, 0}, {0, 0, 1});
    // The points lie 5 units from the origin in the horizontal plane, and the ray runs along +z,
    // so the argument is the angle to the ray.
    auto at = [](float degrees) {
        return Point{{std::sin(glm::radians(degrees)) * 5.0f, 0.0f, std::cos(glm::radians(degrees)) * 5.0f}};
    };
    const Point points[] = {at(45.0f), at(30.0f), at(-30.0f), at(10.0f)};
    float best = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ChooseBest(ray, std::span(points, 3), kFloorAngleLimit, best), 1);  // 30 beats 45, -30 ties
    EXPECT_NEAR(best, 30.0f, 1e-3f);
    // best still holds 30 from the call before, so the 10 degree point has to beat that as well as
    // the limit. The returned index counts from the start of the span, hence 0.
    EXPECT_EQ(ChooseBest(ray, std::span(points + 3, 1), kFloorAngleLimit, best), 0);
    // Reset, because the smaller angle left by the last call would rule out the 45 degree point
    // whatever the limit.
    best = std::numeric_limits<float>::infinity();
    EXPECT_EQ(ChooseBest(ray, std::span(points, 1), kFloorAngleLimit, best), -1);  // 45 is past 40
    EXPECT_EQ(ChooseBest(ray, std::span(points, 1), kWallAngleLimit, best), 0);
    // A point at the ray's origin has no direction, and it is expected to count as angle 0 rather
    // than give an undefined value.
    EXPECT_EQ(AngleToRay(ray, ray.origin), 0.0f);
}

TEST(FreeGrid, RoundsToTheNearestTileWithHalvesToEven) {
    // 5.25 / 2.1 is 2.5, which goes to the even 2 and gives 4.2; -1.05 / 2.1 is -0.5, which goes
    // to 0. The height is dropped: y comes out as 0 whatever goes in.
    ExpectNear(FreeGridPoint({5.25f, 0.3f, -1.05f}), {4.2f, 0, 0});
    ExpectNear(FreeGridPoint({7.0f, 1.0f, 3.2f}), {6.3f, 0, 4.2f});
    ExpectNear(FreeGridPoint({-3.0f, 0.0f, 1.0f}), {-2.1f, 0, 0});
}

}  // namespace
}  // namespace Tarnwick::snap
