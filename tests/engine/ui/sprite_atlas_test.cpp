/*
 * Checks that the atlas gives each icon name a stable cell, paints it from a definition, a
 * registered design or a generated tile, and keeps earlier cells intact when the texture grows.
 * Most checks acquire a name and then read the pixel in the middle of its cell. The last test
 * draws straight into a small texture with the icon painter to check coverage and soft edges.
 */
#include "engine/ui/sprite_atlas.h"

#include <gtest/gtest.h>

#include "engine/render/art/procedural_art.h"
#include "engine/render/art/raster_canvas.h"
#include "engine/render/texture.h"

namespace eng {
namespace {

// The rectangle holds the minimum u and v followed by the maximum ones. Their midpoint times the
// texture size gives the pixel, read from the texture as it is now, so the result stays right
// after the atlas has grown.
glm::vec4 CellCenter(const SpriteAtlas& atlas, int cell) {
    const glm::vec4 uv = atlas.UVRect(cell);
    const Texture& t = *atlas.GetTexture();
    return t.GetPixel(static_cast<int>((uv.x + uv.z) * 0.5f * static_cast<float>(t.Width())),
                      static_cast<int>((uv.y + uv.w) * 0.5f * static_cast<float>(t.Height())));
}

TEST(SpriteAtlas, PaintsEachNameOnceIntoItsOwnCell) {
    SpriteAtlas atlas;
    const int plank = atlas.Acquire("plank");
    const int rope = atlas.Acquire("rope");
    // The white cell has a fixed index of its own, and named icons must come after it.
    EXPECT_GT(plank, SpriteAtlas::kWhite);
    EXPECT_NE(plank, rope);
    EXPECT_EQ(atlas.Acquire("plank"), plank);
    EXPECT_EQ(atlas.Find("rope"), rope);
    // Looking up a name that was not acquired gives -1 instead of painting it; acquiring an empty
    // name also gives -1.
    EXPECT_EQ(atlas.Find("nail"), -1);
    EXPECT_EQ(atlas.Acquire(""), -1);
    EXPECT_EQ(atlas.NameOf(rope), "rope");
    // Generated tiles differ by name.
    EXPECT_NE(CellCenter(atlas, plank), CellCenter(atlas, rope));
}

// Names with a registered icon design show it; unknown ones a tile.
TEST(SpriteAtlas, ItemsShowTheRenderersIcons) {
    static const IconDesign kPlank[] = {
        {"Plank", [](RasterCanvas& c) {
             c.Box({0.5f, 0.5f}, {0.4f, 0.15f}, 20.0f, 0.02f, {0.8f, 0.6f, 0.4f, 1.0f});
         }}};
    IconAtlas::AddDesigns(kPlank);
    SpriteAtlas atlas;
    const int plank = atlas.Acquire("plank");
    const Sprite art = ProceduralArt::Icon("plank");
    const glm::vec4 uv = art.uvRect;
    const glm::vec4 expected = art.texture->Sample((uv.x + uv.z) * 0.5f, (uv.y + uv.w) * 0.5f);
    const glm::vec4 painted = CellCenter(atlas, plank);
    // The atlas pixel and the sampled artwork are read in different ways, so the colours only need
    // to agree within 0.05.
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(painted[c], expected[c], 0.05f);
    EXPECT_TRUE(ProceduralArt::Icons().ResolveDesign("mission_eat").empty());
    EXPECT_GT(CellCenter(atlas, atlas.Acquire("mission_eat")).a, 0.0f);
}

TEST(SpriteAtlas, DefinitionsPaintAndRepaint) {
    SpriteAtlas atlas;
    atlas.Define("hook", [](IconPainter& p) { p.Box({0.0f, 0.0f}, {1.0f, 1.0f}, {1.0f, 0.0f, 0.0f, 1.0f}); });
    const int hook = atlas.Acquire("hook");
    EXPECT_EQ(CellCenter(atlas, hook), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    const uint32_t version = atlas.GetTexture()->Version();
    // Redefining a name that already has a cell repaints that cell at once. The old index is used
    // again without a new acquire, and the texture version changes with the pixels.
    atlas.Define("hook", [](IconPainter& p) { p.Circle({0.5f, 0.5f}, 0.3f, {0.0f, 0.0f, 1.0f, 1.0f}); });
    EXPECT_EQ(CellCenter(atlas, hook), glm::vec4(0.0f, 0.0f, 1.0f, 1.0f));
    EXPECT_NE(atlas.GetTexture()->Version(), version);
}

TEST(SpriteAtlas, GrowsWithoutMovingEarlierIcons) {
    SpriteAtlas atlas;
    atlas.Define("first", [](IconPainter& p) { p.Clear({0.0f, 1.0f, 0.0f, 1.0f}); });
    const int first = atlas.Acquire("first");
    // Rows times columns gives the number of cells. Acquiring that many new names must overflow
    // the texture, since the white cell and the first icon already occupy two.
    const int cells = atlas.GetTexture()->Height() / SpriteAtlas::kCellSize * SpriteAtlas::kColumns;
    for (int i = 0; i < cells; ++i) atlas.Acquire("icon" + std::to_string(i));
    EXPECT_GT(atlas.GetTexture()->Height() / SpriteAtlas::kCellSize * SpriteAtlas::kColumns, cells);
    EXPECT_EQ(CellCenter(atlas, first), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(CellCenter(atlas, SpriteAtlas::kWhite), glm::vec4(1.0f));
}

TEST(IconPainter, ShapesCoverTheirAreaWithSoftEdges) {
    Texture t("t", 64, 64, glm::vec4(0.0f));
    IconPainter p(t, 0, 0, 64);
    // The rim runs through the middle of pixel column 48.
    p.Circle({0.5f, 0.5f}, 16.5f / 64.0f, {1.0f, 1.0f, 1.0f, 1.0f});
    EXPECT_EQ(t.GetPixel(32, 32).a, 1.0f);
    EXPECT_EQ(t.GetPixel(2, 2).a, 0.0f);
    const float edge = t.GetPixel(48, 31).a;
    EXPECT_GT(edge, 0.2f);
    EXPECT_LT(edge, 0.8f);

    p.Line({0.1f, 0.9f}, {0.9f, 0.9f}, 0.1f, {1.0f, 0.0f, 0.0f, 0.5f});
    // A height of 0.9 is pixel 57.6, which falls in row 57. The circle ends at 48.5, so the line's
    // half alpha lands on empty pixels there and is read back unchanged.
    EXPECT_NEAR(t.GetPixel(32, 57).a, 0.5f, 0.01f);
    const glm::vec2 tri[3] = {{0.0f, 0.0f}, {0.3f, 0.0f}, {0.0f, 0.3f}};
    p.Polygon(tri, 3, {0.0f, 1.0f, 0.0f, 1.0f});
    // The triangle's legs are 19.2 pixels long. Pixel (3, 3) is well inside, while (18, 18) is
    // within the bounding box but beyond the slanted edge.
    EXPECT_EQ(t.GetPixel(3, 3), glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(t.GetPixel(18, 18).a, 0.0f);
}

}  // namespace
}  // namespace eng
