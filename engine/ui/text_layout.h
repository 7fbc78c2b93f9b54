#pragma once
// Lines and glyph positions of a label: words wrap at spaces to the
// rectangle's width (a word longer than a line breaks between letters),
// "\n" starts a new line, and each line is aligned inside the rectangle.
// Everything is in canvas units from the font's metrics, so measurement needs
// no window.
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/ui_rect.h"

namespace eng {

enum class TextAnchor : uint8_t {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    float fontSize = 32.0f;  // the em size, canvas units
    TextAnchor anchor = TextAnchor::UpperLeft;
    bool wrap = false;  // false: lines run past the rectangle's sides
    float lineSpacing = 1.0f;
};

struct LaidGlyph {
    int glyph = 0;
    glm::vec2 pen{0.0f};  // on the baseline, in the rectangle's space
    int span = -1;        // index into the colour spans; -1 for the label's colour
};

struct TextLine {
    uint32_t begin = 0;  // glyphs of the line in Glyphs()
    uint32_t end = 0;
    float width = 0.0f;  // trailing spaces left out
};

class TextLayout {
public:
    void Build(const Font& font, std::string_view plain, const std::vector<ColorSpan>& spans,
               const TextSettings& settings, const UIRect& rect);

    // Room for a text of `chars` characters on `lines` lines.
    void Reserve(size_t chars, size_t lines);
    static constexpr size_t kReservedChars = 32;
    static constexpr size_t kReservedLines = 4;

    const std::vector<LaidGlyph>& Glyphs() const { return m_Glyphs; }
    const std::vector<TextLine>& Lines() const { return m_Lines; }
    // The widest line and the height from the first line's ascent to the last line's descent.
    glm::vec2 Size() const { return m_Size; }

private:
    struct Char {
        uint32_t codepoint;
        int glyph;
        float advance;  // canvas units
        float kern;     // towards the previous character
        int span;
    };
    float RangeWidth(size_t begin, size_t end) const;
    void AddLine(size_t begin, size_t end);

    std::vector<Char> m_Chars;
    std::vector<LaidGlyph> m_Glyphs;
    std::vector<TextLine> m_Lines;
    struct CharRange {
        size_t begin, end;
    };
    std::vector<CharRange> m_LineChars;
    glm::vec2 m_Size{0.0f};
};

// Decodes one UTF-8 sequence at `i` and advances past it; malformed bytes
// read as U+FFFD one byte at a time.
uint32_t DecodeUtf8(std::string_view text, size_t& i);

}  // namespace eng
