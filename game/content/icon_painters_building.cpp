/*
 * Paints the icons for building pieces, furniture and stations from a few flat shapes. Coordinates
 * run from 0 to 1 with y pointing up, and boxes and ellipses are given by centre and half size.
 * Later shapes cover earlier ones, so the order of calls is the depth order. The outline width is
 * state kept on the canvas: each painter sets it before its first shape, so it doesn't depend on
 * what was painted before. Large shapes get the full outline, while surface details are mostly
 * drawn with it off.
 */
#include <array>
#include <cmath>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/render/art/raster_canvas.h"
#include "game/content/art_palette.h"
#include "game/content/icon_painters.h"

namespace Tarnwick::icons {

using glm::vec2;
using glm::vec4;

namespace {

// A tile seen from above at an angle: a rhombus split into boards.
void Tile(RasterCanvas& c, const vec4& a, const vec4& b, int boards) {
    // Corners run bottom, right, top, left. Seams join equal fractions of two opposite edges, so
    // they stay parallel to the other two.
    c.SetOutline(kOutline);
    const std::array<vec2, 4> top = {{{0.5f, 0.2f}, {0.9f, 0.45f}, {0.5f, 0.7f}, {0.1f, 0.45f}}};
    c.Polygon(top, a);
    c.SetOutline(0.0f);
    // Starts at 1 because the outer edges already exist: 4 boards need 3 seams, the first from
    // (0.6, 0.2625) to (0.2, 0.5125). With 1 board or fewer the loop doesn't run, so there is no
    // division by zero.
    for (int i = 1; i < boards; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(boards);
        vec2 p0 = glm::mix(top[0], top[1], t), p1 = glm::mix(top[3], top[2], t);
        c.Line(p0, p1, 0.02f, b);
    }
}

}  // namespace

void Foundation(RasterCanvas& c) {
    c.SetOutline(kOutline);
    // Logs stack upwards 0.13 apart, with left ends at y 0.28, 0.41, 0.54 and 0.67. The right ends
    // sit 0.08 higher for a slight slant.
    for (int i = 0; i < 4; ++i) {
        float y = 0.28f + 0.13f * static_cast<float>(i);
        c.Line({0.2f, y}, {0.8f, y + 0.08f}, 0.12f, i % 2 ? palette::kLog : palette::kWood);
        // The radius is half the log's width, so the cut end caps it exactly.
        c.Circle({0.8f, y + 0.08f}, 0.06f, palette::kLogEnd);
    }
    c.SetOutline(0.0f);
    // The rope comes last so that it crosses over the whole stack.
    c.Line({0.38f, 0.22f}, {0.36f, 0.8f}, 0.04f, palette::kRope);
}

void Floor(RasterCanvas& c) {
    Tile(c, palette::kWoodLight, palette::kWoodDark, 4);
}

void Wall(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.5f}, {0.32f, 0.36f}, 0.0f, 0.01f, palette::kWood);
    c.SetOutline(0.0f);
    // The box spans x 0.18 to 0.82, so these seams cut it into four boards 0.16 wide.
    for (float x : {0.34f, 0.5f, 0.66f}) c.Line({x, 0.16f}, {x, 0.84f}, 0.02f, palette::kWoodDark);
    for (float y : {0.3f, 0.7f}) c.Box({0.5f, y}, {0.3f, 0.035f}, 0.0f, 0.0f, palette::kWoodDark);
}

void Door(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.5f}, {0.36f, 0.38f}, 0.0f, 0.01f, palette::kWoodDark);
    c.Box({0.5f, 0.44f}, {0.18f, 0.3f}, 0.0f, 0.01f, palette::kWoodLight);
    c.SetOutline(0.0f);
    // The seams stop at 0.16 and 0.72, just inside the panel's 0.14 to 0.74, since without an
    // outline any overshoot would show on the frame.
    c.Line({0.44f, 0.16f}, {0.44f, 0.72f}, 0.02f, palette::kWood);
    c.Line({0.56f, 0.16f}, {0.56f, 0.72f}, 0.02f, palette::kWood);
    c.Circle({0.62f, 0.44f}, 0.03f, palette::kMetalDark);
}

void Pillar(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.5f}, {0.1f, 0.38f}, 0.0f, 0.01f, palette::kWood);
    // The end blocks go over the shaft and hide its ends at 0.12 and 0.88.
    c.Box({0.5f, 0.14f}, {0.16f, 0.05f}, 0.0f, 0.01f, palette::kWoodDark);
    c.Box({0.5f, 0.86f}, {0.16f, 0.05f}, 0.0f, 0.01f, palette::kWoodDark);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.34f}, {0.1f, 0.03f}, 0.0f, 0.0f, palette::kRope);
    c.Box({0.5f, 0.66f}, {0.1f, 0.03f}, 0.0f, 0.0f, palette::kRope);
}

void Ladder(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.32f, 0.1f}, {0.32f, 0.9f}, 0.06f, palette::kWood);
    c.Line({0.68f, 0.1f}, {0.68f, 0.9f}, 0.06f, palette::kWood);
    // Rungs run between the rails' centre lines and are painted over them, so no gap shows at the
    // joints.
    for (float y : {0.25f, 0.45f, 0.65f, 0.85f}) c.Line({0.32f, y}, {0.68f, y}, 0.05f, palette::kWoodLight);
}

void Workbench(RasterCanvas& c) {
    c.SetOutline(kOutline);
    for (float x : {0.24f, 0.76f}) c.Box({x, 0.32f}, {0.04f, 0.2f}, 0.0f, 0.01f, palette::kWoodDark);
    // The top spans y 0.49 to 0.61 and covers the leg tops at 0.52. The saw and its handle start
    // at 0.62, so they appear to rest on it.
    c.Box({0.5f, 0.55f}, {0.4f, 0.06f}, 0.0f, 0.01f, palette::kWood);
    const std::array<vec2, 4> saw = {{{0.28f, 0.62f}, {0.62f, 0.62f}, {0.62f, 0.68f}, {0.3f, 0.75f}}};
    c.Polygon(saw, palette::kMetal);
    c.Box({0.7f, 0.66f}, {0.06f, 0.04f}, 0.0f, 0.01f, palette::kPlasticRed);
}

void Furnace(RasterCanvas& c) {
    c.SetOutline(kOutline);
    // The chimney reaches down to 0.66 and the body up to 0.7. Painting the body second hides the
    // overlap.
    c.Box({0.66f, 0.78f}, {0.06f, 0.12f}, 0.0f, 0.01f, palette::kMetalDark);
    const std::array<vec2, 4> body = {{{0.16f, 0.14f}, {0.84f, 0.14f}, {0.74f, 0.7f}, {0.26f, 0.7f}}};
    c.Polygon(body, palette::kStone);
    c.Box({0.5f, 0.34f}, {0.14f, 0.12f}, 0.0f, 0.05f, palette::kFire);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.3f}, {0.1f, 0.06f}, 0.0f, 0.03f, palette::kPlasticYellow);
    // The courses stay within 0.28 to 0.72 because the body narrows towards its top.
    for (float y : {0.52f, 0.62f}) c.Line({0.28f, y}, {0.72f, y}, 0.015f, palette::kStoneDark);
}

void Campfire(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.2f, 0.2f}, {0.8f, 0.36f}, 0.08f, palette::kLog);
    c.Line({0.2f, 0.36f}, {0.8f, 0.2f}, 0.08f, palette::kWoodDark);
    // The point at (0.5, 0.64) dents inwards between two tongues of flame, so this outline is
    // concave.
    const std::array<vec2, 6> flame = {
        {{0.32f, 0.32f}, {0.68f, 0.32f}, {0.7f, 0.55f}, {0.56f, 0.86f}, {0.5f, 0.64f}, {0.34f, 0.6f}}};
    c.Polygon(flame, palette::kFire);
    c.SetOutline(0.0f);
    const std::array<vec2, 4> inner = {{{0.42f, 0.34f}, {0.6f, 0.34f}, {0.58f, 0.55f}, {0.46f, 0.5f}}};
    c.Polygon(inner, palette::kPlasticYellow);
}

void Cauldron(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ellipse({0.5f, 0.45f}, {0.3f, 0.26f}, 0.0f, palette::kMetalDark);
    // The rim is as wide as the pot and covers its rounded top, which gives the opening. The water
    // is smaller on both axes, leaving a metal edge visible.
    c.Ellipse({0.5f, 0.64f}, {0.3f, 0.07f}, 0.0f, palette::kMetal);
    c.SetOutline(0.0f);
    c.Ellipse({0.5f, 0.64f}, {0.24f, 0.045f}, 0.0f, palette::kWater);
    for (float x : {0.42f, 0.56f}) c.Line({x, 0.74f}, {x + 0.03f, 0.9f}, 0.025f, vec4(1, 1, 1, 0.75f));
    c.Box({0.5f, 0.12f}, {0.2f, 0.04f}, 0.0f, 0.02f, palette::kFire);
}

void Fishnet(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.5f}, {0.36f, 0.36f}, 0.0f, 0.02f, palette::kWood);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.5f}, {0.3f, 0.3f}, 0.0f, 0.0f, vec4(0.2f, 0.5f, 0.7f, 1.0f));
    // Four lines each way, at 0.32, 0.44, 0.56 and 0.68, divide the 0.2 to 0.8 opening into five
    // equal cells.
    for (int i = 1; i < 5; ++i) {
        float t = 0.2f + 0.6f * static_cast<float>(i) / 5.0f;
        c.Line({t, 0.2f}, {t, 0.8f}, 0.015f, palette::kNet);
        c.Line({0.2f, t}, {0.8f, t}, 0.015f, palette::kNet);
    }
    c.SetOutline(kOutline * 0.7f);
    // The floats are centred on the frame's outer corners, 0.5 plus or minus 0.36, and a thinner
    // outline keeps them from looking heavy.
    for (vec2 p : {vec2(0.14f, 0.14f), vec2(0.86f, 0.14f), vec2(0.14f, 0.86f), vec2(0.86f, 0.86f)})
        c.Circle(p, 0.06f, palette::kFloat);
}

void GardenBed(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.3f}, {0.38f, 0.14f}, 0.0f, 0.02f, palette::kWood);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.42f}, {0.34f, 0.03f}, 0.0f, 0.0f, palette::kSoil);
    c.SetOutline(kOutline * 0.8f);
    for (float x : {0.3f, 0.5f, 0.7f}) {
        // Stems start at 0.44, inside the soil strip that ends at 0.45, so the plants look rooted.
        c.Line({x, 0.44f}, {x, 0.62f}, 0.03f, palette::kLeafDark);
        c.Ellipse({x - 0.06f, 0.64f}, {0.07f, 0.035f}, 25.0f, palette::kLeaf);
        c.Ellipse({x + 0.06f, 0.68f}, {0.07f, 0.035f}, -25.0f, palette::kLeaf);
    }
}

void Chest(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.38f}, {0.36f, 0.2f}, 0.0f, 0.02f, palette::kWood);
    c.Box({0.5f, 0.64f}, {0.36f, 0.1f}, 0.0f, 0.06f, palette::kWoodLight);
    c.SetOutline(0.0f);
    for (float x : {0.3f, 0.7f}) c.Box({x, 0.48f}, {0.035f, 0.28f}, 0.0f, 0.0f, palette::kWoodDark);
    c.SetOutline(kOutline * 0.7f);
    // The lock spans 0.48 to 0.6 and so bridges the lid's lower edge at 0.54. It follows the
    // straps because it needs an outline and they don't.
    c.Box({0.5f, 0.54f}, {0.05f, 0.06f}, 0.0f, 0.01f, palette::kPlasticYellow);
}

void Bed(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.18f, 0.5f}, {0.05f, 0.22f}, 0.0f, 0.01f, palette::kWoodDark);
    c.Box({0.52f, 0.38f}, {0.36f, 0.1f}, 0.0f, 0.02f, palette::kWood);
    c.Box({0.52f, 0.5f}, {0.34f, 0.06f}, 0.0f, 0.02f, palette::kClothRed);
    c.Box({0.32f, 0.58f}, {0.1f, 0.05f}, 0.0f, 0.03f, palette::kPlasticWhite);
}

void Table(RasterCanvas& c) {
    c.SetOutline(kOutline);
    for (float x : {0.24f, 0.76f}) c.Box({x, 0.36f}, {0.04f, 0.22f}, 0.0f, 0.01f, palette::kWoodDark);
    c.Box({0.5f, 0.6f}, {0.38f, 0.05f}, 0.0f, 0.01f, palette::kWoodLight);
}

void Chair(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.34f, 0.58f}, {0.04f, 0.3f}, 0.0f, 0.01f, palette::kWoodDark);
    c.Box({0.66f, 0.3f}, {0.04f, 0.14f}, 0.0f, 0.01f, palette::kWoodDark);
    // The seat spans x 0.3 to 0.7, the outer edges of the two posts, and covers both where it
    // crosses them.
    c.Box({0.5f, 0.46f}, {0.2f, 0.04f}, 0.0f, 0.01f, palette::kWood);
    c.Box({0.34f, 0.72f}, {0.05f, 0.14f}, 0.0f, 0.01f, palette::kWoodLight);
}

void SupplyChest(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.45f}, {0.38f, 0.24f}, 0.0f, 0.03f, palette::kPlasticOrange);
    c.Box({0.5f, 0.67f}, {0.39f, 0.05f}, 0.0f, 0.02f, palette::kPlasticYellow);
    c.SetOutline(0.0f);
    for (float x : {0.27f, 0.73f}) c.Box({x, 0.46f}, {0.04f, 0.26f}, 0.0f, 0.0f, palette::kMetalDark);
    // Two bars with swapped half sizes share a centre, which makes a cross with equal arms. Move
    // them together.
    c.Box({0.5f, 0.44f}, {0.1f, 0.03f}, 0.0f, 0.0f, palette::kPlasticWhite);
    c.Box({0.5f, 0.44f}, {0.03f, 0.1f}, 0.0f, 0.0f, palette::kPlasticWhite);
}

void Boat(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 5> hull = {
        {{0.08f, 0.5f}, {0.92f, 0.55f}, {0.78f, 0.3f}, {0.5f, 0.24f}, {0.22f, 0.3f}}};
    c.Polygon(hull, palette::kPlasticBlue);
    c.SetOutline(0.0f);
    // The stripe is drawn without an outline, so its corners must stay inside the hull's slanted
    // sides: at y 0.36 the left side is at about x 0.178, and the stripe starts at 0.18.
    const std::array<vec2, 4> stripe = {{{0.18f, 0.36f}, {0.82f, 0.38f}, {0.76f, 0.3f}, {0.24f, 0.3f}}};
    c.Polygon(stripe, palette::kPlasticWhite);
    // The oar crosses the hull's edge, so it needs its own outline again.
    c.SetOutline(kOutline);
    c.Line({0.3f, 0.72f}, {0.62f, 0.4f}, 0.035f, palette::kWood);
    c.Ellipse({0.28f, 0.74f}, {0.05f, 0.1f}, 45.0f, palette::kWood);
}

}  // namespace Tarnwick::icons
