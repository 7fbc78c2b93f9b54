#pragma once
// The hook and the tools held in first person. Held tools have their grip at
// the origin with the handle along +Y and the working end toward +Y and +Z;
// guns and the bow point along +Z. The arms are in camera space (+Z ahead).
#include <memory>

#include "engine/render/mesh.h"

namespace eng::art {

std::shared_ptr<Mesh> BuildHookHead();  // the thrown grappling hook, flying toward +Z
std::shared_ptr<Mesh> BuildToolHook();
std::shared_ptr<Mesh> BuildToolHammer();
std::shared_ptr<Mesh> BuildToolSpear();
std::shared_ptr<Mesh> BuildToolBow();
std::shared_ptr<Mesh> BuildToolAxe();
std::shared_ptr<Mesh> BuildToolGun();
std::shared_ptr<Mesh> BuildArrow();
std::shared_ptr<Mesh> BuildArms();

}  // namespace eng::art
