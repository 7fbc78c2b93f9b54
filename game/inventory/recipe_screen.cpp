/*
 * Lists the craftable items of a category in tappable cells, shows the chosen one with its
 * ingredients and takes those from the inventory. MakeCells creates the cells hidden, and
 * ListItems later refills and shows them. ShowChosen sets the recipe and raises isCanCraft;
 * FillRecipe must follow it, as it compares needs with stock and can only lower that flag.
 */
#include "game/inventory/recipe_screen.h"

#include <algorithm>
#include <string>

#include "engine/core/world.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/inventory_controller.h"

namespace Tarnwick {

void RecipeScreen::SetShown(const eng::Ref<eng::GameObject>& go, bool shown) {
    if (eng::GameObject* g = go.Get()) g->SetActive(shown);
}

void RecipeScreen::SetShown(const eng::Ref<eng::Button>& button, bool shown) {
    if (eng::Button* b = button.Get()) b->GetGameObject().SetActive(shown);
}

void RecipeScreen::MakeCells(int count, const char* namePrefix,
                             const Vornholt::Delegate<void(CellCraft&)>& onTap) {
    eng::GameObject* parent = cellParent.Get();
    if (!parent) return;
    eng::World& world = GetWorld();
    // The count is clamped because a negative one, cast to size_t, would ask for an enormous
    // reserve.
    cells.reserve(cells.size() + static_cast<size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = world.Instantiate(cellTemplate.name, &parent->GetTransform());
        CellCraft* cell = go ? go->GetComponent<CellCraft>() : nullptr;
        if (!cell) continue;
        go->SetName(namePrefix + std::to_string(i));
        cell->pointerUp.Add(onTap);
        go->SetActive(false);
        cells.emplace_back(cell);
    }
    // Arranging waits until the loop has made all the cells, so one pass lays out the whole grid.
    if (CellGrid* grid = parent->GetComponent<CellGrid>()) grid->Arrange();
}

void RecipeScreen::ListItems(CraftCategory category) {
    curItems = inventory ? inventory->GetCraftItems(category) : std::vector<const Item*>{};
    for (size_t i = 0; i < cells.size(); ++i) {
        CellCraft* cell = cells[i].Get();
        if (!cell) continue;
        // With 12 cells and 5 items, cells 0 to 4 are shown and 5 to 11 are emptied and hidden.
        // Items beyond the last cell stay in curItems without being shown.
        const bool shown = i < curItems.size();
        cell->Init(shown ? curItems[i] : nullptr);
        cell->SetOutline(false);
        cell->GetGameObject().SetActive(shown);
    }
}

void RecipeScreen::ShowChosen(CellCraft& slot) {
    // The old outline goes off before the new one comes on, so choosing the same slot twice leaves
    // it lit.
    if (CellCraft* previous = curCraft.Get()) previous->SetOutline(false);
    SetShown(imgresMain, true);
    SetShown(imgMain, false);
    SetShown(btnCraft, true);
    curCraft = &slot;
    slot.SetOutline(true);
    // The slot must hold an item; the cells that ListItems hides hold none.
    const Item& item = *slot.curItem;
    curRecipe = &item.recipe;
    if (eng::Image* icon = resultImg.Get()) icon->SetSprite(item.icon);
    if (eng::Text* name = resultName.Get()) name->SetText(item.nameItem);
    if (eng::Text* descr = resultDescr.Get()) descr->SetText(item.description);
    // This is only the starting assumption, which FillRecipe withdraws at the first shortage.
    isCanCraft = true;
}

void RecipeScreen::ClearChosen() {
    if (CellCraft* cell = curCraft.Get()) cell->SetOutline(false);
    curCraft = nullptr;
    curRecipe = nullptr;
    SetShown(imgresMain, false);
    SetShown(imgMain, true);
    SetShown(btnCraft, false);
    if (eng::Text* name = resultName.Get()) name->SetText("");
    if (eng::Text* descr = resultDescr.Get()) descr->SetText("");
    for (const eng::Ref<SlotRecipe>& row : slotsRecipe)
        if (SlotRecipe* r = row.Get()) r->SetEnable(false);
}

void RecipeScreen::FillRecipe() {
    if (!curRecipe) return;
    for (size_t i = 0; i < slotsRecipe.size(); ++i) {
        SlotRecipe* row = slotsRecipe[i].Get();
        if (i >= curRecipe->requieds.size()) {
            // Clearing the entry keeps an ingredient of a longer recipe shown before from staying
            // behind.
            curItm[i] = nullptr;
            if (row) row->SetEnable(false);
            continue;
        }
        const RequiedItem& need = curRecipe->requieds[i];
        curItm[i] = inventory ? inventory->FindItemByName(need.nameItem) : nullptr;
        // An ingredient name the config does not know gives a null item, which counts as 0 and so
        // blocks crafting for any amount above 0.
        const int32_t have = inventory ? inventory->FindCountItems(curItm[i]) : 0;
        if (row) {
            row->SetSlot(need.amount, have, curItm[i] ? curItm[i]->icon : eng::SpriteRef{});
            row->SetName(need.nameItem);
            row->SetEnable(true);
        }
        if (have < need.amount) isCanCraft = false;
    }
}

void RecipeScreen::RemoveItems() {
    TakeIngredients();
    // The rows are filled again to show what is left, and isCanCraft drops if that is too little
    // for another round.
    FillRecipe();
}

void RecipeScreen::TakeIngredients() {
    if (!curRecipe || !inventory) return;
    const size_t rows = std::min(curRecipe->requieds.size(), curItm.size());
    // The items come from curItm, so FillRecipe must have run for this recipe. Stock is not
    // checked here: RemoveItem takes what it finds, so the caller has to look at isCanCraft first.
    for (size_t i = 0; i < rows; ++i)
        if (curItm[i]) inventory->RemoveItem(curItm[i], curRecipe->requieds[i].amount);
}

const Item* RecipeScreen::Selected() const {
    const CellCraft* cell = curCraft.Get();
    return cell ? cell->curItem : nullptr;
}

}  // namespace Tarnwick
