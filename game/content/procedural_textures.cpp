#include "game/content/procedural_textures.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "game/content/art_palette.h"

namespace Tarnwick::art {

using namespace eng;

std::shared_ptr<Texture> BuildRopeTexture() {
    const int w = 64, h = 16;
    auto tex = std::make_shared<Texture>("Rope", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float u = (static_cast<float>(x) + 0.5f) / w;
            float v = (static_cast<float>(y) + 0.5f) / h;
            // Three strands wind diagonally; each is bright in its middle.
            float s = std::fmod(u * 3.0f + v * 1.0f, 1.0f);
            float strand = std::sin(s * 3.14159265f);
            float fibre = 0.9f + 0.1f * std::sin((u * 40.0f + v * 13.0f) * 6.2831853f);
            // Darker toward the edges of the line, so it looks round.
            float round = 0.65f + 0.35f * std::sin(v * 3.14159265f);
            glm::vec3 c =
                glm::mix(glm::vec3(palette::kRopeDark), glm::vec3(palette::kRope), strand) * fibre * round;
            tex->SetPixel(x, y, glm::vec4(c, 1.0f));
        }
    return tex;
}

}  // namespace Tarnwick::art
