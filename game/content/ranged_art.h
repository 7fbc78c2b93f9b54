#pragma once
// The pistol and what a shot leaves: its magazine, a round, a spent case,
// the muzzle flash star and a tracer streak. Pointing along +Z with the grip
// at the origin, like the other held tools.
#include <memory>

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

// Points on the pistol model the view model hangs parts on.
inline constexpr glm::vec3 kPistolMuzzle{0.0f, 0.105f, 0.27f};
inline constexpr glm::vec3 kPistolEjectionPort{0.03f, 0.125f, 0.09f};
inline constexpr glm::vec3 kPistolMagazineWell{0.0f, -0.02f, 0.0f};
// The round window on the slide's left flank: slot i at kPistolRoundWindow + i * kPistolRoundStep.
inline constexpr glm::vec3 kPistolRoundWindow{-0.029f, 0.118f, 0.01f};
inline constexpr glm::vec3 kPistolRoundStep{0.0f, 0.0f, 0.026f};
inline constexpr int kPistolRoundSlots = 8;

std::shared_ptr<eng::Mesh> BuildPistol();
std::shared_ptr<eng::Mesh> BuildPistolSlide();  // moves back at each shot
std::shared_ptr<eng::Mesh> BuildMagazine();
std::shared_ptr<eng::Mesh> BuildRound();   // a cartridge lying along +Z
std::shared_ptr<eng::Mesh> BuildCasing();  // a spent case
std::shared_ptr<eng::Mesh> BuildMuzzleFlash();
std::shared_ptr<eng::Mesh> BuildTracer();  // a streak 1 m long along +Z

}  // namespace Tarnwick::art
