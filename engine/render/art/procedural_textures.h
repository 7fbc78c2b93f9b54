#pragma once
// Small textures painted by code.
#include <memory>

#include "engine/render/texture.h"

namespace eng::art {

// Twisted strands along u (one twist per repeat), light and dark fibres; for
// the hook's rope, which scrolls its offset along the line.
std::shared_ptr<Texture> BuildRopeTexture();

}  // namespace eng::art
