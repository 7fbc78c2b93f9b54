#pragma once
// The shark: about 3.5 m long, nose toward +Z, back up, centred on its body.
#include <memory>

#include "engine/render/mesh.h"

namespace Tarnwick::art {

std::shared_ptr<eng::Mesh> BuildShark();

}  // namespace Tarnwick::art
