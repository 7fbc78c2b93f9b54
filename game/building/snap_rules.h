#pragma once
// Where build mode may put a piece next to the pieces already placed. Snap
// points are not stored: each frame they come from a nearby piece's kind and
// transform by the tables below (floor pitch 2.1; a wall stands on a tile's
// edge, 1.05 from its centre; a pillar on its corner), and the one that lines
// up best with the centre of the view wins.
#include <array>
#include <span>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/math/ray.h"
#include "game/core/config/enums.h"

namespace Tarnwick::snap {

inline constexpr float kGridPitch = 2.1f;
inline constexpr float kFloorSnapHeightLimit = 1.0f;  // higher floors offer no floor points
inline constexpr float kFloorAngleLimit = 40.0f;      // degrees, floors, fishnets and pillars
inline constexpr float kWallAngleLimit = 100.0f;

// What is being placed.
enum class Target { Floor, Fishnet, Wall, Pillar };

struct Point {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

struct Points {
    std::array<Point, 4> points{};
    int count = 0;
    std::span<const Point> View() const { return {points.data(), static_cast<size_t>(count)}; }
};

struct PieceFrame {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// The points a nearby piece of kind `nearby` offers to `target`, in table order.
Points PointsFor(Target target, BuildingSpace nearby, const PieceFrame& piece);

// Degrees between the ray's direction and the way from its origin to `point`
// (0 when either is too short to tell).
float AngleToRay(const eng::Ray& ray, const glm::vec3& point);

// The snap search: keeps the point with the smallest angle below `limit` and
// below `bestAngle` (updated); ties keep the earlier point. -1 when none.
int ChooseBest(const eng::Ray& ray, std::span<const Point> points, float limit, float& bestAngle);

// The free floor grid under a hit point: x and z to the nearest multiple of
// the pitch (halves to the even multiple), y 0.
glm::vec3 FreeGridPoint(const glm::vec3& hit);

}  // namespace Tarnwick::snap
