#pragma once
// What the crafting screen and the station screen share: a list of item
// cells to choose from, and the chosen item's panel with its recipe rows
// checked against the backpack.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/enums.h"
#include "game/core/config/item.h"
#include "game/framework/delegate.h"
#include "game/inventory/cell_craft.h"
#include "game/ui/screen_framework/gui_screen.h"

namespace Tarnwick {

class InventoryController;

inline constexpr int kRecipeRows = 4;  // the ingredient rows a recipe screen shows

using CraftCells = std::vector<eng::Ref<CellCraft>>;
using RecipeSlots = std::array<eng::Ref<SlotRecipe>, kRecipeRows>;
using RecipeIngredients = std::array<const Item*, kRecipeRows>;  // the backpack's item per row

class RecipeScreen : public GUIScreen {
public:
    eng::Ref<eng::Button> btnClose, btnCraft;
    eng::Ref<eng::GameObject> cellParent;
    eng::TemplateRef cellTemplate;
    CraftCells cells;
    RecipeSlots slotsRecipe;
    eng::Ref<eng::GameObject> imgMain;     // the hint while nothing is chosen
    eng::Ref<eng::GameObject> imgresMain;  // the chosen item's panel
    eng::Ref<eng::Image> resultImg;
    eng::Ref<eng::Text> resultName, resultDescr;
    eng::Ref<eng::Image> fillCraft;
    eng::Ref<CellCraft> curCraft;
    const RecipeItem* curRecipe = nullptr;
    RecipeIngredients curItm{};  // what FillRecipe found in the backpack
    std::vector<const Item*> curItems;
    bool isCanCraft = false;
    bool isCrafting = false;

    eng::Ref<InventoryController> inventory;

    // Shows each ingredient of the chosen recipe with the count the backpack
    // holds and hides the rows beyond; a shortfall clears isCanCraft.
    void FillRecipe();
    // The item chosen; null when none.
    const Item* Selected() const;

protected:
    // Shows or hides a part that may be missing.
    static void SetShown(const eng::Ref<eng::GameObject>& go, bool shown);
    static void SetShown(const eng::Ref<eng::Button>& button, bool shown);

    // Adds `count` hidden cells under cellParent named `namePrefix` + index,
    // each telling `onTap` when tapped, and lays them out by its grid.
    void MakeCells(int count, const char* namePrefix, const Vornholt::Delegate<void(CellCraft&)>& onTap);
    // Lists the craftable items of `category`, one per cell, none chosen.
    void ListItems(CraftCategory category);
    // Chooses `slot`'s item: its frame, the panel with its icon, name and
    // description, the craft button; its recipe becomes the current one.
    void ShowChosen(CellCraft& slot);
    // Nothing chosen: the hint instead of the panel, no craft button, no rows.
    void ClearChosen();
    // Takes what the chosen recipe needs of the items FillRecipe found.
    void TakeIngredients();
    // Pays the chosen recipe and shows what the backpack holds after it.
    void RemoveItems();
};

}  // namespace Tarnwick
