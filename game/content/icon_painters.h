/*
 * Declares the painting functions for the game's icons and the two lists through which they are
 * reached. A painter takes a canvas by reference and returns nothing; its result is what it leaves
 * on that canvas. The shared signature lets any of them be stored as a plain function pointer
 * beside a sprite name. They sit in their own nested namespace because names as common as Floor,
 * Door or Table would otherwise crowd the game's main one.
 */
#pragma once
// Hand-made item and interface icons, each painted on a square canvas. The
// tables list every design by its sprite name, in atlas order, and the
// keywords that lead other item names to a design.
#include <span>

#include <glm/vec4.hpp>

#include "engine/render/art/icon_atlas.h"
#include "engine/render/art/raster_canvas.h"

namespace Tarnwick {

// Spans don't own what they view, so the arrays behind both lists must outlive every use of them.
std::span<const eng::IconDesign> IconDesigns();
std::span<const eng::IconAlias> IconAliases();

namespace icons {

using eng::RasterCanvas;
using eng::Shade;
// The common outline width. Painters scale it down for small parts, so changing the engine's value
// shifts the whole set together.
inline constexpr float kOutline = eng::kIconOutline;

void Plank(RasterCanvas& c);
void Plastic(RasterCanvas& c);
void Leaves(RasterCanvas& c);
void Rope(RasterCanvas& c);
void Nail(RasterCanvas& c);
void Scrap(RasterCanvas& c);
void MetalIngot(RasterCanvas& c);
void Stone(RasterCanvas& c);
void Clay(RasterCanvas& c);
void Sand(RasterCanvas& c);
void Seeds(RasterCanvas& c);
void Barrel(RasterCanvas& c);
void Crate(RasterCanvas& c);
void Cloth(RasterCanvas& c);

void Hook(RasterCanvas& c);
void Hammer(RasterCanvas& c);
void Unarmed(RasterCanvas& c);
void Spear(RasterCanvas& c);
void Bow(RasterCanvas& c);
void Arrow(RasterCanvas& c);
void Axe(RasterCanvas& c);
void Gun(RasterCanvas& c);
void Bullet(RasterCanvas& c);
void FishingRod(RasterCanvas& c);

void RawFish(RasterCanvas& c);
void CookedFish(RasterCanvas& c);
void RawMeat(RasterCanvas& c);
void CookedMeat(RasterCanvas& c);
void Potato(RasterCanvas& c);
void BakedPotato(RasterCanvas& c);
void Coconut(RasterCanvas& c);
void FreshWater(RasterCanvas& c);
void SaltWater(RasterCanvas& c);
void Cup(RasterCanvas& c);
void Soup(RasterCanvas& c);

void Foundation(RasterCanvas& c);
void Floor(RasterCanvas& c);
void Wall(RasterCanvas& c);
void Door(RasterCanvas& c);
void Pillar(RasterCanvas& c);
void Ladder(RasterCanvas& c);
void Workbench(RasterCanvas& c);
void Furnace(RasterCanvas& c);
void Campfire(RasterCanvas& c);
void Cauldron(RasterCanvas& c);
void Fishnet(RasterCanvas& c);
void GardenBed(RasterCanvas& c);
void Chest(RasterCanvas& c);
void Bed(RasterCanvas& c);
void Table(RasterCanvas& c);
void Chair(RasterCanvas& c);
void SupplyChest(RasterCanvas& c);
void Boat(RasterCanvas& c);

void Backpack(RasterCanvas& c);
void LevelUp(RasterCanvas& c);
void Saved(RasterCanvas& c);

}  // namespace icons
}  // namespace Tarnwick
