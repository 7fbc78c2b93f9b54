#pragma once
// Furniture and the productive pieces (fishnet, garden bed), standing on the
// floor at y = 0, front toward +Z. The fishnet has a floor tile's footprint.
#include <memory>

#include "engine/render/mesh.h"

namespace eng::art {

std::shared_ptr<Mesh> BuildStorageChest();
std::shared_ptr<Mesh> BuildBed();
std::shared_ptr<Mesh> BuildTable();
std::shared_ptr<Mesh> BuildChair();
std::shared_ptr<Mesh> BuildFishnet();
std::shared_ptr<Mesh> BuildGardenBed();
std::shared_ptr<Mesh> BuildBoat();

}  // namespace eng::art
