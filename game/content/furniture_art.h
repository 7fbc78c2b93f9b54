#pragma once
// Furniture and the productive pieces (fishnet, garden bed), standing on the
// floor at y = 0, front toward +Z. The fishnet has a floor tile's footprint.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildStorageChest();
std::shared_ptr<eng::Mesh> BuildBed();
std::shared_ptr<eng::Mesh> BuildTable();
std::shared_ptr<eng::Mesh> BuildChair();
std::shared_ptr<eng::Mesh> BuildFishnet();
std::shared_ptr<eng::Mesh> BuildGardenBed();
std::shared_ptr<eng::Mesh> BuildBoat();
std::shared_ptr<eng::Mesh> BuildBoatMotor();

}  // namespace Tarnwick::art
