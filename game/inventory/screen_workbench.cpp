/*
 * Drives the station panel through three states held in two flags: idle with neither set, running
 * with isCrafting, and result waiting with isCanTake. SetBuild points the panel at a station and
 * redraws it from that station's fields. A cell tap then prepares a recipe, CraftBtn hands the job
 * to the station, CraftComplete swaps in the take button, and TakeBtn pays out and tells the
 * station. The station holds the job, so the panel reads progress and result from it. Without a
 * station set, the craft and take buttons do nothing.
 */
#include "game/inventory/screen_workbench.h"

#include "engine/core/world.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/inventory_controller.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

namespace {

// The station's picture, by the name of its icon design.
const char* StationIcon(CraftCategory c) {
    switch (c) {
        case CraftCategory::FURNACE:
            return "Furnace";
        case CraftCategory::CAMPFIRE:
            return "Campfire";
        case CraftCategory::CAULDRON:
            return "Cauldron";
        default:
            return "Workbench";
    }
}

// Null for a category without a title, which makes SetBuild leave the label as it was; StationIcon
// falls back to the workbench picture instead.
const char* StationTitle(CraftCategory c) {
    switch (c) {
        case CraftCategory::FURNACE:
            return "FURNACE";
        case CraftCategory::WORKBENCH:
            return "WORKBENCH";
        case CraftCategory::CAMPFIRE:
            return "CAMPFIRE";
        case CraftCategory::CAULDRON:
            return "CAULDRON";
        default:
            return nullptr;
    }
}

}  // namespace

// Works once: with cells already present, or no parent to put them in, it returns before touching
// the cells or the title.
void ScreenWorkbench::Init(int32_t count, const std::string& name) {
    if (!cellParent || !cells.empty()) return;
    MakeCells(count, "cellStation", {this, &ScreenWorkbench::On_Slot_PointerUp});
    ClearPad();
    if (eng::Text* title = txtName.Get()) title->SetText(name);
}

// At scene load, not on the first opening (binding allocates).
void ScreenWorkbench::Awake() {
    ListenClick(btnClose, *this, &ScreenWorkbench::Close);
    ListenClick(btnCraft, *this, &ScreenWorkbench::CraftBtn);
    ListenClick(btnTake, *this, &ScreenWorkbench::TakeBtn);
}

void ScreenWorkbench::OnShow() {
    if (links.playSoundUI) links.playSoundUI(kOpenSound, 1.0f, false);
}

void ScreenWorkbench::Close() {
    Hide();
}

// The fill is read from the station, not counted here, so a panel hidden during a job shows the
// right progress once it is open again.
void ScreenWorkbench::Update() {
    if (!isCrafting || !IsShowed()) return;
    const CraftableBuild* station = craftBuild.Get();
    if (eng::Image* fill = fillCraft.Get(); fill && station) fill->SetFillAmount(station->GetFill());
}

// Shown but not clickable is the look of a running job; CraftComplete is what makes the button
// clickable.
void ScreenWorkbench::ShowTake(bool shown, bool clickable) {
    SetShown(btnTake, shown);
    if (eng::Button* take = btnTake.Get()) take->SetInteractable(clickable);
}

void ScreenWorkbench::SetBuild(CraftableBuild& crb) {
    craftBuild = &crb;
    type = crb.craftCat;
    if (const char* title = StationTitle(type); title && txtName) txtName->SetText(title);
    if (eng::Image* picture = imgStation.Get()) picture->SetSprite(StationIcon(type));
    isCrafting = crb.isCraft;
    // The screen follows this station now, not a result left at another.
    isCanTake = false;
    // Needs `type` to be set already, since the list is made for that category.
    FillPad();
    if (isCrafting) {
        SetShown(fillBack, true);
        SetShown(descrObj, false);
        SetShown(imgresMain, true);
        SetShown(imgMain, false);
        if (const Item* item = crb.itmCraft) {
            if (eng::Image* icon = resultImg.Get()) icon->SetSprite(item->icon);
            if (eng::Text* label = resultName.Get()) label->SetText(item->nameItem);
        }
        if (eng::Image* fill = fillCraft.Get()) fill->SetFillAmount(crb.GetFill());
        ShowTake(true, false);
    } else {
        SetShown(fillBack, false);
        ShowTake(false, false);
    }
    // Comes last because it overrides the idle layout set above, and it reads the result through
    // craftBuild.
    if (crb.isCompleteCraft) CraftComplete();
}

// A job finished at another station must not flip this panel, so only the station on show counts.
// With no station set the call goes through, and CraftComplete then leaves the result's icon and
// name alone.
void ScreenWorkbench::SetComplete(CraftableBuild& crb) {
    if (!craftBuild || craftBuild.Get() == &crb) CraftComplete();
}

void ScreenWorkbench::FillPad() {
    ClearPad();
    ListItems(type);
}

void ScreenWorkbench::ClearPad() {
    ClearChosen();
    isCanCraft = false;
    SetShown(descrObj, false);
}

// Refused while a job runs or its result waits, because the right side then belongs to that job.
// Empty cells are refused too.
void ScreenWorkbench::On_Slot_PointerUp(CellCraft& slot) {
    if (isCanTake || isCrafting || !slot.curItem) return;
    ShowChosen(slot);
    SetShown(descrObj, true);
    // CraftBtn and CraftComplete hide this part, so a new choice has to bring it back.
    SetShown(recipeParent, true);
    FillRecipe();
}

void ScreenWorkbench::CraftBtn() {
    CraftableBuild* station = craftBuild.Get();
    const CellCraft* cell = curCraft.Get();
    if (!isCanCraft || isCrafting || !station || !cell || !cell->curItem || !curRecipe) return;
    const Item& item = *cell->curItem;
    // From here on a second press and any cell tap are refused.
    isCrafting = true;
    RemoveItems();
    SetShown(btnCraft, false);
    SetShown(recipeParent, false);
    ShowTake(true, false);
    SetShown(imgresMain, true);
    if (eng::Image* fill = fillCraft.Get()) fill->SetFillAmount(0.0f);
    SetShown(fillBack, true);
    SetShown(descrObj, false);
    // The recipe and item are handed over before the choice is cleared below. TakeBtn later reads
    // the item and count from the station, not from the recipe.
    station->SetCraft(curRecipe->duration, &item, curRecipe->itemsToAdd);
    if (CellCraft* chosen = curCraft.Get()) chosen->SetOutline(false);
    // With no chosen cell, CraftBtn refuses to start again until a new tap picks one.
    curCraft = nullptr;
    isCanCraft = false;
}

void ScreenWorkbench::TakeBtn() {
    CraftableBuild* station = craftBuild.Get();
    if (!isCanTake || !station) return;
    // Cleared before the payout, so a repeated press cannot add the result twice.
    isCanTake = false;
    if (inventory && station->itmCraft) inventory->AddItem(station->itmCraft, station->countAdd, nullptr);
    SetShown(btnCraft, false);
    ShowTake(false, false);
    SetShown(imgresMain, false);
    SetShown(imgMain, true);
    SetShown(recipeParent, true);
    // Must follow AddItem, which still needs the station's item and count.
    station->TakedItem();
}

void ScreenWorkbench::CraftComplete() {
    if (eng::Image* fill = fillCraft.Get()) fill->SetFillAmount(0.0f);
    isCrafting = false;
    isCanTake = true;
    ShowTake(true, true);
    SetShown(fillBack, false);
    SetShown(imgresMain, true);
    SetShown(imgMain, false);
    SetShown(recipeParent, false);
    SetShown(btnCraft, false);
    // A yield above one is spelled out: countAdd 3 of an item named Rope reads "Rope x3", while a
    // single piece shows the bare name.
    if (const CraftableBuild* station = craftBuild.Get(); station && station->itmCraft) {
        if (eng::Image* icon = resultImg.Get()) icon->SetSprite(station->itmCraft->icon);
        if (eng::Text* name = resultName.Get())
            name->SetText(station->countAdd > 1 ? station->itmCraft->nameItem + " x" + std::to_string(station->countAdd)
                                                : station->itmCraft->nameItem);
    }
}

// Goes through the tap handler so that its refusals apply here too; the answer is whether the cell
// really became the current one. Inactive cells are passed over even if they still hold the item.
bool ScreenWorkbench::Select(const Item& item) {
    for (const eng::Ref<CellCraft>& ref : cells)
        if (CellCraft* cell = ref.Get(); cell && cell->curItem == &item && cell->GetGameObject().ActiveSelf()) {
            On_Slot_PointerUp(*cell);
            return cell == curCraft.Get();
        }
    return false;
}

}  // namespace Tarnwick
