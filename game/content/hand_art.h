#pragma once
// The first-person arms in parts that the hands' clips move: forearms from
// the elbow (their origin) to the wrist, and hands from the wrist. View
// space: +Z ahead, +Y up; the right hand shows on the right at +X. Also the
// machete, held like the other tools with its grip at the origin and the
// blade up +Y.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

inline constexpr glm::vec3 kElbowR{0.34f, -0.46f, 0.12f};
inline constexpr glm::vec3 kWristR{0.21f, -0.2f, 0.5f};

// The left side mirrors the right across x = 0.
inline glm::vec3 MirrorX(glm::vec3 v) {
    return {-v.x, v.y, v.z};
}

std::shared_ptr<eng::Mesh> BuildForearmR();
std::shared_ptr<eng::Mesh> BuildForearmL();
std::shared_ptr<eng::Mesh> BuildHandR();
std::shared_ptr<eng::Mesh> BuildHandL();
std::shared_ptr<eng::Mesh> BuildToolMachete();

}  // namespace Tarnwick::art
