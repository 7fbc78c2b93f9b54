#pragma once
// Hand-made item and interface icons, each painted on a square canvas. The
// table lists every design by its sprite name, in atlas order.
#include <span>

#include <glm/vec4.hpp>

namespace eng {

class Canvas;

struct IconDesign {
    const char* name;
    void (*paint)(Canvas&);
};

std::span<const IconDesign> IconDesigns();

namespace icons {

// Shared by the painters: lighter or darker shades for highlights and shadows.
glm::vec4 Shade(const glm::vec4& color, float factor);
// The outline width every icon uses.
inline constexpr float kOutline = 0.028f;

void Plank(Canvas& c);
void Plastic(Canvas& c);
void Leaves(Canvas& c);
void Rope(Canvas& c);
void Nail(Canvas& c);
void Scrap(Canvas& c);
void MetalIngot(Canvas& c);
void Stone(Canvas& c);
void Clay(Canvas& c);
void Sand(Canvas& c);
void Seeds(Canvas& c);
void Barrel(Canvas& c);
void Crate(Canvas& c);
void Cloth(Canvas& c);

void Hook(Canvas& c);
void Hammer(Canvas& c);
void Unarmed(Canvas& c);
void Spear(Canvas& c);
void Bow(Canvas& c);
void Arrow(Canvas& c);
void Axe(Canvas& c);
void Gun(Canvas& c);
void Bullet(Canvas& c);
void FishingRod(Canvas& c);

void RawFish(Canvas& c);
void CookedFish(Canvas& c);
void RawMeat(Canvas& c);
void CookedMeat(Canvas& c);
void Potato(Canvas& c);
void BakedPotato(Canvas& c);
void Coconut(Canvas& c);
void FreshWater(Canvas& c);
void SaltWater(Canvas& c);
void Cup(Canvas& c);
void Soup(Canvas& c);

void Foundation(Canvas& c);
void Floor(Canvas& c);
void Wall(Canvas& c);
void Door(Canvas& c);
void Pillar(Canvas& c);
void Ladder(Canvas& c);
void Workbench(Canvas& c);
void Furnace(Canvas& c);
void Campfire(Canvas& c);
void Cauldron(Canvas& c);
void Fishnet(Canvas& c);
void GardenBed(Canvas& c);
void Chest(Canvas& c);
void Bed(Canvas& c);
void Table(Canvas& c);
void Chair(Canvas& c);
void SupplyChest(Canvas& c);
void Boat(Canvas& c);

void Backpack(Canvas& c);
void LevelUp(Canvas& c);
void Saved(Canvas& c);
void Missing(Canvas& c);

}  // namespace icons
}  // namespace eng
