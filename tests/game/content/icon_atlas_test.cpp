/*
 * Checks that the atlas gives each design its own slot and picture, leads item names to designs by
 * keyword and falls back to badges until its slots run out; the last two tests check the canvas's
 * soft edges, outlines and polygon fill. Slots are compared through a sprite's uvRect, pictures
 * through Pixels, which reads the cell back from the texture as bytes. Each atlas test creates its
 * own atlas, so slots taken in one test do not count in another.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/render/art/icon_atlas.h"
#include "engine/render/art/raster_canvas.h"
#include "game/content/icon_painters.h"

namespace Tarnwick {
namespace {

using namespace eng;

// The icon's pixels, for comparing two icons.
std::vector<uint8_t> Pixels(const IconAtlas& atlas, const Sprite& s) {
    // uvRect holds fractions of the texture, so its corner is scaled to pixels. Adding 0.5 before
    // the cast rounds to the nearest pixel; plain truncation could land one pixel short.
    const Texture& t = *atlas.GetTexture();
    int x0 = static_cast<int>(s.uvRect.x * t.Width() + 0.5f),
        y0 = static_cast<int>(s.uvRect.y * t.Height() + 0.5f);
    std::vector<uint8_t> out;
    for (int y = 0; y < IconAtlas::kIconSize; ++y)
        for (int x = 0; x < IconAtlas::kIconSize; ++x) {
            glm::vec4 p = t.GetPixel(x0 + x, y0 + y);
            for (int k = 0; k < 4; ++k) out.push_back(static_cast<uint8_t>(p[k] * 255.0f + 0.5f));
        }
    return out;
}

// Expects four bytes per pixel as Pixels writes them, so index 3 and each fourth byte after it is
// an alpha value.
size_t OpaqueCount(const std::vector<uint8_t>& px) {
    size_t n = 0;
    for (size_t i = 3; i < px.size(); i += 4) n += px[i] > 128;
    return n;
}

TEST(IconAtlas, EveryDesignHasItsOwnVisibleIcon) {
    IconAtlas atlas;
    std::set<std::vector<uint8_t>> seen;
    std::set<std::pair<float, float>> slots;
    for (const IconDesign& d : IconDesigns()) {
        Sprite s = atlas.Find(d.name);
        ASSERT_TRUE(s.Valid()) << d.name;
        EXPECT_EQ(s.name, d.name);
        EXPECT_EQ(atlas.ResolveDesign(d.name), d.name);
        auto px = Pixels(atlas, s);
        // Reads at a glance: covers a good part of its cell, leaves a margin.
        size_t opaque = OpaqueCount(px);
        // px.size() / 4 is the number of pixels, so an icon must cover more than a twelfth of its
        // cell and less than nine tenths.
        EXPECT_GT(opaque, px.size() / 4 / 12) << d.name << " is nearly empty";
        EXPECT_LT(opaque, px.size() / 4 * 9 / 10) << d.name << " fills its whole cell";
        // The set compares whole byte vectors, so this catches exact copies only; one differing
        // byte is enough to pass.
        EXPECT_TRUE(seen.insert(px).second) << d.name << " looks like another icon";
        EXPECT_TRUE(slots.insert({s.uvRect.x, s.uvRect.y}).second) << d.name;
    }
}

TEST(IconAtlas, ItemNamesFindTheirIconByKeyword) {
    IconAtlas atlas;
    struct Case {
        const char* name;
        const char* design;
    };
    // Several names could match more than one keyword, and these cases pin down which wins:
    // "Supply Chest" must not end at "Chest", "Fishnet" must not become a fish, and "Bowl" goes to
    // "Soup" although it contains "bow". "hammer" shows that case does not matter.
    const Case cases[] = {
        {"Hook", "Hook"},
        {"hammer", "Hammer"},
        {"Wood Plank", "Plank"},
        {"Cooked Shark Meat", "Cooked Meat"},
        {"Raw Shark Meat", "Raw Meat"},
        {"Grilled Fish", "Cooked Fish"},
        {"Fishnet", "Fishnet"},
        {"Supply Chest", "Supply Chest"},
        {"Storage Chest", "Chest"},
        {"Garden Bed", "Garden Bed"},
        {"Simple Bed", "Bed"},
        {"Palm Leaf", "Leaves"},
        {"Clean Water", "Fresh Water"},
        {"Bowl", "Soup"},
        {"Wooden Bow", "Bow"},
        {"Floor", "Floor"},
        {"LvlUp", "LvlUp"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(atlas.ResolveDesign(c.name), c.design) << c.name;
        Sprite a = atlas.Find(c.name), b = atlas.Find(c.design);
        EXPECT_EQ(a.uvRect, b.uvRect) << c.name << " shares the slot of its design";
    }
}

TEST(IconAtlas, UnknownNamesGetDistinctBadgesAndTheAtlasNeverOverflows) {
    IconAtlas atlas;
    Sprite a = atlas.Find("Quux Gadget");
    Sprite b = atlas.Find("Zorb");
    EXPECT_EQ(atlas.ResolveDesign("Zorb"), "");
    EXPECT_NE(a.uvRect, b.uvRect);
    EXPECT_NE(Pixels(atlas, a), Pixels(atlas, b));
    EXPECT_EQ(atlas.Find("Zorb").uvRect, b.uvRect) << "the same name finds the same badge";
    // The two badges above already take slots, and this asks for ten more names than the atlas has
    // slots, so it is certain to fill up on the way.
    for (int i = 0; i < IconAtlas::kSlots + 10; ++i) atlas.Find("Thing " + std::to_string(i));
    EXPECT_EQ(atlas.UsedSlots(), IconAtlas::kSlots);
    // Once the atlas is full, new names share one fallback slot instead of failing or overwriting
    // an earlier icon.
    Sprite overflow = atlas.Find("One Too Many");
    EXPECT_EQ(overflow.uvRect, atlas.Find("Missing").uvRect);
}

TEST(RasterCanvas, ShapesHaveSmoothEdgesAndOutlines) {
    RasterCanvas c(64, 64);
    c.SetOutline(0.05f, {0, 0, 0, 1});
    // Sizes are fractions of the canvas: on 64 pixels the radius is 16 and the outline 3.2 wide.
    // The pixel 18 below the centre therefore falls in the ring between 16 and 19.2.
    c.Circle({0.5f, 0.5f}, 0.25f, {1, 0, 0, 1});
    EXPECT_EQ(c.Pixel(32, 32), glm::vec4(1, 0, 0, 1));
    // Just outside the fill lies the dark outline, then nothing.
    glm::vec4 ring = c.Pixel(32, 32 + 18);
    EXPECT_LT(ring.r, 0.2f);
    EXPECT_GT(ring.a, 0.9f);
    EXPECT_EQ(c.Pixel(2, 2).a, 0.0f);
    // Edge pixels are partly covered.
    bool partial = false;
    // The row through the centre crosses the outline's outer edge twice, so smoothing must leave
    // some pixel there neither empty nor full.
    for (int x = 0; x < 64; ++x) {
        float a = c.Pixel(x, 32).a;
        partial = partial || (a > 0.05f && a < 0.95f);
    }
    EXPECT_TRUE(partial);
}

TEST(RasterCanvas, PolygonsFillConcaveOutlines) {
    RasterCanvas c(40, 40);
    // An L shape, its corners listed in order around the outline. At 40 pixels, (30, 30) is (0.75,
    // 0.75): inside the bounding box but beyond both bars, which end at 0.4.
    const std::array<glm::vec2, 6> l = {
        {{0.1f, 0.1f}, {0.9f, 0.1f}, {0.9f, 0.4f}, {0.4f, 0.4f}, {0.4f, 0.9f}, {0.1f, 0.9f}}};
    c.Polygon(l, {0, 1, 0, 1});
    EXPECT_EQ(c.Pixel(8, 28).a, 1.0f);   // in the upright bar
    EXPECT_EQ(c.Pixel(30, 8).a, 1.0f);   // in the foot
    EXPECT_EQ(c.Pixel(30, 30).a, 0.0f);  // in the notch
}

}  // namespace
}  // namespace Tarnwick
