#pragma once
// The shark: about 3.5 m long, nose toward +Z, back up, centred on its body.
#include <memory>

#include "engine/render/mesh.h"

namespace eng::art {

std::shared_ptr<Mesh> BuildShark();

}  // namespace eng::art
