/*
 * Paints the HUD pictograms out of simple shapes and registers them in the shared sprite atlas.
 * Each painter is a stateless function that gets only an IconPainter; its coordinates are
 * fractions of the icon's square, with y pointing up. The order of calls inside a painter is its
 * layering, so bodies come first and shading, highlights and dark details follow on top.
 * DefineHudIcons ties each painter to a name constant from the header, and the atlas is the one
 * thing they share.
 */
#include "game/ui/hud_icons.h"

#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/icon_painter.h"
#include "engine/ui/sprite_atlas.h"

namespace Tarnwick::hud_icons {

namespace {

using eng::IconPainter;
using glm::vec2;
using glm::vec4;

constexpr vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Black at 35% opacity darkens what lies beneath instead of replacing it, so it has to be painted
// after the shape it shades.
constexpr vec4 kShade{0.0f, 0.0f, 0.0f, 0.35f};
constexpr vec4 kRed{0.93f, 0.25f, 0.25f, 1.0f};
constexpr vec4 kOrange{0.96f, 0.62f, 0.22f, 1.0f};
constexpr vec4 kBone{0.98f, 0.94f, 0.86f, 1.0f};
constexpr vec4 kSky{0.45f, 0.82f, 1.0f, 1.0f};
constexpr vec4 kWood{0.74f, 0.52f, 0.30f, 1.0f};
constexpr vec4 kGold{0.98f, 0.80f, 0.25f, 1.0f};

// A stroke along an arc of the circle (degrees, counter-clockwise from +x).
void Arc(IconPainter& p, vec2 center, float radius, float fromDeg, float toDeg, float width, vec4 color) {
    // The segment count is fixed whatever the sweep: 280 degrees gives steps of about 23.3
    // degrees, 200 degrees about 16.7. A much longer or larger arc would show its corners. When
    // toDeg is below fromDeg the step is negative and the arc runs clockwise.
    constexpr int kSegments = 12;
    const float step = (toDeg - fromDeg) / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        // Both ends are computed from the index rather than added up, so a segment ends exactly
        // where the next one starts and no gap can build up.
        const float a = glm::radians(fromDeg + step * i);
        const float b = glm::radians(fromDeg + step * (i + 1));
        p.Line(center + radius * vec2(std::cos(a), std::sin(a)),
               center + radius * vec2(std::cos(b), std::sin(b)), width, color);
    }
}

void Round(IconPainter& p) {
    p.Circle({0.5f, 0.5f}, 0.48f, kWhite);
}

// The triangle's upper corners at x 0.16 and 0.84 lie almost on the outer edges of the two lobes,
// which at y 0.55 are near 0.163 and 0.837. Moving a lobe without the triangle leaves a notch in
// the outline.
void Heart(IconPainter& p) {
    p.Circle({0.35f, 0.62f}, 0.2f, kRed);
    p.Circle({0.65f, 0.62f}, 0.2f, kRed);
    p.Triangle({0.16f, 0.55f}, {0.84f, 0.55f}, {0.5f, 0.14f}, kRed);
    p.Circle({0.32f, 0.68f}, 0.06f, vec4(1.0f, 1.0f, 1.0f, 0.55f));
}

// Painted from back to front: the bone and its two knobs, then the meat, then a translucent
// highlight.
void Drumstick(IconPainter& p) {
    p.Line({0.42f, 0.42f}, {0.2f, 0.2f}, 0.1f, kBone);
    p.Circle({0.14f, 0.24f}, 0.07f, kBone);
    p.Circle({0.24f, 0.14f}, 0.07f, kBone);
    p.Ellipse({0.6f, 0.6f}, {0.3f, 0.26f}, kOrange);
    p.Ellipse({0.66f, 0.68f}, {0.1f, 0.07f}, vec4(1.0f, 0.85f, 0.6f, 0.7f));
}

void Bubbles(IconPainter& p) {
    p.Ring({0.42f, 0.4f}, 0.26f, 0.06f, kSky);
    p.Circle({0.34f, 0.48f}, 0.05f, kSky);
    p.Ring({0.74f, 0.72f}, 0.14f, 0.05f, kSky);
    p.Ring({0.78f, 0.3f}, 0.08f, 0.04f, kSky);
}

void Backpack(IconPainter& p) {
    p.Box({0.22f, 0.12f}, {0.78f, 0.76f}, kWhite, 0.12f);
    p.Ring({0.5f, 0.78f}, 0.12f, 0.05f, kWhite);
    p.Box({0.3f, 0.46f}, {0.7f, 0.6f}, kShade, 0.03f);
    p.Box({0.32f, 0.16f}, {0.68f, 0.38f}, kShade, 0.05f);
}

void Craft(IconPainter& p) {
    // A hammer crossed with a saw blade.
    p.Line({0.2f, 0.2f}, {0.72f, 0.72f}, 0.09f, kWhite);
    p.Box({0.58f, 0.66f}, {0.9f, 0.84f}, kWhite, 0.03f);
    p.Line({0.8f, 0.2f}, {0.3f, 0.7f}, 0.16f, kWhite);
    for (int i = 0; i < 4; ++i) {
        // The teeth step along the saw's own diagonal, where x + y = 1: from (0.74, 0.26) at i = 0
        // to (0.41, 0.59) at i = 3. If the blade line moves, this start and step must move with
        // it.
        const vec2 at = vec2(0.74f, 0.26f) + vec2(-0.11f, 0.11f) * static_cast<float>(i);
        p.Triangle(at + vec2(-0.06f, -0.06f), at + vec2(0.06f, -0.06f), at + vec2(0.0f, -0.12f), kShade);
    }
}

void Mission(IconPainter& p) {
    p.Box({0.22f, 0.1f}, {0.78f, 0.86f}, kWhite, 0.06f);
    p.Box({0.36f, 0.8f}, {0.64f, 0.92f}, kWhite, 0.04f);
    for (int i = 0; i < 3; ++i) {
        // The three rows stand at y 0.64, 0.46 and 0.28, each a tick followed by a shaded line.
        const float y = 0.64f - 0.18f * static_cast<float>(i);
        p.Line({0.31f, y}, {0.36f, y - 0.05f}, 0.04f, vec4(0.2f, 0.6f, 0.3f, 1.0f));
        // Starts at the point where the short stroke ended, which joins the two into one tick.
        p.Line({0.36f, y - 0.05f}, {0.44f, y + 0.04f}, 0.04f, vec4(0.2f, 0.6f, 0.3f, 1.0f));
        p.Line({0.5f, y}, {0.7f, y}, 0.04f, kShade);
    }
}

void Gear(IconPainter& p) {
    const vec2 c{0.5f, 0.5f};
    for (int i = 0; i < 8; ++i) {
        // Eight teeth at 45 degree steps fill the full turn.
        const float a = glm::radians(45.0f * static_cast<float>(i));
        const vec2 dir(std::cos(a), std::sin(a));
        p.Line(c + dir * 0.22f, c + dir * 0.38f, 0.13f, kWhite);
    }
    // Covers the inner ends of the teeth, which start at 0.22, so they stick out from 0.27 to
    // 0.38.
    p.Circle(c, 0.27f, kWhite);
    // The hub is an opaque dark disc painted over the body, not a hole, so the background does not
    // show through it.
    p.Circle(c, 0.1f, vec4(0.15f, 0.18f, 0.22f, 1.0f));
}

void Hook(IconPainter& p) {
    p.Ring({0.5f, 0.86f}, 0.06f, 0.04f, kWhite);
    p.Line({0.58f, 0.8f}, {0.58f, 0.42f}, 0.08f, kWhite);
    // Angle 0 puts the start at (0.58, 0.42), exactly the shank's lower end. The negative sweep
    // goes clockwise through the bottom and ends near (0.23, 0.48), where the barb is placed.
    Arc(p, {0.4f, 0.42f}, 0.18f, 0.0f, -200.0f, 0.08f, kWhite);
    p.Triangle({0.2f, 0.52f}, {0.3f, 0.36f}, {0.16f, 0.36f}, kWhite);
}

void Sword(IconPainter& p) {
    p.Line({0.32f, 0.32f}, {0.84f, 0.84f}, 0.1f, kWhite);
    // The guard runs at right angles to the blade and crosses its diagonal at (0.29, 0.29), just
    // below the blade's end.
    p.Line({0.18f, 0.4f}, {0.4f, 0.18f}, 0.08f, kWhite);
    p.Line({0.28f, 0.28f}, {0.14f, 0.14f}, 0.08f, kWood);
    p.Circle({0.12f, 0.12f}, 0.05f, kGold);
}

void Jump(IconPainter& p) {
    p.Triangle({0.22f, 0.52f}, {0.78f, 0.52f}, {0.5f, 0.86f}, kWhite);
    // The shaft reaches up to 0.56, past the arrow head's base at 0.52, so no seam shows between
    // them.
    p.Line({0.5f, 0.56f}, {0.5f, 0.34f}, 0.16f, kWhite);
    p.Box({0.2f, 0.12f}, {0.8f, 0.2f}, kWhite, 0.03f);
}

void Sight(IconPainter& p) {
    p.Ring({0.5f, 0.5f}, 0.3f, 0.07f, kWhite);
    // The four hairs cross the ring and stop 0.16 short of the centre, which keeps a clear space
    // around the red dot.
    p.Line({0.5f, 0.92f}, {0.5f, 0.66f}, 0.07f, kWhite);
    p.Line({0.5f, 0.34f}, {0.5f, 0.08f}, 0.07f, kWhite);
    p.Line({0.08f, 0.5f}, {0.34f, 0.5f}, 0.07f, kWhite);
    p.Line({0.66f, 0.5f}, {0.92f, 0.5f}, 0.07f, kWhite);
    p.Circle({0.5f, 0.5f}, 0.06f, kRed);
}

void Reload(IconPainter& p) {
    // The sweep of 280 degrees leaves an opening between 20 and 100 degrees. The arrow head sits
    // beside the arc's start, near (0.44, 0.83), so a change of the start angle needs a new
    // triangle as well.
    Arc(p, {0.5f, 0.5f}, 0.34f, 100.0f, 380.0f, 0.08f, kWhite);
    p.Triangle({0.28f, 0.9f}, {0.5f, 0.74f}, {0.28f, 0.62f}, kWhite);
    p.Box({0.42f, 0.24f}, {0.58f, 0.52f}, kGold, 0.02f);
    p.Circle({0.5f, 0.54f}, 0.08f, kGold);
}

void Take(IconPainter& p) {
    // An arrow down into an open tray.
    p.Line({0.5f, 0.88f}, {0.5f, 0.5f}, 0.14f, kWhite);
    // The head's base at 0.54 overlaps the shaft's end at 0.5, which hides the joint.
    p.Triangle({0.28f, 0.54f}, {0.72f, 0.54f}, {0.5f, 0.3f}, kWhite);
    p.Line({0.16f, 0.34f}, {0.16f, 0.14f}, 0.07f, kWhite);
    p.Line({0.16f, 0.14f}, {0.84f, 0.14f}, 0.07f, kWhite);
    p.Line({0.84f, 0.14f}, {0.84f, 0.34f}, 0.07f, kWhite);
}

void Hand(IconPainter& p) {
    p.Box({0.3f, 0.14f}, {0.72f, 0.5f}, kWhite, 0.12f);
    const std::array<vec2, 4> tips{vec2(0.34f, 0.72f), vec2(0.45f, 0.84f), vec2(0.56f, 0.82f),
                                   vec2(0.67f, 0.72f)};
    // Each finger starts at y 0.4, inside the palm whose top is at 0.5, so only the differing tips
    // show.
    for (const vec2& tip : tips) p.Line({tip.x, 0.4f}, tip, 0.09f, kWhite);
    p.Line({0.32f, 0.32f}, {0.16f, 0.48f}, 0.1f, kWhite);
}

void Hammer(IconPainter& p) {
    p.Line({0.24f, 0.14f}, {0.6f, 0.62f}, 0.1f, kWood);
    p.Box({0.38f, 0.6f}, {0.86f, 0.8f}, kWhite, 0.04f);
    p.Box({0.34f, 0.62f}, {0.44f, 0.78f}, kWhite, 0.02f);
}

void Rotate(IconPainter& p) {
    // Same 280 degree sweep as in Reload, turned by 20 degrees; its arrow head again belongs to
    // the arc's start.
    Arc(p, {0.5f, 0.5f}, 0.28f, 120.0f, 400.0f, 0.09f, kWhite);
    p.Triangle({0.22f, 0.82f}, {0.44f, 0.66f}, {0.2f, 0.56f}, kWhite);
}

void Cancel(IconPainter& p) {
    p.Line({0.28f, 0.28f}, {0.72f, 0.72f}, 0.13f, kWhite);
    p.Line({0.28f, 0.72f}, {0.72f, 0.28f}, 0.13f, kWhite);
}

void Allowed(IconPainter& p) {
    p.Line({0.22f, 0.52f}, {0.42f, 0.3f}, 0.13f, kWhite);
    p.Line({0.42f, 0.3f}, {0.8f, 0.74f}, 0.13f, kWhite);
}

void Chest(IconPainter& p) {
    p.Box({0.14f, 0.16f}, {0.86f, 0.56f}, kWood, 0.04f);
    p.Box({0.14f, 0.56f}, {0.86f, 0.8f}, kWood, 0.12f);
    // The band spans 0.52 to 0.6 and so covers the seam at 0.56 where lid and body meet.
    p.Box({0.14f, 0.52f}, {0.86f, 0.6f}, kGold);
    p.Box({0.44f, 0.42f}, {0.56f, 0.62f}, kGold, 0.02f);
    // Painted last, so the straps darken the gold band as well as the wood.
    p.Line({0.3f, 0.2f}, {0.3f, 0.76f}, 0.04f, kShade);
    p.Line({0.7f, 0.2f}, {0.7f, 0.76f}, 0.04f, kShade);
}

}  // namespace

// A new pictogram needs a name in the header, a painter above and its pairing here; the painter's
// name may differ from the constant, as with kAim and Sight.
void DefineHudIcons() {
    eng::SpriteAtlas& atlas = eng::SpriteAtlas::Shared();
    atlas.Define(kRound, Round);
    atlas.Define(kHealth, Heart);
    atlas.Define(kFood, Drumstick);
    atlas.Define(kOxygen, Bubbles);
    atlas.Define(kInventory, Backpack);
    atlas.Define(kCraft, Craft);
    atlas.Define(kMission, Mission);
    atlas.Define(kSettings, Gear);
    atlas.Define(kHook, Hook);
    atlas.Define(kAttack, Sword);
    atlas.Define(kJump, Jump);
    atlas.Define(kAim, Sight);
    atlas.Define(kReload, Reload);
    atlas.Define(kTake, Take);
    atlas.Define(kInteract, Hand);
    atlas.Define(kBuild, Hammer);
    atlas.Define(kRotate, Rotate);
    atlas.Define(kCancel, Cancel);
    atlas.Define(kChest, Chest);
    atlas.Define(kAllowed, Allowed);
}

}  // namespace Tarnwick::hud_icons
