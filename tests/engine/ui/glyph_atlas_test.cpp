#include "engine/ui/glyph_atlas.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Tiny glyphs fill the table long before the texture: the table's limit
// clears both, once, and every glyph asked for after is there again.
TEST(GlyphAtlasTest, AFullTableClearsWithTheTextureAndLooksGlyphsUpAgain) {
    const Font& font = Font::Default();
    if (!font.HasOutlines()) GTEST_SKIP() << "no font file";
    GlyphAtlas atlas(2048);
    const uint32_t start = atlas.Generation();
    const int kinds = static_cast<int>(GlyphAtlas::kMaxGlyphs);
    for (int g = 0; g < kinds; ++g) atlas.Get(font, g, 2);
    EXPECT_EQ(atlas.GlyphCount(), GlyphAtlas::kMaxGlyphs);
    EXPECT_EQ(atlas.Generation(), start);

    const GlyphSlot first = atlas.Get(font, font.GlyphIndex('A'), 3);  // one more: cleared, then added
    EXPECT_EQ(atlas.Generation(), start + 1);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_FALSE(first.Empty());
    // Found, not added again, and the same place in the texture.
    const GlyphSlot again = atlas.Get(font, font.GlyphIndex('A'), 3);
    EXPECT_EQ(atlas.GlyphCount(), 1u);
    EXPECT_EQ(again.uv, first.uv);
    atlas.Get(font, font.GlyphIndex('A'), 4);  // another size is another glyph
    EXPECT_EQ(atlas.GlyphCount(), 2u);
}

}  // namespace
}  // namespace eng
