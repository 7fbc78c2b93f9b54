/*
 * Lays out a label in three passes that share the member vectors. Build decodes the text into
 * m_Chars with scaled advances and kerning, then cuts m_Chars into ranges in m_LineChars, then
 * walks those ranges to write m_Glyphs, m_Lines and m_Size. The ranges in m_LineChars index
 * characters, while TextLine indexes glyphs; the two drift apart because spaces produce no glyph.
 * Build starts by clearing the previous result.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>

namespace eng {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;
constexpr float kFit = 1e-3f;  // rounding slack when a line just fits

bool IsSpace(uint32_t cp) {
    return cp == ' ' || cp == '\t';
}

}  // namespace

// The caller must keep i below text.size(). The lead byte's high bits give the number of
// continuation bytes, each adding six bits: E2 82 AC starts with 2, becomes 0x82, then 0x20AC, and
// i moves by 3.
uint32_t DecodeUtf8(std::string_view text, size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    uint32_t cp = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        ++i;
        return kReplacement;
    }
    // i + extra is the index of the last byte needed. A cut sequence consumes one byte, so E2 82
    // at the end of the text reads as two replacements.
    if (i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return kReplacement;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
        // Stepping over the lead alone lets the byte that broke the sequence be decoded by itself,
        // so a letter after a bad lead is kept.
        if ((b & 0xC0) != 0x80) {
            ++i;
            return kReplacement;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

// The first character's kern is left out because it refers to a character outside the range.
// Advances 10 and 10 with kerns -1 and -2 give 18.
float TextLayout::RangeWidth(size_t begin, size_t end) const {
    float w = 0.0f;
    for (size_t i = begin; i < end; ++i) w += m_Chars[i].advance + (i > begin ? m_Chars[i].kern : 0.0f);
    return w;
}

void TextLayout::AddLine(size_t begin, size_t end) {
    m_LineChars.push_back({begin, end});
}

void TextLayout::Reserve(size_t chars, size_t lines) {
    m_Chars.reserve(chars);
    m_Glyphs.reserve(chars);
    m_Lines.reserve(lines);
    m_LineChars.reserve(lines);
}

// Spans hold byte offsets and must be sorted, because the span cursor in the first pass moves only
// forward.
void TextLayout::Build(const Font& font, std::string_view plain, const std::vector<ColorSpan>& spans,
                       const TextSettings& settings, const UIRect& rect) {
    m_Chars.clear();
    m_Glyphs.clear();
    m_Lines.clear();
    m_LineChars.clear();
    m_Size = glm::vec2(0.0f);
    // Room for a label's usual longest text from the first layout, so a counter
    // or message growing during play does not allocate in the frame.
    if (m_Chars.capacity() < kReservedChars) Reserve(std::max(kReservedChars, plain.size()), kReservedLines);
    const float size = std::max(settings.fontSize, 0.0f);

    size_t span = 0;
    int prevGlyph = -1;
    for (size_t i = 0; i < plain.size();) {
        // Taken before DecodeUtf8 moves i, so a character belongs to the span that holds its first
        // byte. Span ends are exclusive.
        const auto byte = static_cast<uint32_t>(i);
        while (span < spans.size() && spans[span].end <= byte) ++span;
        const int spanIndex = span < spans.size() && spans[span].begin <= byte ? static_cast<int>(span) : -1;
        const uint32_t cp = DecodeUtf8(plain, i);
        // Dropped before prevGlyph is touched, so "\r\n" makes one break and a lone "\r" does not
        // interrupt kerning.
        if (cp == '\r') continue;
        Char c{cp, 0, 0.0f, 0.0f, spanIndex};
        if (cp != '\n') {
            c.glyph = font.GlyphIndex(cp == '\t' ? ' ' : cp);
            c.advance = font.Advance(c.glyph) * size;
            if (prevGlyph >= 0) c.kern = font.Kerning(prevGlyph, c.glyph) * size;
            prevGlyph = c.glyph;
        } else {
            prevGlyph = -1;
        }
        m_Chars.push_back(c);
    }

    // Lines.
    const float maxWidth = rect.Width();
    size_t lineStart = 0;
    size_t lastSpace = SIZE_MAX;
    float lineWidth = 0.0f;
    for (size_t i = 0; i < m_Chars.size(); ++i) {
        const Char& c = m_Chars[i];
        if (c.codepoint == '\n') {
            // The newline itself is in no range. "a\n" gives {0, 1} here and the empty {2, 2} from
            // the last AddLine.
            AddLine(lineStart, i);
            lineStart = i + 1;
            lastSpace = SIZE_MAX;
            lineWidth = 0.0f;
            continue;
        }
        // A space cannot start a wrap; it may hang past the edge. Requiring i > lineStart leaves
        // at least one character on a line, however narrow the rectangle. With advances of 10, no
        // kerning and width 45, "ab cd" overflows at "d": the line {0, 2} is closed, and "c" is
        // measured again as the start of the next.
        if (settings.wrap && !IsSpace(c.codepoint) && i > lineStart &&
            lineWidth + c.advance + c.kern > maxWidth + kFit) {
            if (lastSpace != SIZE_MAX) {
                AddLine(lineStart, lastSpace);
                lineStart = lastSpace + 1;
                while (lineStart < i && IsSpace(m_Chars[lineStart].codepoint)) ++lineStart;
            } else {
                AddLine(lineStart, i);
                lineStart = i;
            }
            lastSpace = SIZE_MAX;
            lineWidth = RangeWidth(lineStart, i);
        }
        lineWidth += c.advance + (i > lineStart ? c.kern : 0.0f);
        if (IsSpace(c.codepoint)) lastSpace = i;
    }
    // Runs even for empty text, so there is at least one line and size() - 1 below cannot wrap
    // around.
    AddLine(lineStart, m_Chars.size());

    // Placement.
    const float lineHeight = font.LineHeight() * size * settings.lineSpacing;
    const float blockHeight =
        static_cast<float>(m_LineChars.size() - 1) * lineHeight + (font.Ascent() - font.Descent()) * size;
    // Relies on TextAnchor listing three columns per row: LowerCenter is 7, so column 1 and row 2.
    const int column = static_cast<int>(settings.anchor) % 3;
    const int row = static_cast<int>(settings.anchor) / 3;
    float top = rect.max.y;
    if (row == 1) top = rect.Center().y + blockHeight * 0.5f;
    if (row == 2) top = rect.min.y + blockHeight;

    float widest = 0.0f;
    for (size_t l = 0; l < m_LineChars.size(); ++l) {
        const auto [begin, end] = m_LineChars[l];
        // Trailing spaces are left out of the width, so centred and right-aligned lines are placed
        // by their last visible character.
        size_t visibleEnd = end;
        while (visibleEnd > begin && IsSpace(m_Chars[visibleEnd - 1].codepoint)) --visibleEnd;
        const float width = RangeWidth(begin, visibleEnd);
        widest = std::max(widest, width);
        float x = rect.min.x;
        if (column == 1) x = rect.Center().x - width * 0.5f;
        if (column == 2) x = rect.max.x - width;
        // y grows upwards: the first baseline lies one ascent below the top, and later ones step
        // down by lineHeight.
        const float baseline = top - font.Ascent() * size - static_cast<float>(l) * lineHeight;

        TextLine line;
        line.begin = static_cast<uint32_t>(m_Glyphs.size());
        line.width = width;
        for (size_t i = begin; i < end; ++i) {
            const Char& c = m_Chars[i];
            if (i > begin) x += c.kern;
            if (!IsSpace(c.codepoint)) m_Glyphs.push_back({c.glyph, {x, baseline}, c.span});
            x += c.advance;
        }
        line.end = static_cast<uint32_t>(m_Glyphs.size());
        m_Lines.push_back(line);
    }
    m_Size = {widest, size > 0.0f ? blockHeight : 0.0f};
}

}  // namespace eng
