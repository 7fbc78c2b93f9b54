/*
 * Paints three interface icons from flat shapes on a canvas whose coordinates run from 0 to 1 with
 * y pointing up. Later shapes cover earlier ones, so the order of calls is part of the picture.
 * The outline is canvas state that lasts until the next SetOutline, so each painter sets it before
 * its first shape.
 */
#include <array>
#include <cmath>

#include "engine/render/art/raster_canvas.h"
#include "game/content/art_palette.h"
#include "game/content/icon_painters.h"

namespace Tarnwick::icons {

using glm::vec2;
using glm::vec4;

void Backpack(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.46f}, {0.28f, 0.32f}, 0.0f, 0.1f, vec4(0.62f, 0.45f, 0.25f, 1.0f));
    c.Box({0.5f, 0.36f}, {0.18f, 0.13f}, 0.0f, 0.05f, vec4(0.72f, 0.55f, 0.32f, 1.0f));
    c.Ring({0.5f, 0.82f}, 0.08f, 0.035f, palette::kWoodDark);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.56f}, {0.26f, 0.03f}, 0.0f, 0.0f, palette::kWoodDark);
    c.Box({0.5f, 0.44f}, {0.03f, 0.04f}, 0.0f, 0.01f, palette::kPlasticYellow);
}

void LevelUp(RasterCanvas& c) {
    c.SetOutline(kOutline);
    std::array<vec2, 10> star;
    for (size_t i = 0; i < star.size(); ++i) {
        // Starts at a quarter turn so the first tip points straight up, then steps 36 degrees.
        // Even points are tips and odd ones notches: i = 0 lands at (0.5, 0.88).
        float a = 1.5707963f + 6.2831853f * static_cast<float>(i) / 10.0f;
        float r = i % 2 ? 0.17f : 0.4f;
        star[i] = {0.5f + std::cos(a) * r, 0.48f + std::sin(a) * r};
    }
    c.Polygon(star, palette::kPlasticYellow);
    c.SetOutline(0.0f);
    const std::array<vec2, 7> arrow = {{{0.5f, 0.66f},
                                        {0.62f, 0.5f},
                                        {0.55f, 0.5f},
                                        {0.55f, 0.34f},
                                        {0.45f, 0.34f},
                                        {0.45f, 0.5f},
                                        {0.38f, 0.5f}}};
    c.Polygon(arrow, palette::kPlasticOrange);
}

void Saved(RasterCanvas& c) {
    c.SetOutline(kOutline);
    c.Box({0.5f, 0.5f}, {0.32f, 0.32f}, 0.0f, 0.05f, palette::kPlasticBlue);
    c.SetOutline(0.0f);
    c.Box({0.5f, 0.7f}, {0.18f, 0.1f}, 0.0f, 0.01f, palette::kPlasticWhite);
    c.Box({0.58f, 0.7f}, {0.04f, 0.07f}, 0.0f, 0.0f, palette::kMetalDark);
    // The outline comes back on for the tick, which must come last to lie over the blue body.
    c.SetOutline(kOutline);
    const std::array<vec2, 3> tick = {{{0.32f, 0.38f}, {0.46f, 0.24f}, {0.7f, 0.5f}}};
    c.Polyline(tick, 0.07f, vec4(0.3f, 0.85f, 0.35f, 1.0f));
}

}  // namespace Tarnwick::icons
