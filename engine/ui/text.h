#pragma once
// A text label: a string in DejaVu Sans at a size in canvas units, a colour,
// an alignment inside the rectangle and optional word wrapping. With rich
// text on, <color=#RRGGBB>…</color> colours parts of it (the label's alpha
// still applies, so fades work on coloured text too). Measuring works
// without a window. Labels let touches through unless made raycast targets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace eng {

class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return m_Source; }
    void SetText(std::string_view text);
    // The text as shown: colour tags removed.
    const std::string& PlainText() const;
    const std::vector<ColorSpan>& ColorSpans() const;

    float FontSize() const { return m_Settings.fontSize; }
    void SetFontSize(float size);
    TextAnchor Alignment() const { return m_Settings.anchor; }
    void SetAlignment(TextAnchor anchor);
    bool Wrap() const { return m_Settings.wrap; }
    void SetWrap(bool wrap);
    float LineSpacing() const { return m_Settings.lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichText() const { return m_Rich; }
    void SetRichText(bool on);
    // Another font than the default one; null goes back to it.
    void SetFont(const Font* font);
    const Font& GetFont() const { return m_Font ? *m_Font : Font::Default(); }

    // The players' text size: every label draws at its size times this
    // (clamped to 0.5..2). A label that does not wrap grows only as far as its
    // rectangle's width allows, never below its own size.
    static void SetSizeScale(float scale);
    static float SizeScale();
    // Changes with every change of the size scale.
    static uint32_t SizeScaleGeneration();
    // The em size it draws at now.
    float ShownFontSize() const;

    // The size the text needs on one line per "\n" (no wrapping).
    glm::vec2 PreferredSize() const;
    // The layout in the current rectangle.
    const TextLayout& Layout() const;
    int LineCount() const { return static_cast<int>(Layout().Lines().size()); }

    void Fill(UIMeshWriter& out, const RectFrame& frame) override;

    // Lays the label out now, with room for texts of up to `chars` bytes, so
    // its first showing or a new text of that length mid-game allocates nothing.
    void Prepare(size_t chars = TextLayout::kReservedChars);

private:
    static constexpr size_t kReservedSpans = 4;
    void Parse() const;
    const TextLayout& LayoutIn(const UIRect& rect) const;

    std::string m_Source;
    TextSettings m_Settings;
    bool m_Rich = true;
    const Font* m_Font = nullptr;

    mutable std::string m_Plain;
    mutable std::vector<ColorSpan> m_Spans;
    mutable bool m_Parsed = false;
    mutable TextLayout m_Layout;
    mutable UIRect m_LayoutRect;
    mutable bool m_LayoutValid = false;
    mutable uint32_t m_LayoutScaleGeneration = 0;
    mutable float m_ShownSize = 0.0f;
};

}  // namespace eng
