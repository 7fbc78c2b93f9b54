#pragma once
// Object templates of the inventory: the cell the inventory screen makes its
// grids of, and the item bag the pools hand out for dropped items.
namespace Tarnwick {

inline constexpr const char* kCellTemplate = "CellPad";
inline constexpr const char* kBagTemplate = "ItemBag";

// Registers both templates and the sprites they use; registering again replaces them.
void RegisterInventoryTemplates();

}  // namespace Tarnwick
