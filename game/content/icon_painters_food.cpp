/*
 * Paints the food and drink icons, layering flat shapes from back to front on a canvas where y
 * points up. Raw and cooked fish share one shape routine, as do raw and cooked meat, so a change
 * of form there reaches both icons. The canvas remembers the outline width between calls, so
 * painters switch it on for silhouettes and off for surface marks. Steam is drawn as short, partly
 * transparent strokes above the food.
 */
#include <array>
#include <cmath>

#include "engine/render/art/raster_canvas.h"
#include "game/content/art_palette.h"
#include "game/content/icon_painters.h"

namespace Tarnwick::icons {

using glm::vec2;
using glm::vec4;

namespace {

// The flag picks the markings: three slanted grill marks when cooked, one gill line when raw. Both
// are shaded from the body colour, so a new colour needs no other edit.
void FishShape(RasterCanvas& c, const vec4& body, const vec4& belly, bool cooked) {
    c.SetOutline(kOutline);
    const std::array<vec2, 3> tail = {{{0.24f, 0.5f}, {0.06f, 0.7f}, {0.08f, 0.3f}}};
    // The tail's point at x 0.24 lies inside the body, which starts at 0.18, so the body has to
    // come second to hide the joint.
    c.Polygon(tail, body);
    c.Ellipse({0.52f, 0.5f}, {0.34f, 0.18f}, 0.0f, body);
    c.SetOutline(0.0f);
    c.Ellipse({0.54f, 0.44f}, {0.26f, 0.08f}, 0.0f, belly);
    c.Circle({0.74f, 0.54f}, 0.035f, palette::kBlack);
    if (cooked)
        for (float x : {0.4f, 0.52f, 0.64f})
            c.Line({x - 0.04f, 0.38f}, {x + 0.04f, 0.62f}, 0.03f, Shade(body, 0.55f));
    else
        c.Line({0.62f, 0.36f}, {0.64f, 0.64f}, 0.02f, Shade(body, 0.75f));
}

// The bone goes first so that the meat overlaps its inner end. The two knobs mirror each other
// across the diagonal. Only the colours passed in tell raw from cooked.
void MeatShape(RasterCanvas& c, const vec4& meat, const vec4& fat) {
    c.SetOutline(kOutline);
    c.Line({0.22f, 0.22f}, {0.42f, 0.42f}, 0.1f, palette::kPlasticWhite);
    c.Circle({0.18f, 0.24f}, 0.06f, palette::kPlasticWhite);
    c.Circle({0.24f, 0.18f}, 0.06f, palette::kPlasticWhite);
    c.Ellipse({0.58f, 0.58f}, {0.28f, 0.22f}, 40.0f, meat);
    c.SetOutline(0.0f);
    c.Ellipse({0.6f, 0.62f}, {0.16f, 0.1f}, 40.0f, fat);
}

}  // namespace

void RawFish(RasterCanvas& c) {
    FishShape(c, vec4(0.45f, 0.62f, 0.8f, 1.0f), vec4(0.85f, 0.9f, 0.95f, 1.0f), false);
}
void CookedFish(RasterCanvas& c) {
    FishShape(c, vec4(0.82f, 0.52f, 0.24f, 1.0f), vec4(0.95f, 0.78f, 0.5f, 1.0f), true);
}
void RawMeat(RasterCanvas& c) {
    MeatShape(c, vec4(0.86f, 0.32f, 0.36f, 1.0f), vec4(0.98f, 0.7f, 0.72f, 1.0f));
}
void CookedMeat(RasterCanvas& c) {
    MeatShape(c, vec4(0.62f, 0.33f, 0.18f, 1.0f), vec4(0.82f, 0.5f, 0.28f, 1.0f));
}

void Potato(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ellipse({0.5f, 0.48f}, {0.32f, 0.24f}, 15.0f, vec4(0.82f, 0.66f, 0.4f, 1.0f));
    c.SetOutline(0.0f);
    for (vec2 p : {vec2(0.38f, 0.5f), vec2(0.56f, 0.6f), vec2(0.64f, 0.4f)})
        c.Circle(p, 0.022f, palette::kWoodDark);
    c.Ellipse({0.44f, 0.58f}, {0.12f, 0.05f}, 15.0f, vec4(0.92f, 0.8f, 0.55f, 1.0f));
}

void BakedPotato(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ellipse({0.5f, 0.46f}, {0.33f, 0.24f}, 15.0f, vec4(0.6f, 0.4f, 0.2f, 1.0f));
    // The open flesh keeps the outline on, so it reads as a cut in the skin rather than a
    // highlight.
    c.Ellipse({0.5f, 0.52f}, {0.18f, 0.1f}, 15.0f, vec4(0.98f, 0.88f, 0.5f, 1.0f));
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.56f}, {0.05f, 0.04f}, 15.0f, 0.01f, palette::kPlasticYellow);
    for (float x : {0.42f, 0.55f}) c.Line({x, 0.74f}, {x + 0.03f, 0.88f}, 0.025f, vec4(1, 1, 1, 0.7f));
}

void Coconut(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Circle({0.5f, 0.46f}, 0.3f, vec4(0.5f, 0.32f, 0.18f, 1.0f));
    c.SetOutline(0.0f);
    for (vec2 p : {vec2(0.42f, 0.6f), vec2(0.54f, 0.62f), vec2(0.48f, 0.52f)})
        c.Circle(p, 0.035f, palette::kWoodDark);
    // The leaf sticks out past the shell, so the outline comes back on for it.
    c.SetOutline(kOutline);
    c.Ellipse({0.68f, 0.78f}, {0.16f, 0.05f}, 30.0f, palette::kLeaf);
}

void FreshWater(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.42f}, {0.17f, 0.3f}, 0.0f, 0.06f, palette::kBottle);
    c.Box({0.5f, 0.8f}, {0.08f, 0.06f}, 0.0f, 0.02f, palette::kPlasticBlue);
    c.SetOutline(0.0f);
    // The water is 0.02 narrower than the bottle on each side and starts 0.02 above its base. Its
    // top at 0.54 leaves air below the bottle's shoulder at 0.72.
    c.Box({0.5f, 0.34f}, {0.15f, 0.2f}, 0.0f, 0.05f, palette::kPlasticBlue);
    c.Line({0.42f, 0.3f}, {0.42f, 0.6f}, 0.03f, Shade(palette::kBottle, 1.4f));
}

// Has the same bottle as FreshWater, repeated here, so reshape both together. The red cap, greener
// water and white grains tell them apart.
void SaltWater(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.42f}, {0.17f, 0.3f}, 0.0f, 0.06f, palette::kBottle);
    c.Box({0.5f, 0.8f}, {0.08f, 0.06f}, 0.0f, 0.02f, palette::kPlasticRed);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.34f}, {0.15f, 0.2f}, 0.0f, 0.05f, vec4(0.1f, 0.42f, 0.5f, 1.0f));
    for (vec2 p : {vec2(0.44f, 0.3f), vec2(0.56f, 0.38f), vec2(0.5f, 0.24f)})
        c.Circle(p, 0.02f, palette::kPlasticWhite);
}

void Cup(RasterCanvas& c) {
    c.SetOutline(kOutline);
    // The handle is a full ring. The body painted afterwards hides its inner side and leaves a
    // loop.
    c.Ring({0.72f, 0.5f}, 0.09f, 0.05f, palette::kWoodLight);
    const std::array<vec2, 4> body = {{{0.25f, 0.72f}, {0.7f, 0.72f}, {0.64f, 0.22f}, {0.31f, 0.22f}}};
    c.Polygon(body, palette::kWoodLight);
    c.SetOutline(0.0f);
    c.Ellipse({0.475f, 0.7f}, {0.2f, 0.04f}, 0.0f, palette::kWoodDark);
}

void Soup(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ellipse({0.5f, 0.42f}, {0.36f, 0.2f}, 0.0f, palette::kWood);
    c.SetOutline(0.0f);
    // Smaller than the bowl and set higher, so the bowl's rim still shows around the liquid.
    c.Ellipse({0.5f, 0.52f}, {0.3f, 0.08f}, 0.0f, vec4(0.95f, 0.6f, 0.25f, 1.0f));
    c.Circle({0.42f, 0.52f}, 0.03f, palette::kLeaf);
    c.Circle({0.6f, 0.53f}, 0.03f, palette::kPlasticRed);
    for (float x : {0.4f, 0.52f, 0.64f}) c.Line({x, 0.66f}, {x + 0.03f, 0.84f}, 0.025f, vec4(1, 1, 1, 0.7f));
}

}  // namespace Tarnwick::icons
