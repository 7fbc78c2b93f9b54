#pragma once
// Rasterised glyphs packed into one texture (white, coverage in alpha), by
// font, glyph and em size in pixels. Glyphs are added on first use, without
// allocating (a fixed table, a scratch bitmap sized for the largest glyph),
// so a label showing new letters mid-game costs no heap. When the texture or
// the table is full both are cleared and Generation() changes, so holders of
// slots look them up again.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/font.h"

namespace eng {

class Texture;

struct GlyphSlot {
    glm::vec4 uv{0.0f};      // u0, v0, u1, v1
    glm::vec2 offset{0.0f};  // bottom-left of the bitmap from the pen on the baseline, pixels
    glm::vec2 size{0.0f};    // pixels; zero for a glyph without pixels
    bool Empty() const { return size.x <= 0.0f; }
};

class GlyphAtlas {
public:
    static constexpr int kDefaultSize = 1024;
    static constexpr int kMaxEmPixels = 256;
    // Table slots; it is cleared with the texture when three quarters are used.
    static constexpr size_t kTableSize = 4096;  // a power of two
    static constexpr size_t kMaxGlyphs = kTableSize / 4 * 3;

    static GlyphAtlas& Shared();
    explicit GlyphAtlas(int size = kDefaultSize);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph at an em size in pixels (clamped to 1..kMaxEmPixels).
    // The reference stays valid until the generation changes.
    const GlyphSlot& Get(const Font& font, int glyph, int emPixels);
    uint32_t Generation() const { return m_Generation; }
    size_t GlyphCount() const { return m_Count; }
    const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }

private:
    struct Entry {
        uint64_t key = 0;  // 0: free (a key's em size is never 0)
        GlyphSlot slot;
    };
    bool Pack(int width, int height, int& x, int& y);
    void Reset();
    Entry& Find(uint64_t key);
    const GlyphSlot& Insert(uint64_t key, const GlyphSlot& slot);

    std::shared_ptr<Texture> m_Texture;
    std::vector<Entry> m_Table;
    size_t m_Count = 0;
    Font::Bitmap m_Scratch;
    int m_Size;
    int m_ShelfX = 0;
    int m_ShelfY = 0;
    int m_ShelfHeight = 0;
    uint32_t m_Generation = 1;
};

}  // namespace eng
