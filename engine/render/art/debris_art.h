#pragma once
// Floating debris. Each piece is centred on its origin with its waterline
// near y = 0, so it can bob on the sea as it is.
#include <memory>

#include "engine/render/mesh.h"

namespace eng::art {

std::shared_ptr<Mesh> BuildDebrisPlank();
std::shared_ptr<Mesh> BuildBarrel();
std::shared_ptr<Mesh> BuildCrate();
std::shared_ptr<Mesh> BuildPlasticBottle();
std::shared_ptr<Mesh> BuildLeaves();
std::shared_ptr<Mesh> BuildSupplyChest();
std::shared_ptr<Mesh> BuildItemBag();

}  // namespace eng::art
