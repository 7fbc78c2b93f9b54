/*
 * Paints the item, mission and warning pictures from simple shapes and registers them in the
 * shared sprite atlas. The painters hold no state and work in fractions of the icon's square with
 * y pointing up; later calls lie over earlier ones. DefineItemIcons registers them under literal
 * names, which must stay equal to the icon names used by the data.
 */
#include "game/ui/item_icons.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/ui/icon_painter.h"
#include "engine/ui/sprite_atlas.h"

namespace Tarnwick {

namespace {

using eng::IconPainter;
using glm::vec2;
using glm::vec4;

constexpr vec4 kShade{0.0f, 0.0f, 0.0f, 0.3f};
constexpr vec4 kKelp{0.30f, 0.62f, 0.34f, 1.0f};
constexpr vec4 kKelpDark{0.18f, 0.44f, 0.24f, 1.0f};
constexpr vec4 kBerry{0.62f, 0.16f, 0.42f, 1.0f};
constexpr vec4 kShine{1.0f, 1.0f, 1.0f, 0.55f};
constexpr vec4 kLeaf{0.36f, 0.70f, 0.30f, 1.0f};
constexpr vec4 kSteel{0.80f, 0.84f, 0.88f, 1.0f};
constexpr vec4 kGrip{0.45f, 0.28f, 0.16f, 1.0f};
constexpr vec4 kPlate{0.96f, 0.96f, 0.92f, 1.0f};
constexpr vec4 kFood{0.95f, 0.55f, 0.22f, 1.0f};
constexpr vec4 kAmber{0.98f, 0.78f, 0.18f, 1.0f};
constexpr vec4 kInk{0.16f, 0.14f, 0.12f, 1.0f};

void Seaweed(IconPainter& p) {
    // Three wavy fronds from one root.
    const vec2 root{0.5f, 0.14f};
    // The darker frond goes first, so the lighter ones lie over it at the shared root. Each
    // frond's second stroke starts where its first ended.
    p.Line(root, {0.34f, 0.46f}, 0.09f, kKelpDark);
    p.Line({0.34f, 0.46f}, {0.42f, 0.84f}, 0.08f, kKelpDark);
    p.Line(root, {0.52f, 0.5f}, 0.1f, kKelp);
    p.Line({0.52f, 0.5f}, {0.46f, 0.9f}, 0.09f, kKelp);
    p.Line(root, {0.68f, 0.42f}, 0.09f, kKelp);
    p.Line({0.68f, 0.42f}, {0.62f, 0.76f}, 0.08f, kKelp);
    p.Ellipse({0.5f, 0.12f}, {0.2f, 0.04f}, kShade);
}

void Berries(IconPainter& p) {
    p.Triangle({0.5f, 0.62f}, {0.72f, 0.88f}, {0.44f, 0.84f}, kLeaf);
    for (const vec2 c : {vec2{0.36f, 0.42f}, vec2{0.62f, 0.44f}, vec2{0.5f, 0.24f}}) {
        p.Circle(c, 0.16f, kBerry);
        // The shine is offset up and to the left by the same amount on each berry, which keeps the
        // light direction consistent.
        p.Circle(c + vec2{-0.05f, 0.05f}, 0.04f, kShine);
    }
}

void Machete(IconPainter& p) {
    const vec2 blade[] = {{0.3f, 0.34f}, {0.82f, 0.86f}, {0.88f, 0.78f}, {0.4f, 0.26f}};
    // The count has to match the number of points in the array above.
    p.Polygon(blade, 4, kSteel);
    p.Line({0.36f, 0.31f}, {0.84f, 0.8f}, 0.02f, kShade);
    p.Line({0.14f, 0.12f}, {0.32f, 0.3f}, 0.1f, kGrip);
    p.Line({0.26f, 0.36f}, {0.38f, 0.22f}, 0.05f, kGrip);
}

void EatMission(IconPainter& p) {
    p.Ellipse({0.5f, 0.36f}, {0.4f, 0.14f}, kShade);
    // The plate sits 0.04 above the shaded ellipse and is slightly smaller, so a strip of shadow
    // remains below it.
    p.Ellipse({0.5f, 0.4f}, {0.38f, 0.13f}, kPlate);
    p.Circle({0.5f, 0.52f}, 0.17f, kFood);
    p.Circle({0.45f, 0.57f}, 0.05f, kShine);
}

void Warning(IconPainter& p) {
    p.Triangle({0.5f, 0.9f}, {0.08f, 0.14f}, {0.92f, 0.14f}, kShade);
    // Smaller than the shaded triangle beneath it, which leaves a dark rim around the amber.
    p.Triangle({0.5f, 0.86f}, {0.12f, 0.18f}, {0.88f, 0.18f}, kAmber);
    p.Line({0.5f, 0.66f}, {0.5f, 0.42f}, 0.09f, kInk);
    p.Circle({0.5f, 0.28f}, 0.055f, kInk);
}

}  // namespace

void DefineItemIcons() {
    eng::SpriteAtlas& atlas = eng::SpriteAtlas::Shared();
    atlas.Define("seaweed", Seaweed);
    atlas.Define("berries", Berries);
    atlas.Define("machete", Machete);
    atlas.Define("mission_eat", EatMission);
    atlas.Define("ui_warning", Warning);
}

}  // namespace Tarnwick
