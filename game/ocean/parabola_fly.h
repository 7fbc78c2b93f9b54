#pragma once
// A flight path through a row of points: with 2k + 1 points there are k
// parabolas, through points (0, 1, 2), (2, 3, 4) and so on. Each part takes
// its length over the speed, so the whole path is flown at one pace.
#include <span>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/ocean/parabola_3d.h"

namespace Tarnwick {

class ParabolaFly {
public:
    std::vector<eng::Ref<eng::GameObject>> Points;  // under the root, sorted by name
    std::vector<Parabola3D> parabolas;
    std::vector<float> partDuration;
    float completeDuration = 0.0f;

    // Every object below `root` (not the root itself), sorted by name.
    void SetPoints(const eng::Transform& root);
    int PartCount() const { return static_cast<int>(parabolas.size()); }

    // From the points' current world positions; a speed of 0 or less counts as 1.
    void Prepare(float speed);
    void Prepare(std::span<const glm::vec3> points, float speed);

    // Where the path is `t` seconds in; past the end it carries on along the last part.
    glm::vec3 PositionAt(float t) const;
    int PartAt(float t) const;

private:
    // The part at `t`; `t` becomes the time into that part.
    int Locate(float& t) const;

    std::vector<glm::vec3> m_Positions;  // reused by Prepare
};

}  // namespace Tarnwick
