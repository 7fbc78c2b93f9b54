#pragma once
// Small textures painted by code.
#include <memory>

#include "engine/render/texture.h"

namespace Tarnwick::art {

// Twisted strands along u (one twist per repeat), light and dark fibres; for
// the hook's rope, which scrolls its offset along the line.
std::shared_ptr<eng::Texture> BuildRopeTexture();

}  // namespace Tarnwick::art
