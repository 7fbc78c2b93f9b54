#pragma once
// The shark: about 3.5 m long, nose toward +Z, back up, centred on its body.
#include <memory>

#include "engine/render/mesh.h"

namespace eng {
class MeshBuilder;
}

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildShark();
// The pectoral fins, eyes, gills and mouth, shared by the whole shark and its front part.
void AddSharkHead(eng::MeshBuilder& b);

}  // namespace Tarnwick::art
