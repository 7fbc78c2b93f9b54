/*
 * Lays out strings with the default font and checks sizes, line breaks, alignment, colour spans
 * and UTF-8 decoding against the font's own metrics. The helper parses the markup, builds the
 * layout into a shared member and returns it, and the tests then read its lines and glyphs.
 * Expected widths are mostly measured by an earlier layout, so few depend on a particular font.
 * The final test goes through a text component on a canvas instead.
 */
#include "engine/ui/text_layout.h"

#include <string>

#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "tests/engine/ui/ui_fixture.h"

namespace eng::testing {
namespace {

class TextLayoutTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(font.HasOutlines()) << "DejaVu Sans is missing; run scripts/setup"; }

    // Each call rebuilds the same member and returns a reference to it, so a test must take the
    // numbers it needs before calling again. Some tests ignore the return value and read the
    // member directly.
    const TextLayout& Lay(const std::string& text, const UIRect& rect,
                          TextAnchor anchor = TextAnchor::UpperLeft, bool wrap = true, float size = 40.0f) {
        ParseRichText(text, plain, spans);
        TextSettings s;
        s.fontSize = size;
        s.anchor = anchor;
        s.wrap = wrap;
        layout.Build(font, plain, spans, s, rect);
        return layout;
    }

    // The characters of each line, read back from the glyphs' order.
    int LineOfGlyph(size_t glyph) const {
        for (size_t l = 0; l < layout.Lines().size(); ++l)
            if (glyph >= layout.Lines()[l].begin && glyph < layout.Lines()[l].end) return static_cast<int>(l);
        return -1;
    }

    const Font& font = Font::Default();
    std::string plain;
    std::vector<ColorSpan> spans;
    TextLayout layout;
};

// Wide enough that these short strings do not wrap even though wrapping is on by default in the
// helper.
const UIRect kWide{{0.0f, 0.0f}, {4000.0f, 200.0f}};

TEST_F(TextLayoutTest, MeasuresFromTheFontsMetrics) {
    const float small = Lay("Inventory", kWide, TextAnchor::UpperLeft, false, 20.0f).Size().x;
    const float large = Lay("Inventory", kWide, TextAnchor::UpperLeft, false, 40.0f).Size().x;
    EXPECT_GT(small, 0.0f);
    EXPECT_NEAR(large, 2.0f * small, 1e-3f);
    EXPECT_LT(Lay("iiii", kWide).Size().x, Lay("WWWW", kWide).Size().x);
    EXPECT_EQ(Lay("", kWide).Glyphs().size(), 0u);

    const float oneLine = Lay("a", kWide).Size().y;
    // The descent is negative because it lies below the baseline, so subtracting it adds to the
    // height. Each further line then adds one line height, not another full ascent and descent.
    EXPECT_NEAR(oneLine, (font.Ascent() - font.Descent()) * 40.0f, 1e-3f);
    EXPECT_NEAR(Lay("a\nb\nc", kWide).Size().y, oneLine + 2.0f * font.LineHeight() * 40.0f, 1e-3f);
    // Trailing spaces do not widen a line; spaces draw nothing.
    EXPECT_NEAR(Lay("ab   ", kWide).Size().x, Lay("ab", kWide).Size().x, 1e-4f);
    EXPECT_EQ(Lay("a b", kWide).Glyphs().size(), 2u);
}

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheWidth) {
    const float word = Lay("Nails", kWide).Size().x;
    // Two words and the space between them fit in two and a half word widths, so five words break
    // as two, two and one.
    const UIRect narrow{{0.0f, 0.0f}, {word * 2.5f, 500.0f}};
    Lay("Nails Nails Nails Nails Nails", narrow);
    ASSERT_EQ(layout.Lines().size(), 3u);
    for (const TextLine& line : layout.Lines()) EXPECT_LE(line.width, narrow.Width() + 1e-3f);
    // A wrapped line starts at the left edge with its word, not a space.
    EXPECT_NEAR(layout.Glyphs()[layout.Lines()[1].begin].pen.x, 0.0f, 1e-4f);
    // Two words of five letters each; the spaces produce no glyphs and are not counted.
    EXPECT_EQ(layout.Lines()[1].end - layout.Lines()[1].begin, 10u);

    // Without wrapping everything stays on one line past the edge.
    Lay("Nails Nails Nails Nails Nails", narrow, TextAnchor::UpperLeft, false);
    EXPECT_EQ(layout.Lines().size(), 1u);
    EXPECT_GT(layout.Size().x, narrow.Width());
}

TEST_F(TextLayoutTest, BreaksAWordLongerThanTheLineBetweenLetters) {
    const float letter = Lay("W", kWide).Size().x;
    // Three letters fit in three and a half letter widths, so eight letters split into three,
    // three and two.
    const UIRect narrow{{0.0f, 0.0f}, {letter * 3.5f, 500.0f}};
    Lay("WWWWWWWW", narrow);
    ASSERT_EQ(layout.Lines().size(), 3u);
    EXPECT_EQ(layout.Lines()[0].end - layout.Lines()[0].begin, 3u);
    EXPECT_EQ(layout.Lines()[2].end - layout.Lines()[2].begin, 2u);
}

TEST_F(TextLayoutTest, NewlinesStartLinesAndLinesStackDownwards) {
    Lay("Raw Fish\nx 3", kWide);
    ASSERT_EQ(layout.Lines().size(), 2u);
    const float first = layout.Glyphs()[0].pen.y;
    const float second = layout.Glyphs()[layout.Lines()[1].begin].pen.y;
    // The y axis points up, so the second line's pen has the smaller value and the difference is
    // positive.
    EXPECT_NEAR(first - second, font.LineHeight() * 40.0f, 1e-3f);
    EXPECT_EQ(LineOfGlyph(layout.Glyphs().size() - 1), 1);
}

TEST_F(TextLayoutTest, AlignsEachLineInsideTheRectangle) {
    // The rectangle is centred on the origin, so centred text starts at minus half its width and
    // right-aligned text at 300 minus its width.
    const UIRect rect{{-300.0f, -100.0f}, {300.0f, 100.0f}};
    const float width = Lay("Craft", rect).Size().x;
    struct Case {
        TextAnchor anchor;
        float left;
    } cases[] = {{TextAnchor::UpperLeft, -300.0f},
                 {TextAnchor::MiddleCenter, -width * 0.5f},
                 {TextAnchor::LowerRight, 300.0f - width}};
    for (const Case& c : cases) {
        Lay("Craft", rect, c.anchor);
        EXPECT_NEAR(layout.Glyphs()[0].pen.x, c.left, 1e-3f) << static_cast<int>(c.anchor);
    }
    // Vertically: the block's top at the top, its middle at the middle, its bottom at the bottom.
    const float ascent = font.Ascent() * 40.0f, descent = font.Descent() * 40.0f;
    // The pen's y is the baseline. At the top it lies one ascent below 100, and at the bottom it
    // is raised by the negative descent. Centred, the block's top is at (ascent - descent) / 2,
    // and taking off the ascent leaves -(ascent + descent) / 2.
    EXPECT_NEAR(Lay("C", rect, TextAnchor::UpperLeft).Glyphs()[0].pen.y, 100.0f - ascent, 1e-3f);
    EXPECT_NEAR(Lay("C", rect, TextAnchor::LowerLeft).Glyphs()[0].pen.y, -100.0f - descent, 1e-3f);
    EXPECT_NEAR(Lay("C", rect, TextAnchor::MiddleLeft).Glyphs()[0].pen.y, -(ascent + descent) * 0.5f, 1e-3f);
}

TEST_F(TextLayoutTest, ColourSpansFollowTheirGlyphs) {
    Lay("<color=#FF0000>2</color>/3", kWide);
    ASSERT_EQ(layout.Glyphs().size(), 3u);
    // The glyph carries the index of its colour span, and -1 means the text's own colour.
    EXPECT_EQ(layout.Glyphs()[0].span, 0);
    EXPECT_EQ(layout.Glyphs()[1].span, -1);
    EXPECT_EQ(layout.Glyphs()[2].span, -1);
}

TEST_F(TextLayoutTest, DecodesUtf8AndReplacesBrokenBytes) {
    const std::string text = "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x90\x9F\xFF\xC3";
    size_t i = 0;
    // Each call moves the index past what it read, so the order matters: it goes from 0 to 2, 5,
    // 9, 10 and 11. A byte that cannot start a character is consumed alone, so decoding always
    // advances here.
    EXPECT_EQ(DecodeUtf8(text, i), 0xE9u);
    EXPECT_EQ(DecodeUtf8(text, i), 0x20ACu);
    EXPECT_EQ(DecodeUtf8(text, i), 0x1F41Fu);
    EXPECT_EQ(DecodeUtf8(text, i), 0xFFFDu);
    EXPECT_EQ(DecodeUtf8(text, i), 0xFFFDu);  // cut short at the end
    EXPECT_EQ(i, text.size());
}

TEST_F(UITest, TextLabelsMeasureAndWrapInTheirRectangle) {
    Canvas& canvas = MakeCanvas();
    RectTransform& rect = MakeRect(canvas, "resultDescr", {400.0f, 400.0f}, {300.0f, 400.0f});
    Text* text = rect.GetGameObject().AddComponent<Text>();
    text->SetFontSize(36.0f);
    text->SetText("A sturdy plank of driftwood, good for floors and walls.");
    EXPECT_EQ(text->LineCount(), 1);
    text->SetWrap(true);
    EXPECT_GT(text->LineCount(), 2);
    // The preferred width is not limited by the rectangle, even while wrapping is on.
    EXPECT_GT(text->PreferredSize().x, 300.0f);
    // Narrowing the rectangle re-wraps.
    const int lines = text->LineCount();
    rect.SetSizeDelta({200.0f, 400.0f});
    EXPECT_GT(text->LineCount(), lines);

    text->SetText("<color=#FF0000>2</color>/3");
    EXPECT_EQ(text->PlainText(), "2/3");
    // The source string is kept with its tags, so turning rich text off brings them back as plain
    // characters.
    text->SetRichText(false);
    EXPECT_EQ(text->PlainText(), "<color=#FF0000>2</color>/3");
}

}  // namespace
}  // namespace eng::testing
