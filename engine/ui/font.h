#pragma once
// A TrueType font read with stb_truetype. Metrics are in em units (multiply
// by the font size), taken from the outlines without hinting, so text
// measures the same at every screen size and with no window at all.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Font {
public:
    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

    // DejaVu Sans, loaded on first use. When the file is missing the error
    // is logged once and text is measured with plain fallback metrics (and
    // not drawn), so the game still runs and lays out.
    static Font& Default();
    // Null with the reason in `error` when the file cannot be read or parsed.
    static std::unique_ptr<Font> Load(const std::string& path, std::string& error);
    // A font without outlines: every glyph is a blank of fixed width.
    static std::unique_ptr<Font> Fallback();

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool HasOutlines() const { return m_Info != nullptr; }
    uint32_t Id() const { return m_Id; }

    float Ascent() const { return m_Ascent; }    // above the baseline, positive
    float Descent() const { return m_Descent; }  // below the baseline, negative
    float LineHeight() const { return m_Ascent - m_Descent + m_LineGap; }

    // 0 for a codepoint the font lacks (its "missing" box).
    int GlyphIndex(uint32_t codepoint) const;
    float Advance(int glyph) const;
    float Kerning(int left, int right) const;

    // The glyph's coverage at an em size in pixels, rows top first, and its
    // box relative to the pen on the baseline (left, top; y up). False when
    // it has no pixels (a space) or the font has no outlines.
    struct Bitmap {
        std::vector<uint8_t> pixels;
        int width = 0;
        int height = 0;
        int left = 0;
        int top = 0;
    };
    bool Rasterize(int glyph, float emPixels, Bitmap& out) const;

private:
    Font();
    bool Init(std::string& error);

    struct Info;
    std::vector<unsigned char> m_Data;
    std::unique_ptr<Info> m_Info;
    uint32_t m_Id;
    float m_Ascent = 0.8f;
    float m_Descent = -0.2f;
    float m_LineGap = 0.0f;
    float m_EmScale = 1.0f;  // font units to em units

    // Looked up once: glyph indices of the first 256 codepoints (-1 until then).
    mutable std::array<int, 256> m_Latin;
};

}  // namespace eng
