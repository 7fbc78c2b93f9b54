#pragma once
// What the crafting screen and the station screen do alike: a list of item
// cells to choose from, and the chosen recipe's ingredient rows checked
// against the backpack.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "game/core/config/item.h"
#include "game/inventory/cell_craft.h"

namespace Tarnwick {

class InventoryController;

inline constexpr int kRecipeRows = 4;  // the ingredient rows a recipe screen shows

using CraftCells = std::vector<eng::Ref<CellCraft>>;
using RecipeSlots = std::array<eng::Ref<SlotRecipe>, kRecipeRows>;
using RecipeIngredients = std::array<const Item*, kRecipeRows>;  // the backpack's item per row

// Adds `count` hidden cells made from `cellTemplate` under `parent`, named
// `namePrefix` + index, each telling `onTap` when tapped, and lays them out
// by the parent's grid.
void MakeCraftCells(eng::World& world, eng::GameObject& parent, const std::string& cellTemplate,
                    const char* namePrefix, int count, const Vornholt::Delegate<void(CellCraft&)>& onTap,
                    CraftCells& cells);

// Shows one item per cell in order, none chosen; the cells left over hide.
void ShowCraftItems(const CraftCells& cells, const std::vector<const Item*>& items);

// Shows each ingredient of `recipe` in its row with the count the backpack
// holds and hides the rows beyond; `found` gets the backpack's items. False
// when the backpack falls short of any ingredient.
bool FillRecipeRows(const RecipeItem& recipe, const RecipeSlots& rows, RecipeIngredients& found,
                    const InventoryController* inventory);

// Takes what `recipe` needs of the items FillRecipeRows found from the backpack.
void TakeIngredients(const RecipeItem& recipe, const RecipeIngredients& found,
                     InventoryController& inventory);

}  // namespace Tarnwick
