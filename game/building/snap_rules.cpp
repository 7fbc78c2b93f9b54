/*
 * Turns a placed piece into candidate positions and rotations for a new one, and picks among
 * candidates by their angle to a ray. PointsFor builds the list, ChooseBest scores it through
 * AngleToRay, and FreeGridPoint is the separate path that needs no neighbour. The functions keep
 * no state between calls; the running best angle belongs to the caller.
 */
#include "game/building/snap_rules.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

namespace Tarnwick::snap {

namespace {

constexpr float kHalf = kGridPitch * 0.5f;
constexpr float kWallRise = 0.1f;         // a wall stands on a floor's walking surface
constexpr float kUpperFloorRise = 2.61f;  // a floor on top of a wall

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 1.0f, 0.0f));
}

// The array in Points holds four entries and no branch of PointsFor adds more. A rule with a fifth
// point needs a larger array first.
void Add(Points& out, const glm::vec3& position, float yaw) {
    out.points[static_cast<size_t>(out.count++)] = {position, Yaw(yaw)};
}

// Offsets in the piece's own frame, rotated and scaled with it.
glm::vec3 Local(const PieceFrame& piece, const glm::vec3& offset) {
    // Scale comes first, then rotation, then position. With unit scale and a yaw of 90 degrees,
    // the offset {2.1, 0, 0} lands 2.1 along -Z from the piece.
    return piece.position + piece.rotation * (piece.scale * offset);
}

}  // namespace

Points PointsFor(Target target, BuildingSpace nearby, const PieceFrame& piece) {
    Points out;
    switch (target) {
        case Target::Floor:
        case Target::Fishnet:
            if (nearby == BuildingSpace::FLOOR && piece.position.y <= kFloorSnapHeightLimit) {
                Add(out, Local(piece, {kGridPitch, 0, 0}), 90.0f);
                Add(out, Local(piece, {-kGridPitch, 0, 0}), 90.0f);
                Add(out, Local(piece, {0, 0, kGridPitch}), 180.0f);
                Add(out, Local(piece, {0, 0, -kGridPitch}), 180.0f);
            } else if (nearby == BuildingSpace::WALL && target == Target::Floor) {
                // Half a pitch to either side of the wall puts one edge of the new floor above it.
                // A fishnet gets no points from a wall.
                Add(out, Local(piece, {kHalf, kUpperFloorRise, 0}), 90.0f);
                Add(out, Local(piece, {-kHalf, kUpperFloorRise, 0}), -180.0f);
            }
            break;
        case Target::Wall:
            // World axes: the edges of the tile, whatever way the tile was turned.
            if (nearby == BuildingSpace::FLOOR) {
                Add(out, piece.position + glm::vec3(kHalf, kWallRise, 0), 180.0f);
                Add(out, piece.position + glm::vec3(-kHalf, kWallRise, 0), 0.0f);
                Add(out, piece.position + glm::vec3(0, kWallRise, kHalf), 90.0f);
                Add(out, piece.position + glm::vec3(0, kWallRise, -kHalf), -90.0f);
            }
            break;
        case Target::Pillar:
            if (nearby == BuildingSpace::FLOOR) {
                for (float x : {kHalf, -kHalf})
                    for (float z : {kHalf, -kHalf}) Add(out, piece.position + glm::vec3(x, kWallRise, z), 0.0f);
            }
            break;
    }
    return out;
}

float AngleToRay(const eng::Ray& ray, const glm::vec3& point) {
    const glm::vec3 to = point - ray.origin;
    const double lengths = static_cast<double>(glm::length(ray.direction)) * glm::length(to);
    // Avoids a division by zero. The 0 also means that such a point counts as dead ahead in
    // ChooseBest.
    if (lengths < 1e-15) return 0.0f;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double c = std::clamp(static_cast<double>(glm::dot(ray.direction, to)) / lengths, -1.0, 1.0);
    return static_cast<float>(std::acos(c) * 57.29577951308232);
}

int ChooseBest(const eng::Ray& ray, std::span<const Point> points, float limit, float& bestAngle) {
    int best = -1;
    for (size_t i = 0; i < points.size(); ++i) {
        const float angle = AngleToRay(ray, points[i].position);
        // bestAngle carries over between calls, so several pieces can compete in turn, and -1 then
        // means that this list held nothing better. Starting at 40, the angles 30, 12, 12 give
        // index 1.
        if (angle < bestAngle && angle < limit) {
            bestAngle = angle;
            best = static_cast<int>(i);
        }
    }
    return best;
}

glm::vec3 FreeGridPoint(const glm::vec3& hit) {
    // In double, so 5.25 / 2.1 is the 2.5 it should be and goes to 2, not 3.
    constexpr double kPitch = 2.1;
    // nearbyint follows the current rounding mode, which by default sends halves to even. A hit at
    // 3.0 gives 1.43, so 2.1; one at -3.3 gives -1.57, so -4.2.
    const auto snap = [](float v) { return static_cast<float>(kPitch * std::nearbyint(v / kPitch)); };
    return {snap(hit.x), 0.0f, snap(hit.z)};
}

}  // namespace Tarnwick::snap
