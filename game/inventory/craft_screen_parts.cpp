/*
 * Holds the shared steps of a recipe screen. MakeCraftCells builds a pool of hidden cells once,
 * ShowCraftItems fills it for each list, FillRecipeRows checks a chosen recipe against the
 * backpack, and TakeIngredients spends what that check found.
 */
#include "game/inventory/craft_screen_parts.h"

#include <algorithm>

#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_controller.h"

namespace Tarnwick {

void MakeCraftCells(eng::World& world, eng::GameObject& parent, const std::string& cellTemplate,
                    const char* namePrefix, int count, const Vornholt::Delegate<void(CellCraft&)>& onTap,
                    CraftCells& cells) {
    // A negative count reserves nothing extra and makes the loop below run zero times.
    cells.reserve(cells.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = world.Instantiate(cellTemplate, &parent.GetTransform());
        CellCraft* cell = go ? go->GetComponent<CellCraft>() : nullptr;
        if (!cell) continue;
        go->SetName(namePrefix + std::to_string(i));
        cell->pointerUp.Add(onTap);
        go->SetActive(false);
        cells.emplace_back(cell);
    }
    // Runs after the loop so that all the new cells are placed; hidden cells keep their places
    // too.
    if (CellGrid* grid = parent.GetComponent<CellGrid>()) grid->Arrange();
}

void ShowCraftItems(const CraftCells& cells, const std::vector<const Item*>& items) {
    for (size_t i = 0; i < cells.size(); ++i) {
        CellCraft* cell = cells[i].Get();
        if (!cell) continue;
        // With 12 cells and 5 items, cells 0 to 4 show and 5 to 11 are emptied and hidden. Items
        // past the last cell are not shown.
        const bool shown = i < items.size();
        cell->Init(shown ? items[i] : nullptr);
        cell->SetOutline(false);
        cell->GetGameObject().SetActive(shown);
    }
}

bool FillRecipeRows(const RecipeItem& recipe, const RecipeSlots& rows, RecipeIngredients& found,
                    const InventoryController* inventory) {
    bool enough = true;
    for (size_t i = 0; i < rows.size(); ++i) {
        SlotRecipe* row = rows[i].Get();
        if (i >= recipe.requieds.size()) {
            found[i] = nullptr;
            if (row) row->SetEnable(false);
            continue;
        }
        const RequiedItem& need = recipe.requieds[i];
        // Without an inventory the item is null and the count 0, so any positive need fails.
        found[i] = inventory ? inventory->FindItemByName(need.nameItem) : nullptr;
        const int32_t have = inventory ? inventory->FindCountItems(found[i]) : 0;
        if (row) {
            row->SetSlot(need.amount, have, found[i] ? found[i]->icon : eng::SpriteRef{});
            row->SetName(need.nameItem);
            row->SetEnable(true);
        }
        // Checked even when the row widget is absent, so the result doesn't depend on the display.
        if (have < need.amount) enough = false;
    }
    return enough;
}

void TakeIngredients(const RecipeItem& recipe, const RecipeIngredients& found,
                     InventoryController& inventory) {
    // Entries pair up by index, so `found` must come from FillRecipeRows for this same recipe. The
    // amounts held are not checked again here.
    const size_t rows = std::min(recipe.requieds.size(), found.size());
    for (size_t i = 0; i < rows; ++i)
        if (found[i]) inventory.RemoveItem(found[i], recipe.requieds[i].amount);
}

}  // namespace Tarnwick
