/*
 * Paints four white pictures, shaped by alpha alone, into the quarters of one texture.
 * BuildParticleAtlas calls a picture function for each pixel of its cell. The order of its table
 * must match the cell offsets that ParticleSystem::AppendBillboards picks by sprite.
 */
#include "engine/render/particle_atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/math/perlin_noise.h"

namespace eng {

namespace {

// Eases from 0 at e0 to 1 at e1 with flat ends: a quarter of the way gives about 0.16, halfway
// 0.5. The two edges must differ, as their distance is a divisor.
float Smooth(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

// Colour and alpha of each picture at (x, y) in -1..1 of its cell.
glm::vec4 SoftDot(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    float a = 1.0f - Smooth(0.0f, 1.0f, r);
    return {1.0f, 1.0f, 1.0f, a * a};
}

glm::vec4 Bubble(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    // A rising and a falling ramp multiply into a ring, full between radius 0.82 and 0.86.
    float rim = Smooth(0.62f, 0.82f, r) * (1.0f - Smooth(0.86f, 0.98f, r));
    float fill = 0.18f * (1.0f - Smooth(0.0f, 0.85f, r));
    float hx = x + 0.32f, hy = y - 0.32f;
    float glint = 1.0f - Smooth(0.0f, 0.22f, std::sqrt(hx * hx + hy * hy));
    return {1.0f, 1.0f, 1.0f, std::clamp(rim * 0.9f + fill + glint, 0.0f, 1.0f)};
}

glm::vec4 Spark(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    float core = 1.0f - Smooth(0.0f, 0.35f, r);
    float glow = 1.0f - Smooth(0.0f, 1.0f, r);
    return {1.0f, 1.0f, 1.0f, std::clamp(core + glow * glow * 0.6f, 0.0f, 1.0f)};
}

glm::vec4 Puff(float x, float y) {
    float r = std::sqrt(x * x + y * y);
    float n =
        PerlinNoise(x * 2.3f + 11.0f, y * 2.3f + 5.0f) * 0.6f + PerlinNoise(x * 5.1f + 3.0f, y * 5.1f) * 0.4f;
    // Noise shifts the radius before the fade, which makes the outline ragged: n = 0.7 adds 0.1,
    // so the puff thins out sooner there.
    float a = (1.0f - Smooth(0.25f, 1.0f, r + (n - 0.5f) * 0.5f));
    return {1.0f, 1.0f, 1.0f, std::clamp(a * (0.75f + n * 0.5f), 0.0f, 1.0f)};
}

}  // namespace

std::shared_ptr<Texture> BuildParticleAtlas(int cellSize) {
    cellSize = std::max(cellSize, 4);
    auto tex = std::make_shared<Texture>("ParticleAtlas", cellSize * 2, cellSize * 2, glm::vec4(1, 1, 1, 0));
    tex->SetWrap(TextureWrap::Clamp);
    glm::vec4 (*cells[4])(float, float) = {SoftDot, Bubble, Spark, Puff};
    for (int c = 0; c < 4; ++c) {
        int ox = (c % 2) * cellSize, oy = (c / 2) * cellSize;
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x) {
                // A one-pixel clear border keeps neighbours from bleeding in.
                float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(cellSize) * 2.0f - 1.0f;
                float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(cellSize) * 2.0f - 1.0f;
                // In a 64-pixel cell the outermost pixel centre, 0.984, scales to 1.043, past
                // radius 1 where dot, bubble and spark have alpha 0.
                glm::vec4 v = cells[c](fx * 1.06f, fy * 1.06f);
                tex->SetPixel(ox + x, oy + y, v);
            }
    }
    return tex;
}

}  // namespace eng
