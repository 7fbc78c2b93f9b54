/*
 * Takes a label from source string to plain text and spans, then to a layout, then to glyph quads,
 * caching the first two steps. Setters only drop the caches they affect: text and markup mode drop
 * both, while size, font, wrapping, spacing and alignment drop the layout. The const getters
 * rebuild what is out of date when asked. LayoutIn also compares the rectangle and the generation
 * of the global size scale, so neither needs to invalidate labels itself.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/glyph_atlas.h"

namespace eng {

Text::Text() {
    SetRaycastTarget(false);
}

void Text::SetText(std::string_view text) {
    if (text == m_Source) return;
    m_Source.assign(text);
    m_Parsed = false;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::SetFontSize(float size) {
    size = std::max(size, 0.0f);
    if (size == m_Settings.fontSize) return;
    m_Settings.fontSize = size;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::SetAlignment(TextAnchor anchor) {
    if (anchor == m_Settings.anchor) return;
    m_Settings.anchor = anchor;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::SetWrap(bool wrap) {
    if (wrap == m_Settings.wrap) return;
    m_Settings.wrap = wrap;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::SetLineSpacing(float spacing) {
    if (spacing == m_Settings.lineSpacing) return;
    m_Settings.lineSpacing = spacing;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::SetRichText(bool on) {
    if (on == m_Rich) return;
    m_Rich = on;
    m_Parsed = false;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::SetFont(const Font* font) {
    if (font == m_Font) return;
    m_Font = font;
    m_LayoutValid = false;
    MarkChanged();
}

void Text::Parse() const {
    if (m_Parsed) return;
    if (m_Rich) {
        ParseRichText(m_Source, m_Plain, m_Spans);
    } else {
        m_Plain = m_Source;
        // Spans index bytes of m_Plain, so ones left from a rich parse must not outlive it.
        m_Spans.clear();
    }
    m_Parsed = true;
}

const std::string& Text::PlainText() const {
    Parse();
    return m_Plain;
}

const std::vector<ColorSpan>& Text::ColorSpans() const {
    Parse();
    return m_Spans;
}

namespace {
float g_SizeScale = 1.0f;
uint32_t g_ScaleGeneration = 0;
}  // namespace

void Text::SetSizeScale(float scale) {
    scale = std::clamp(scale, 0.5f, 2.0f);
    if (scale == g_SizeScale) return;
    g_SizeScale = scale;
    // No label is visited here; each one notices the new number at its next LayoutIn.
    ++g_ScaleGeneration;
}

float Text::SizeScale() {
    return g_SizeScale;
}

uint32_t Text::SizeScaleGeneration() {
    return g_ScaleGeneration;
}

float Text::ShownFontSize() const {
    // Called for its side effect: it brings m_ShownSize up to date.
    LayoutIn(Rect().LocalRect());
    return m_ShownSize;
}

const TextLayout& Text::LayoutIn(const UIRect& rect) const {
    Parse();
    if (!m_LayoutValid || !(rect == m_LayoutRect) || m_LayoutScaleGeneration != g_ScaleGeneration) {
        TextSettings shown = m_Settings;
        shown.fontSize = m_Settings.fontSize * g_SizeScale;
        m_Layout.Build(GetFont(), m_Plain, m_Spans, shown, rect);
        const float width = rect.max.x - rect.min.x;
        // A size of 20 at scale 2 is laid out at 40. If that measures 200 in a box 150 wide, the
        // size becomes 40 * 150 / 200 = 30. If it measured 400, the result of 15 would be raised
        // to 20 and the text would overflow.
        if (!shown.wrap && g_SizeScale > 1.0f && width > 0.0f && m_Layout.Size().x > width) {
            // Grown past its box: as large as still fits, never below the label's own size.
            shown.fontSize = std::max(m_Settings.fontSize, shown.fontSize * width / m_Layout.Size().x);
            m_Layout.Build(GetFont(), m_Plain, m_Spans, shown, rect);
        }
        m_ShownSize = shown.fontSize;
        m_LayoutRect = rect;
        m_LayoutValid = true;
        m_LayoutScaleGeneration = g_ScaleGeneration;
    }
    return m_Layout;
}

const TextLayout& Text::Layout() const {
    return LayoutIn(Rect().LocalRect());
}

glm::vec2 Text::PreferredSize() const {
    Parse();
    TextSettings unwrapped = m_Settings;
    unwrapped.wrap = false;
    unwrapped.fontSize *= g_SizeScale;
    // A separate layout, so measuring leaves the cached one intact. The size scale applies, but
    // not the shrinking to fit.
    TextLayout layout;
    layout.Build(GetFont(), m_Plain, m_Spans, unwrapped, UIRect{});
    return layout.Size();
}

void Text::Prepare(size_t chars) {
    m_Source.reserve(chars);
    m_Plain.reserve(chars);
    m_Spans.reserve(kReservedSpans);
    // Room is reserved before the layout is built, so that the build already uses it.
    m_Layout.Reserve(chars, TextLayout::kReservedLines);
    Layout();
}

void Text::Fill(UIMeshWriter& out, const RectFrame& frame) {
    const Font& font = GetFont();
    if (!font.HasOutlines() || m_Settings.fontSize <= 0.0f) return;
    const TextLayout& layout = LayoutIn(frame.LocalRect());
    if (layout.Glyphs().empty()) return;
    // Valid only after LayoutIn above, which sets it.
    const float shownSize = m_ShownSize;
    // Glyphs are rasterised at the size they cover on screen (transform scale aside).
    GlyphAtlas& atlas = GlyphAtlas::Shared();
    // A shown size of 20 at 1.33 pixels per unit gives 26.6, rounded to 27; each glyph pixel then
    // covers 20 / 27 units, so the quads keep the exact size despite the rounding. The minimum of
    // 1 avoids dividing by zero.
    const int emPixels = std::max(1, static_cast<int>(std::lround(shownSize * out.PixelScale())));
    const float unitsPerPixel = shownSize / static_cast<float>(emPixels);
    const glm::vec4 base = Color();
    for (const LaidGlyph& g : layout.Glyphs()) {
        const GlyphSlot& slot = atlas.Get(font, g.glyph, emPixels);
        if (slot.Empty()) continue;
        const glm::vec2 min = g.pen + slot.offset * unitsPerPixel;
        const UIRect quad{min, min + slot.size * unitsPerPixel};
        glm::vec4 color = base;
        // A negative span means no tag applies. Otherwise the tag's colour replaces the label's
        // and the alphas multiply: 0.5 and 0.8 give 0.4. The index fits m_Spans because the layout
        // was built from it.
        if (g.span >= 0)
            color = glm::vec4(glm::vec3(m_Spans[static_cast<size_t>(g.span)].color),
                              m_Spans[static_cast<size_t>(g.span)].color.a * base.a);
        out.Quad(quad, {slot.uv.x, slot.uv.y}, {slot.uv.z, slot.uv.w}, color, UIPage::Glyphs);
    }
}

}  // namespace eng
