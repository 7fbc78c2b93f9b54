/*
 * Paints the icons for raw materials and simple containers. An outlined silhouette generally comes
 * first, followed by grain, creases, rust or highlights with the outline off, since that width
 * stays set on the canvas until it is changed. Positions are fractions of the canvas with y
 * pointing up, and later shapes hide earlier ones. Lighter and darker tones are often derived from
 * the base colour with Shade, so they follow a palette change.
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

void Plank(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.42f}, {0.4f, 0.1f}, 30.0f, 0.02f, palette::kWood);
    c.Box({0.5f, 0.6f}, {0.38f, 0.1f}, 30.0f, 0.02f, palette::kWoodLight);
    c.SetOutline(0.0f);
    // Grain strokes are placed from the upper board's centre. (0.87, 0.5) is about the cosine and
    // sine of 30 degrees, so t is a distance along that slope: -0.2 gives a stroke from (0.326,
    // 0.5) to (0.413, 0.55).
    for (float t : {-0.2f, 0.05f, 0.25f})
        c.Line({0.5f + t * 0.87f, 0.6f + t * 0.5f}, {0.5f + (t + 0.1f) * 0.87f, 0.6f + (t + 0.1f) * 0.5f},
               0.018f, palette::kWoodDark);
    c.Circle({0.4f, 0.37f}, 0.03f, palette::kWoodDark);
}

void Plastic(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 7> sheet = {{{0.15f, 0.3f},
                                        {0.45f, 0.18f},
                                        {0.85f, 0.28f},
                                        {0.8f, 0.62f},
                                        {0.6f, 0.8f},
                                        {0.25f, 0.72f},
                                        {0.2f, 0.5f}}};
    c.Polygon(sheet, palette::kPlasticBlue);
    c.SetOutline(0.0f);
    const std::array<vec2, 4> shine = {{{0.3f, 0.62f}, {0.55f, 0.7f}, {0.62f, 0.62f}, {0.35f, 0.55f}}};
    // The factor above 1 makes the shine and the one below 1 makes the fold, both from the sheet's
    // own blue.
    c.Polygon(shine, Shade(palette::kPlasticBlue, 1.5f));
    c.Line({0.35f, 0.35f}, {0.7f, 0.42f}, 0.02f, Shade(palette::kPlasticBlue, 0.75f));
}

// Three leaves fan out at -35, 0 and 35 degrees, with the middle one in the brighter green.
void Leaves(RasterCanvas& c) {
    c.SetOutline(kOutline);
    for (int i = 0; i < 3; ++i) {
        float a = -35.0f + 35.0f * static_cast<float>(i);
        // The factor 0.01745 turns degrees into radians for the sine and cosine, while the ellipse
        // itself is given degrees.
        c.Ellipse({0.5f + 0.18f * std::sin(a * 0.01745f), 0.52f + 0.08f * std::cos(a * 0.01745f)},
                  {0.11f, 0.33f}, a, i == 1 ? palette::kLeaf : palette::kLeafDark);
    }
    c.SetOutline(0.0f);
    // A second loop is needed: veins drawn along with their leaves would be partly covered by the
    // next leaf. They share the base (0.5, 0.2), and the first ends near (0.26, 0.71).
    for (int i = 0; i < 3; ++i) {
        float a = (-35.0f + 35.0f * static_cast<float>(i)) * 0.01745f;
        c.Line({0.5f, 0.2f}, {0.5f + 0.42f * std::sin(a), 0.2f + 0.62f * std::cos(a)}, 0.018f,
               palette::kLeafDry);
    }
}

void Rope(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ring({0.5f, 0.5f}, 0.27f, 0.13f, palette::kRope);
    c.SetOutline(0.0f);
    // Twelve strand marks, 30 degrees apart, sit on the ring's centre line.
    for (int i = 0; i < 12; ++i) {
        float a = 6.2831853f * static_cast<float>(i) / 12.0f;
        vec2 p(0.5f + std::cos(a) * 0.27f, 0.5f + std::sin(a) * 0.27f);
        // The extra 0.6 radians tilts each mark away from the radius, which suggests twist. At
        // 0.06 either way it stays inside the ring's half width of 0.065.
        vec2 d(std::cos(a + 0.6f) * 0.06f, std::sin(a + 0.6f) * 0.06f);
        c.Line(p - d, p + d, 0.02f, palette::kRopeDark);
    }
    c.SetOutline(kOutline);
    // The loose end is painted last and outlined, so it lies on top of the coil.
    c.Line({0.7f, 0.3f}, {0.86f, 0.12f}, 0.09f, palette::kRope);
}

void Nail(RasterCanvas& c) {
    c.SetOutline(kOutline);
    // The second nail is the first one moved right by 0.22 and down by 0.06. The head and tip are
    // both derived from one point, so moving that moves the nail.
    for (int i = 0; i < 2; ++i) {
        vec2 head(0.28f + 0.22f * static_cast<float>(i), 0.78f - 0.06f * static_cast<float>(i));
        vec2 tip = head + vec2(0.16f, -0.56f);
        const std::array<vec2, 3> shank = {{head + vec2(-0.03f, 0.0f), head + vec2(0.03f, 0.0f), tip}};
        c.Polygon(shank, palette::kMetal);
        // The head hides the flat end of the tapering shank, so it has to follow it.
        c.Ellipse(head, {0.1f, 0.035f}, -8.0f, Shade(palette::kMetal, 1.2f));
    }
    c.SetOutline(0.0f);
    c.Line({0.3f, 0.7f}, {0.38f, 0.36f}, 0.015f, palette::kPlasticWhite);
}

void Scrap(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 6> plate = {
        {{0.18f, 0.35f}, {0.5f, 0.2f}, {0.82f, 0.36f}, {0.76f, 0.7f}, {0.42f, 0.82f}, {0.22f, 0.62f}}};
    c.Polygon(plate, palette::kMetal);
    c.SetOutline(0.0f);
    c.Circle({0.55f, 0.45f}, 0.1f, palette::kRust);
    c.Circle({0.35f, 0.6f}, 0.05f, palette::kRust);
    for (vec2 p : {vec2(0.3f, 0.4f), vec2(0.68f, 0.62f), vec2(0.5f, 0.72f)})
        c.Circle(p, 0.025f, palette::kMetalDark);
}

void MetalIngot(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 4> side = {{{0.14f, 0.3f}, {0.86f, 0.3f}, {0.76f, 0.5f}, {0.24f, 0.5f}}};
    c.Polygon(side, palette::kMetal);
    // The top face shares the edge from (0.24, 0.5) to (0.76, 0.5) with the side. Change both
    // arrays together or a gap opens.
    const std::array<vec2, 4> top = {{{0.24f, 0.5f}, {0.76f, 0.5f}, {0.7f, 0.62f}, {0.3f, 0.62f}}};
    c.Polygon(top, Shade(palette::kMetal, 1.3f));
    c.SetOutline(0.0f);
    c.Line({0.33f, 0.56f}, {0.5f, 0.56f}, 0.02f, palette::kPlasticWhite);
}

void Stone(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 7> rock = {{{0.15f, 0.3f},
                                       {0.4f, 0.2f},
                                       {0.8f, 0.26f},
                                       {0.86f, 0.5f},
                                       {0.66f, 0.74f},
                                       {0.36f, 0.72f},
                                       {0.18f, 0.52f}}};
    c.Polygon(rock, palette::kStone);
    c.SetOutline(0.0f);
    // The first two corners repeat points of the rock's outline, so the lit facet reaches its
    // upper edge. Keep them equal.
    const std::array<vec2, 4> lit = {{{0.36f, 0.72f}, {0.66f, 0.74f}, {0.6f, 0.56f}, {0.32f, 0.55f}}};
    c.Polygon(lit, Shade(palette::kStone, 1.25f));
    c.Line({0.5f, 0.25f}, {0.58f, 0.45f}, 0.018f, palette::kStoneDark);
}

void Clay(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ellipse({0.5f, 0.42f}, {0.34f, 0.22f}, 0.0f, palette::kBrick);
    c.SetOutline(0.0f);
    c.Ellipse({0.45f, 0.5f}, {0.18f, 0.08f}, 10.0f, Shade(palette::kBrick, 1.25f));
}

void Sand(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 5> pile = {
        {{0.12f, 0.25f}, {0.88f, 0.25f}, {0.7f, 0.5f}, {0.5f, 0.62f}, {0.3f, 0.5f}}};
    c.Polygon(pile, vec4(0.95f, 0.85f, 0.55f, 1.0f));
    c.SetOutline(0.0f);
    for (vec2 p : {vec2(0.35f, 0.35f), vec2(0.55f, 0.45f), vec2(0.66f, 0.32f), vec2(0.45f, 0.3f)})
        c.Circle(p, 0.018f, vec4(0.8f, 0.66f, 0.38f, 1.0f));
}

void Seeds(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const vec2 spots[5] = {{0.35f, 0.35f}, {0.62f, 0.32f}, {0.5f, 0.55f}, {0.3f, 0.62f}, {0.7f, 0.6f}};
    // Each seed turns 30 degrees more than the last, from 0 to 120, and the colours alternate, so
    // five equal ellipses look scattered.
    for (int i = 0; i < 5; ++i)
        c.Ellipse(spots[i], {0.07f, 0.11f}, 30.0f * static_cast<float>(i),
                  i % 2 ? palette::kWoodLight : palette::kLeafDry);
    c.SetOutline(0.0f);
    // The sprout rises from the middle seed, which is centred at (0.5, 0.55).
    c.Line({0.5f, 0.62f}, {0.5f, 0.85f}, 0.03f, palette::kLeaf);
    c.Ellipse({0.58f, 0.82f}, {0.08f, 0.035f}, 30.0f, palette::kLeaf);
}

void Barrel(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Ellipse({0.5f, 0.5f}, {0.3f, 0.38f}, 0.0f, palette::kWood);
    c.SetOutline(0.0f);
    // At these x positions the ellipse runs from about 0.152 to 0.848, so the seams just fit
    // inside it.
    for (float x : {0.38f, 0.62f}) c.Line({x, 0.16f}, {x, 0.84f}, 0.015f, palette::kWoodDark);
    c.SetOutline(kOutline * 0.6f);
    // At the hoops' height the barrel is about 0.245 wide each way. The hoops' 0.28 makes them
    // stand proud of it, hence their own thin outline.
    for (float y : {0.28f, 0.72f}) c.Box({0.5f, y}, {0.28f, 0.03f}, 0.0f, 0.01f, palette::kMetalDark);
}

void Crate(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.5f}, {0.34f, 0.34f}, 0.0f, 0.02f, palette::kWoodLight);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.5f}, {0.3f, 0.3f}, 0.0f, 0.0f, palette::kWood);
    // A wide light stroke under a thin dark one makes a brace with a centre groove. Reversed, the
    // groove would vanish.
    c.Line({0.22f, 0.22f}, {0.78f, 0.78f}, 0.09f, palette::kWoodLight);
    c.Line({0.22f, 0.22f}, {0.78f, 0.78f}, 0.02f, palette::kWoodDark);
}

void Cloth(RasterCanvas& c) {
    c.SetOutline(kOutline);
    const std::array<vec2, 6> cloth = {
        {{0.2f, 0.25f}, {0.8f, 0.22f}, {0.78f, 0.7f}, {0.6f, 0.8f}, {0.4f, 0.72f}, {0.22f, 0.78f}}};
    c.Polygon(cloth, palette::kCloth);
    c.SetOutline(0.0f);
    c.Line({0.3f, 0.4f}, {0.7f, 0.42f}, 0.02f, Shade(palette::kCloth, 0.75f));
    c.Line({0.32f, 0.58f}, {0.68f, 0.6f}, 0.02f, Shade(palette::kCloth, 0.75f));
}

}  // namespace Tarnwick::icons
