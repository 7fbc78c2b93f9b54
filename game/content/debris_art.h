#pragma once
// Floating debris. Each piece is centred on its origin with its waterline
// near y = 0, so it can bob on the sea as it is.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildDebrisPlank();
std::shared_ptr<eng::Mesh> BuildBarrel();
std::shared_ptr<eng::Mesh> BuildCrate();
std::shared_ptr<eng::Mesh> BuildPlasticBottle();
std::shared_ptr<eng::Mesh> BuildLeaves();
std::shared_ptr<eng::Mesh> BuildSupplyChest();
std::shared_ptr<eng::Mesh> BuildItemBag();

}  // namespace Tarnwick::art
