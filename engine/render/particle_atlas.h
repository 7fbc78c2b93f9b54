#pragma once
// The pictures particles are drawn with, painted by code into one texture of
// 2x2 cells: soft dot, bubble, spark, puff (see ParticleSprite).
#include <memory>

#include "engine/render/texture.h"

namespace eng {

std::shared_ptr<Texture> BuildParticleAtlas(int cellSize = 64);

}  // namespace eng
