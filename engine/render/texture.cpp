/*
 * Keeps an RGBA8 image in CPU memory under an id of its own. The constructor draws the id from a
 * shared pool and the destructor files it there again, to be collected through TakeReleasedIds.
 * Pixel writes leave the version alone, so a batch of edits needs one MarkChanged at its end.
 */
#include "engine/render/texture.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/render/resource_id_pool.h"

namespace eng {

namespace {
// Never destroyed: textures held by other statics may die after it would.
ResourceIdPool& Ids() {
    static auto* pool = new ResourceIdPool();
    return *pool;
}
uint8_t ToByte(float v) {
    // Clamping first keeps the cast in range; 0.5 scales to 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Sizes below 1 become 1, so the wrap in Sample never takes a remainder by zero.
Texture::Texture(std::string name, int width, int height, const glm::vec4& fill)
    : m_Name(std::move(name)),
      m_Width(std::max(width, 1)),
      m_Height(std::max(height, 1)),
      m_Id(Ids().Next()) {
    m_Pixels.resize(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height) * 4);
    const uint8_t px[4] = {ToByte(fill.r), ToByte(fill.g), ToByte(fill.b), ToByte(fill.a)};
    for (size_t i = 0; i < m_Pixels.size(); i += 4)
        std::copy(px, px + 4, m_Pixels.begin() + static_cast<long>(i));
}

Texture::~Texture() {
    Ids().Release(m_Id);
}

void Texture::TakeReleasedIds(std::vector<uint64_t>& out) {
    Ids().TakeReleased(out);
}

void Texture::SetPixel(int x, int y, const glm::vec4& c) {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return;
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
    m_Pixels[i] = ToByte(c.r);
    m_Pixels[i + 1] = ToByte(c.g);
    m_Pixels[i + 2] = ToByte(c.b);
    m_Pixels[i + 3] = ToByte(c.a);
}

glm::vec4 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_Width || y >= m_Height) return glm::vec4(0.0f);
    size_t i = (static_cast<size_t>(y) * static_cast<size_t>(m_Width) + static_cast<size_t>(x)) * 4;
    return glm::vec4(m_Pixels[i], m_Pixels[i + 1], m_Pixels[i + 2], m_Pixels[i + 3]) / 255.0f;
}

glm::vec4 Texture::Sample(float u, float v) const {
    // Casting NaN or infinity to an integer is undefined, so such coordinates read the corner
    // texel.
    if (!std::isfinite(u) || !std::isfinite(v)) return GetPixel(0, 0);
    // Texel centres lie at half steps: with width 4, u = 0.125 gives x = 0, purely texel 0, while
    // u = 0 gives -0.5, an even mix of texels 3 and 0.
    float x = u * static_cast<float>(m_Width) - 0.5f;
    float y = v * static_cast<float>(m_Height) - 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    float tx = x - fx, ty = y - fy;
    auto wrap = [](long i, int n) {
        // The remainder keeps the sign of i: -1 % 4 is -1, and adding 4 makes it 3.
        long m = i % n;
        return static_cast<int>(m < 0 ? m + n : m);
    };
    long ix = static_cast<long>(fx), iy = static_cast<long>(fy);
    int x0 = wrap(ix, m_Width), x1 = wrap(ix + 1, m_Width);
    int y0 = wrap(iy, m_Height), y1 = wrap(iy + 1, m_Height);
    glm::vec4 a = glm::mix(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    glm::vec4 b = glm::mix(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return glm::mix(a, b, ty);
}

}  // namespace eng
