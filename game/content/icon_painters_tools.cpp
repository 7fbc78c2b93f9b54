/*
 * Paints the icons for tools, weapons and ammunition. Shafts and bodies generally go down first,
 * then heads, bindings and highlights over them, because a later shape hides what lies beneath it.
 * The outline width is canvas state, turned off for marks that belong to a surface and back on for
 * parts with their own silhouette. Coordinates are fractions of the canvas with y pointing up.
 */
#include <array>
#include <cmath>

#include "engine/render/art/raster_canvas.h"
#include "game/content/art_palette.h"
#include "game/content/icon_painters.h"

namespace Tarnwick::icons {

using glm::vec2;
using glm::vec4;

void Hook(RasterCanvas& c) {
    // An upright grappling hook: ring and rope on top, three prongs curling up below.
    c.SetOutline(kOutline);
    const std::array<vec2, 4> rope = {{{0.5f, 0.84f}, {0.62f, 0.94f}, {0.78f, 0.9f}, {0.9f, 0.96f}}};
    c.Polyline(rope, 0.055f, palette::kRope);
    // The side prongs mirror each other across x = 0.5 and start at the same joint, where the
    // shank is later painted over them.
    const std::array<vec2, 4> left = {{{0.5f, 0.3f}, {0.3f, 0.22f}, {0.2f, 0.34f}, {0.24f, 0.46f}}};
    const std::array<vec2, 4> right = {{{0.5f, 0.3f}, {0.7f, 0.22f}, {0.8f, 0.34f}, {0.76f, 0.46f}}};
    c.Polyline(left, 0.07f, palette::kMetal);
    c.Polyline(right, 0.07f, palette::kMetal);
    c.Line({0.5f, 0.3f}, {0.5f, 0.12f}, 0.07f, palette::kMetal);
    c.Line({0.5f, 0.3f}, {0.5f, 0.74f}, 0.08f, palette::kMetal);
    c.Ring({0.5f, 0.8f}, 0.06f, 0.04f, palette::kMetal);
    c.SetOutline(0.0f);
    c.Line({0.485f, 0.36f}, {0.485f, 0.68f}, 0.02f, palette::kPlasticWhite);
    // The binding is slightly wider than the shank, 0.085 against 0.08, and covers the middle of
    // the highlight drawn just before it.
    c.Line({0.5f, 0.5f}, {0.5f, 0.6f}, 0.085f, palette::kRope);
}

void Hammer(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.25f, 0.15f}, {0.58f, 0.62f}, 0.08f, palette::kWood);
    c.Box({0.6f, 0.66f}, {0.24f, 0.08f}, -35.0f, 0.02f, palette::kMetal);
    c.SetOutline(0.0f);
    c.Line({0.27f, 0.18f}, {0.35f, 0.3f}, 0.08f, palette::kRopeDark);
    c.Box({0.76f, 0.77f}, {0.05f, 0.08f}, -35.0f, 0.01f, palette::kMetalDark);
}

void Unarmed(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.45f}, {0.25f, 0.22f}, 0.0f, 0.09f, palette::kSkin);
    c.Box({0.3f, 0.42f}, {0.08f, 0.14f}, 20.0f, 0.05f, palette::kSkin);
    c.SetOutline(0.0f);
    // Three creases split the top of the fist into four fingers.
    for (float x : {0.42f, 0.54f, 0.66f}) c.Line({x, 0.62f}, {x, 0.5f}, 0.02f, palette::kSkinShade);
    c.SetOutline(kOutline);
    // The cuff reaches up to 0.27 and the fist down to 0.23, so painting the cuff last makes the
    // hand come out of it.
    c.Box({0.52f, 0.2f}, {0.2f, 0.07f}, 0.0f, 0.02f, palette::kSleeve);
}

void Spear(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.12f, 0.12f}, {0.68f, 0.68f}, 0.055f, palette::kWoodLight);
    const std::array<vec2, 4> tip = {{{0.63f, 0.72f}, {0.72f, 0.63f}, {0.9f, 0.9f}, {0.66f, 0.66f}}};
    c.Polygon(tip, palette::kMetal);
    // The lashing covers the place where the shaft meets the head, so it follows both.
    c.Line({0.6f, 0.6f}, {0.66f, 0.66f}, 0.08f, palette::kRope);
    c.SetOutline(0.0f);
    c.Line({0.3f, 0.3f}, {0.36f, 0.36f}, 0.07f, palette::kClothRed);
}

void Bow(RasterCanvas& c) {
    c.SetOutline(kOutline);
    std::array<vec2, 9> arc;
    for (size_t i = 0; i < arc.size(); ++i) {
        // Runs t from -1 to 1 over nine points; the 8 is the number of gaps, so it must change
        // with the array size.
        float t = -1.0f + 2.0f * static_cast<float>(i) / 8.0f;
        // A parabola: the ends lie at x 0.36 and the middle bulges to 0.62. For i = 2, t is -0.5
        // and the point is (0.555, 0.31).
        arc[i] = {0.36f + 0.26f * (1.0f - t * t), 0.5f + 0.38f * t};
    }
    c.Polyline(arc, 0.06f, palette::kWood);
    c.SetOutline(0.0f);
    // Taking the curve's own end points keeps the string attached if the bow is reshaped.
    c.Line(arc.front(), arc.back(), 0.015f, palette::kCloth);
    c.Line({0.6f, 0.45f}, {0.63f, 0.55f}, 0.07f, palette::kClothRed);
}

void Arrow(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.18f, 0.18f}, {0.74f, 0.74f}, 0.035f, palette::kWoodLight);
    const std::array<vec2, 3> tip = {{{0.68f, 0.8f}, {0.8f, 0.68f}, {0.88f, 0.88f}}};
    c.Polygon(tip, palette::kMetal);
    const std::array<vec2, 4> vane = {{{0.16f, 0.3f}, {0.28f, 0.3f}, {0.34f, 0.26f}, {0.2f, 0.2f}}};
    c.Polygon(vane, palette::kClothRed);
    // The first vane with x and y swapped, which mirrors it across the diagonal shaft. Edit the
    // two together.
    const std::array<vec2, 4> vane2 = {{{0.3f, 0.16f}, {0.3f, 0.28f}, {0.26f, 0.34f}, {0.2f, 0.2f}}};
    c.Polygon(vane2, palette::kCloth);
}

void Axe(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.25f, 0.14f}, {0.55f, 0.8f}, 0.07f, palette::kWood);
    const std::array<vec2, 5> blade = {
        {{0.5f, 0.62f}, {0.78f, 0.5f}, {0.86f, 0.72f}, {0.74f, 0.9f}, {0.55f, 0.78f}}};
    c.Polygon(blade, palette::kMetal);
    c.SetOutline(0.0f);
    c.Line({0.8f, 0.54f}, {0.78f, 0.85f}, 0.025f, palette::kPlasticWhite);
}

void Gun(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.58f, 0.58f}, {0.3f, 0.07f}, 0.0f, 0.02f, palette::kMetalDark);
    // The barrel starts at 0.75, inside the body that ends at 0.88, so no gap can show between
    // them.
    c.Line({0.75f, 0.6f}, {0.93f, 0.6f}, 0.04f, palette::kMetal);
    c.Box({0.36f, 0.42f}, {0.06f, 0.13f}, -15.0f, 0.02f, palette::kWoodDark);
    c.Box({0.55f, 0.43f}, {0.05f, 0.1f}, 8.0f, 0.01f, palette::kMetal);
    const std::array<vec2, 4> stock = {{{0.06f, 0.48f}, {0.3f, 0.53f}, {0.3f, 0.65f}, {0.08f, 0.62f}}};
    c.Polygon(stock, palette::kWood);
}

void Bullet(RasterCanvas& c) {
    c.SetOutline(kOutline);
    for (int i = 0; i < 3; ++i) {
        float x = 0.3f + 0.2f * static_cast<float>(i);
        c.Box({x, 0.4f}, {0.065f, 0.17f}, 0.0f, 0.01f, palette::kPlasticYellow);
        // The tip has the same half width as the case, 0.065, so their sides line up, and its
        // lower half overlaps the case.
        c.Ellipse({x, 0.6f}, {0.065f, 0.12f}, 0.0f, vec4(0.8f, 0.5f, 0.25f, 1.0f));
    }
}

void FishingRod(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Line({0.15f, 0.15f}, {0.82f, 0.86f}, 0.04f, palette::kWood);
    c.Circle({0.3f, 0.3f}, 0.07f, palette::kMetalDark);
    c.SetOutline(0.0f);
    // The line starts exactly at the rod's tip, and the float painted afterwards hides its lower
    // end.
    c.Line({0.82f, 0.86f}, {0.84f, 0.3f}, 0.012f, palette::kCloth);
    c.SetOutline(kOutline * 0.7f);
    c.Circle({0.84f, 0.28f}, 0.04f, palette::kPlasticRed);
}

}  // namespace Tarnwick::icons
