/*
 * Rasterises glyphs on demand and packs them in rows, called shelves, into the alpha channel of
 * one texture. Get looks the key up in an open-addressed table; on a miss it rasterises into
 * m_Scratch, finds room with Pack, copies the coverage and stores the slot with Insert. When table
 * or texture runs out, Reset empties both together and raises the generation, which makes slots
 * handed out earlier stale.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/render/texture.h"

namespace eng {

namespace {

constexpr int kPadding = 1;  // empty texels around each glyph for filtering

// The em size takes the low 12 bits (256 at most fits), the glyph starts at bit 12 and the font id
// at bit 40. Glyph indices below 2^28 therefore stay clear of the id.
uint64_t Key(const Font& font, int glyph, int emPixels) {
    return (static_cast<uint64_t>(font.Id()) << 40) |
           (static_cast<uint64_t>(static_cast<uint32_t>(glyph)) << 12) | static_cast<uint64_t>(emPixels);
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    // Never destroyed: its texture must not outlive the renderer's bookkeeping at exit.
    static GlyphAtlas* atlas = new GlyphAtlas();
    return *atlas;
}

GlyphAtlas::GlyphAtlas(int size) : m_Table(kTableSize), m_Size(std::max(size, 64)) {
    // The largest glyph's box at the largest size, with room for wide ones.
    m_Scratch.pixels.reserve(static_cast<size_t>(kMaxEmPixels) * kMaxEmPixels * 2);
    m_Texture = std::make_shared<Texture>("ui_glyphs", m_Size, m_Size, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    m_Texture->SetWrap(TextureWrap::Clamp);
    m_Texture->SetMipmaps(false);
}

GlyphAtlas::~GlyphAtlas() = default;

GlyphAtlas::Entry& GlyphAtlas::Find(uint64_t key) {
    // Linear probing; the table is never more than three quarters full.
    constexpr int kShift = 64 - std::countr_zero(kTableSize);
    // The multiplication spreads the key into the high bits; the shift by 52 keeps the top 12, an
    // index from 0 to 4095.
    size_t i = static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> kShift);
    while (m_Table[i].key != 0 && m_Table[i].key != key) i = (i + 1) & (kTableSize - 1);
    return m_Table[i];
}

void GlyphAtlas::Reset() {
    std::fill(m_Table.begin(), m_Table.end(), Entry{});
    m_Count = 0;
    std::vector<uint8_t>& px = m_Texture->MutablePixels();
    // Only alpha is wiped, every fourth byte from 3; the colour stays white from construction.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 0;
    m_ShelfX = m_ShelfY = m_ShelfHeight = 0;
    ++m_Generation;
    m_Texture->MarkChanged();
}

bool GlyphAtlas::Pack(int width, int height, int& x, int& y) {
    if (width > m_Size || height > m_Size) return false;
    // A glyph too wide for the rest of the shelf opens a new one above the tallest glyph so far:
    // with size 1024 and m_ShelfX 1000, a width of 30 starts again at x 0.
    if (m_ShelfX + width > m_Size) {
        m_ShelfY += m_ShelfHeight;
        m_ShelfX = 0;
        m_ShelfHeight = 0;
    }
    if (m_ShelfY + height > m_Size) return false;
    x = m_ShelfX;
    y = m_ShelfY;
    m_ShelfX += width;
    m_ShelfHeight = std::max(m_ShelfHeight, height);
    return true;
}

const GlyphSlot& GlyphAtlas::Get(const Font& font, int glyph, int emPixels) {
    emPixels = std::clamp(emPixels, 1, kMaxEmPixels);
    const uint64_t key = Key(font, glyph, emPixels);
    if (Entry& found = Find(key); found.key == key) return found.slot;
    // Clearing at 3072 entries keeps free slots in the table, without which the probing in Find
    // would not end for an unknown key.
    if (m_Count >= kMaxGlyphs) Reset();

    GlyphSlot slot;
    // A glyph without pixels skips the packing but is still inserted with an empty slot, so a
    // space is not rasterised again at each use.
    if (font.Rasterize(glyph, static_cast<float>(emPixels), m_Scratch)) {
        const int w = m_Scratch.width + 2 * kPadding;
        const int h = m_Scratch.height + 2 * kPadding;
        int x = 0, y = 0;
        if (!Pack(w, h, x, y)) {
            Reset();
            if (!Pack(w, h, x, y)) return Insert(key, GlyphSlot{});  // larger than the whole atlas: drawn as nothing
        }
        // Bitmap rows run top first; texture rows bottom first.
        std::vector<uint8_t>& px = m_Texture->MutablePixels();
        for (int row = 0; row < m_Scratch.height; ++row) {
            // For a bitmap 10 rows high, row 0 lands at y + 1 + 9 and row 9 at y + 1.
            const int ty = y + kPadding + (m_Scratch.height - 1 - row);
            for (int col = 0; col < m_Scratch.width; ++col) {
                const size_t i = (static_cast<size_t>(ty) * static_cast<size_t>(m_Size) +
                                  static_cast<size_t>(x + kPadding + col)) *
                                 4;
                px[i + 3] = m_Scratch.pixels[static_cast<size_t>(row * m_Scratch.width + col)];
            }
        }
        m_Texture->MarkChanged();
        const float s = static_cast<float>(m_Size);
        // The quad includes the padding, so offset and size grow with it: a bitmap 8 by 10 with
        // left 2 and top 12 gets offset (1, 1) and size (10, 12).
        slot.uv = {static_cast<float>(x) / s, static_cast<float>(y) / s, static_cast<float>(x + w) / s,
                   static_cast<float>(y + h) / s};
        slot.offset = {static_cast<float>(m_Scratch.left - kPadding),
                       static_cast<float>(m_Scratch.top - m_Scratch.height - kPadding)};
        slot.size = {static_cast<float>(w), static_cast<float>(h)};
    }
    return Insert(key, slot);
}

const GlyphSlot& GlyphAtlas::Insert(uint64_t key, const GlyphSlot& slot) {
    // Probed afresh, because a Reset in Get may have emptied the table since the first lookup.
    Entry& e = Find(key);
    e.key = key;
    e.slot = slot;
    ++m_Count;
    return e.slot;
}

}  // namespace eng
