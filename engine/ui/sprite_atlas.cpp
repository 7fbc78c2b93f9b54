/*
 * Gives each requested name a cell in one shared, growing texture and paints it on demand. Acquire
 * takes the next free index, makes sure the texture has that row, records the name and paints;
 * UVRect turns the index into texture coordinates. A name keeps its cell for the atlas's lifetime,
 * and a later Define repaints it in place. Growing swaps in a taller texture, which changes the v
 * coordinates of every cell, so texture and coordinates read before an Acquire that adds a cell
 * may be out of date after it.
 */
#include "engine/ui/sprite_atlas.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include <glm/vec3.hpp>

#include "engine/render/art/procedural_art.h"
#include "engine/render/texture.h"
#include "engine/ui/font.h"
#include "engine/ui/text_layout.h"

namespace eng {

namespace {

// Four rows of 16 columns hold 64 cells, the white one included. Doubling goes 4, 8, 16, 32 and so
// lands exactly on kMaxRows, 512 cells.
constexpr int kInitialRows = 4;
constexpr float kInset = 0.5f;  // texels kept off the cell's edge when sampling

// FNV-1a: a stable colour and shape per name across runs.
uint32_t NameHash(std::string_view name) {
    uint32_t h = 2166136261u;
    // The cast keeps bytes above 127 from being sign-extended, which would make the hash depend on
    // whether char is signed.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// HSV to RGB, with hue in 0..1 split into six sectors. For hue 0.5, saturation 0.55 and value 0.8,
// h is 3 and both c and x are 0.44; adding 0.36 to each channel gives (0.36, 0.8, 0.8).
glm::vec4 HueColor(float hue, float saturation, float value) {
    const float h = hue * 6.0f;
    const float c = value * saturation;
    const float x = c * (1.0f - std::abs(std::fmod(h, 2.0f) - 1.0f));
    glm::vec3 rgb(0.0f);
    if (h < 1)
        rgb = {c, x, 0.0f};
    else if (h < 2)
        rgb = {x, c, 0.0f};
    else if (h < 3)
        rgb = {0.0f, c, x};
    else if (h < 4)
        rgb = {0.0f, x, c};
    else if (h < 5)
        rgb = {x, 0.0f, c};
    else
        rgb = {c, 0.0f, x};
    return glm::vec4(rgb + (value - c), 1.0f);
}

}  // namespace

SpriteAtlas& SpriteAtlas::Shared() {
    // Never destroyed: its textures must not outlive the renderer's bookkeeping at exit.
    static SpriteAtlas* atlas = new SpriteAtlas();
    return *atlas;
}

SpriteAtlas::SpriteAtlas() {
    m_Texture = std::make_shared<Texture>("ui_icons", kColumns * kCellSize, kInitialRows * kCellSize,
                                          glm::vec4(0.0f));
    m_Texture->SetWrap(TextureWrap::Clamp);
    m_Texture->SetMipmaps(false);
    IconPainter(*m_Texture, 0, 0, kCellSize).Clear(glm::vec4(1.0f));
    // This entry keeps the vector's size equal to the next free cell, so the first acquired name
    // gets cell 1.
    m_Names.emplace_back();  // the white cell has no name
}

SpriteAtlas::~SpriteAtlas() = default;

void SpriteAtlas::Define(std::string_view name, Paint paint) {
    // Refusing an empty function here lets PaintCell call whatever it finds without a check.
    if (name.empty() || !paint) return;
    auto it = m_Paints.find(name);
    if (it != m_Paints.end())
        it->second = std::move(paint);
    else
        m_Paints.emplace(std::string(name), std::move(paint));
    // The name may already have a cell, painted from an earlier definition or a fallback; repaint
    // it so existing users show the new picture.
    if (auto cell = m_Cells.find(name); cell != m_Cells.end()) PaintCell(cell->second, name);
}

bool SpriteAtlas::IsDefined(std::string_view name) const {
    return m_Paints.find(name) != m_Paints.end();
}

bool SpriteAtlas::HasPicture(std::string_view name) const {
    return IsDefined(name) || !ProceduralArt::Icons().ResolveDesign(name).empty();
}

int SpriteAtlas::Find(std::string_view name) const {
    auto it = m_Cells.find(name);
    return it == m_Cells.end() ? -1 : it->second;
}

int SpriteAtlas::Acquire(std::string_view name) {
    if (name.empty()) return -1;
    if (auto it = m_Cells.find(name); it != m_Cells.end()) return it->second;
    const int cell = static_cast<int>(m_Names.size());
    // Checked before anything is recorded, so a full atlas leaves the tables unchanged. Cell 64
    // needs 64 / 16 + 1 = 5 rows, which grows the texture from 4 to 8.
    if (!EnsureRows(cell / kColumns + 1)) return -1;
    m_Names.emplace_back(name);
    m_Cells.emplace(std::string(name), cell);
    PaintCell(cell, name);
    return cell;
}

bool SpriteAtlas::EnsureRows(int rows) {
    const int have = m_Texture->Height() / kCellSize;
    if (rows <= have) return true;
    if (rows > kMaxRows) return false;
    int grown = have;
    while (grown < rows) grown *= 2;
    grown = std::min(grown, kMaxRows);
    // A new texture (and GPU copy); the old rows keep their place at the bottom.
    auto bigger =
        std::make_shared<Texture>("ui_icons", m_Texture->Width(), grown * kCellSize, glm::vec4(0.0f));
    bigger->SetWrap(TextureWrap::Clamp);
    bigger->SetMipmaps(false);
    // A straight copy is enough because the width stays the same, so every old row starts at the
    // same offset in the larger buffer.
    std::copy(m_Texture->Pixels().begin(), m_Texture->Pixels().end(), bigger->MutablePixels().begin());
    m_Texture = std::move(bigger);
    return true;
}

void SpriteAtlas::PaintCell(int cell, std::string_view name) {
    IconPainter painter(*m_Texture, (cell % kColumns) * kCellSize, (cell / kColumns) * kCellSize, kCellSize);
    // Cleared first, or a repaint would leave parts of the former picture showing through.
    painter.Clear();
    if (auto it = m_Paints.find(name); it != m_Paints.end()) {
        it->second(painter);
    } else if (!ProceduralArt::Icons().ResolveDesign(name).empty()) {
        const Sprite icon = ProceduralArt::Icon(name);
        painter.Picture(*icon.texture, icon.uvRect);
    } else {
        PaintGenerated(painter, name);
    }
    m_Texture->MarkChanged();
}

void SpriteAtlas::PaintGenerated(IconPainter& painter, std::string_view name) const {
    const uint32_t h = NameHash(name);
    const float hue = static_cast<float>(h % 360u) / 360.0f;
    const glm::vec4 fill = HueColor(hue, 0.55f, 0.80f);
    const glm::vec4 edge = HueColor(hue, 0.70f, 0.45f);
    // The darker box goes down first; the smaller one over it leaves a rim 0.05 of the cell wide.
    painter.Box({0.08f, 0.08f}, {0.92f, 0.92f}, edge, 0.18f);
    painter.Box({0.13f, 0.13f}, {0.87f, 0.87f}, fill, 0.14f);

    // The first letter or digit of the name, large and centred.
    uint32_t initial = '?';
    // DecodeUtf8 moves i past the character it reads, hence no increment here. The cp < 128 test
    // keeps isalnum within the range it is defined for. A name without an ASCII letter or digit
    // keeps '?'.
    for (size_t i = 0; i < name.size();) {
        const uint32_t cp = DecodeUtf8(name, i);
        if (cp < 128 && std::isalnum(static_cast<int>(cp))) {
            initial = static_cast<uint32_t>(std::toupper(static_cast<int>(cp)));
            break;
        }
    }
    const Font& font = Font::Default();
    Font::Bitmap glyph;
    const float em = static_cast<float>(painter.Size()) * 0.62f;
    if (!font.Rasterize(font.GlyphIndex(initial), em, glyph)) return;
    const int x = (painter.Size() - glyph.width) / 2;
    const int y = (painter.Size() - glyph.height) / 2;
    // A faint dark copy two texels off, drawn before the white letter so that the letter covers
    // it.
    painter.Mask(glyph.pixels.data(), glyph.width, glyph.height, x, y - 2,
                 glm::vec4(0.0f, 0.0f, 0.0f, 0.35f));
    painter.Mask(glyph.pixels.data(), glyph.width, glyph.height, x, y, glm::vec4(1.0f));
}

// Cell 17 is column 1, row 1. In a 2048 by 512 texture it runs from 128.5 to 255.5 texels on both
// axes; the half-texel inset keeps linear filtering from picking up neighbouring cells.
glm::vec4 SpriteAtlas::UVRect(int cell) const {
    if (cell < 0 || cell >= static_cast<int>(m_Names.size())) return WhiteUV();
    const float w = static_cast<float>(m_Texture->Width());
    const float h = static_cast<float>(m_Texture->Height());
    const float x = static_cast<float>((cell % kColumns) * kCellSize);
    const float y = static_cast<float>((cell / kColumns) * kCellSize);
    const float s = static_cast<float>(kCellSize);
    return {(x + kInset) / w, (y + kInset) / h, (x + s - kInset) / w, (y + s - kInset) / h};
}

glm::vec4 SpriteAtlas::WhiteUV() const {
    const float w = static_cast<float>(m_Texture->Width());
    const float h = static_cast<float>(m_Texture->Height());
    const float c = static_cast<float>(kCellSize) * 0.5f;
    // Both corners are the same point, so a quad of whatever size samples pure white.
    return {c / w, c / h, c / w, c / h};
}

const std::string& SpriteAtlas::NameOf(int cell) const {
    static const std::string none;
    if (cell < 0 || cell >= static_cast<int>(m_Names.size())) return none;
    // The reference points into m_Names and may dangle once a later Acquire adds a name.
    return m_Names[static_cast<size_t>(cell)];
}

}  // namespace eng
