/*
 * Loads a font file into memory and answers glyph lookups, metrics and coverage bitmaps from it
 * through stb_truetype. Load reads the bytes and Init parses them; a font whose m_Info stays null
 * is the fallback, which measures every glyph at one width and rasterises nothing. Glyph indices
 * come from GlyphIndex and are then passed to Advance, Kerning and Rasterize of the same font.
 */
#include "engine/ui/font.h"

#include <atomic>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/core/log.h"

namespace eng {

namespace {

// Atomic, so fonts created on different threads still get different ids; the glyph atlas tells
// fonts apart by them.
std::atomic<uint32_t> g_NextFontId{1};
constexpr float kFallbackAdvance = 0.55f;

}  // namespace

struct Font::Info {
    stbtt_fontinfo font;
};

Font::Font() : m_Id(g_NextFontId++) {
    // -1 means not looked up yet; 0 cannot serve, being a real answer for a missing glyph.
    m_Latin.fill(-1);
}
Font::~Font() = default;

Font& Font::Default() {
    static std::unique_ptr<Font> font = [] {
        std::string error;
        std::unique_ptr<Font> loaded = Load(kDefaultPath, error);
        if (loaded) return loaded;
        Log::Error("UI font: " + error +
                   " (scripts/setup installs fonts-dejavu-core); text will not be drawn.");
        return Fallback();
    }();
    return *font;
}

std::unique_ptr<Font> Font::Fallback() {
    return std::unique_ptr<Font>(new Font());
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open \"" + path + "\"";
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->m_Data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!font->Init(error)) {
        error = "\"" + path + "\": " + error;
        return nullptr;
    }
    return font;
}

bool Font::Init(std::string& error) {
    const int offset = stbtt_GetFontOffsetForIndex(m_Data.data(), 0);
    auto info = std::make_unique<Info>();
    if (m_Data.size() < 12 || offset < 0 || !stbtt_InitFont(&info->font, m_Data.data(), offset)) {
        error = "not a TrueType font";
        return false;
    }
    // The factor that makes one em one unit: with 2048 font units to the em, an ascent of 1536
    // becomes 0.75.
    m_EmScale = stbtt_ScaleForMappingEmToPixels(&info->font, 1.0f);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info->font, &ascent, &descent, &gap);
    m_Ascent = static_cast<float>(ascent) * m_EmScale;
    m_Descent = static_cast<float>(descent) * m_EmScale;
    m_LineGap = static_cast<float>(gap) * m_EmScale;
    // Handed over last, so HasOutlines() turns true only after a full parse. The stb info points
    // into m_Data, which must not change or move its buffer from here on.
    m_Info = std::move(info);
    return true;
}

int Font::GlyphIndex(uint32_t codepoint) const {
    // Without outlines the codepoint itself stands in for the index; Advance and Kerning ignore it
    // in that case.
    if (!m_Info) return static_cast<int>(codepoint);
    if (codepoint < m_Latin.size()) {
        int& glyph = m_Latin[codepoint];
        if (glyph < 0) glyph = stbtt_FindGlyphIndex(&m_Info->font, static_cast<int>(codepoint));
        return glyph;
    }
    // Rarer letters are looked up in the font's own table each time: a cache
    // would allocate a node for each new one mid-game.
    return stbtt_FindGlyphIndex(&m_Info->font, static_cast<int>(codepoint));
}

float Font::Advance(int glyph) const {
    if (!m_Info) return kFallbackAdvance;
    // A direct read of the font's metrics table: no cache, so a new glyph allocates nothing.
    int advance = 0, lsb = 0;
    stbtt_GetGlyphHMetrics(&m_Info->font, glyph, &advance, &lsb);
    return static_cast<float>(advance) * m_EmScale;
}

float Font::Kerning(int left, int right) const {
    if (!m_Info) return 0.0f;
    return static_cast<float>(stbtt_GetGlyphKernAdvance(&m_Info->font, left, right)) * m_EmScale;
}

bool Font::Rasterize(int glyph, float emPixels, Bitmap& out) const {
    if (!m_Info || emPixels <= 0.0f) return false;
    const float scale = stbtt_ScaleForMappingEmToPixels(&m_Info->font, emPixels);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&m_Info->font, glyph, scale, scale, &x0, &y0, &x1, &y1);
    out.width = x1 - x0;
    out.height = y1 - y0;
    // On false the pixels keep their earlier content, so callers must go by the return value.
    // Width and height are already overwritten by then.
    if (out.width <= 0 || out.height <= 0) return false;
    out.left = x0;
    // stb's y runs downwards from the baseline, so a box starting at y0 = -12 has its top 12
    // pixels above it.
    out.top = -y0;
    out.pixels.assign(static_cast<size_t>(out.width) * static_cast<size_t>(out.height), 0);
    stbtt_MakeGlyphBitmap(&m_Info->font, out.pixels.data(), out.width, out.height, out.width, scale, scale,
                          glyph);
    return true;
}

}  // namespace eng
