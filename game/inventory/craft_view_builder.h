#pragma once
// Builds the crafting screen under the UI root, laid out for a phone held
// sideways: tabs down the left, the list of items in the middle, the chosen
// item with its recipe, progress and the craft button on the right. Every
// widget's object carries its field's name ("btnCraftItem": the HUD has "btnCraft"; "btnTab0",
// "cellCraft3", "slotRecipe0"), so scripts can press them.
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Tarnwick {

class ScreenCraft;

inline constexpr const char* kCraftScreenName = "ScreenCraft";
inline constexpr const char* kCraftCloseButton = "btnCloseCraft";
inline constexpr const char* kCraftCellTemplate = "CellCraft";

// Give the screen to the screens controller; it needs its inventory and links.
ScreenCraft& BuildCraftView(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
