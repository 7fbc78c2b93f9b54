#pragma once
// The hook and the tools held in first person. Held tools have their grip at
// the origin with the handle along +Y and the working end toward +Y and +Z;
// guns and the bow point along +Z. The arms are in camera space (+Z ahead).
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildHookHead();  // the thrown grappling hook, flying toward +Z
std::shared_ptr<eng::Mesh> BuildToolHook();
std::shared_ptr<eng::Mesh> BuildToolHammer();
std::shared_ptr<eng::Mesh> BuildToolSpear();
std::shared_ptr<eng::Mesh> BuildToolBow();
std::shared_ptr<eng::Mesh> BuildToolAxe();
std::shared_ptr<eng::Mesh> BuildToolGun();
std::shared_ptr<eng::Mesh> BuildArrow();
std::shared_ptr<eng::Mesh> BuildArms();

}  // namespace Tarnwick::art
