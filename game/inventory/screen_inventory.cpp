/*
 * Builds the backpack and chest storage cells and runs the selection that the use and drop buttons
 * act on. Cells report taps and outside drops through delegates bound in CreateCells; a tap sets
 * curCell, and ShowDetail mirrors it in the panel and buttons. curCell is the one selection for
 * both grids, so whatever empties a selected cell must also go through ClearPad. Effects outside
 * the screen, such as vitals, weapons and dropped bags, leave through links, which may be unbound.
 */
#include "game/inventory/screen_inventory.h"

#include "engine/core/world.h"
#include "game/inventory/cell_grid.h"
#include "game/ui/screen_framework/listen_click.h"

namespace Tarnwick {

void ScreenInventory::Init(int32_t count, int32_t countChest) {
    if (!canvas_) canvas_ = GetGameObject().GetComponentInParent<eng::Canvas>(true);
    const float scale = canvas_ ? canvas_->ScaleFactor() : 1.0f;
    CreateCells(count, cellParent.Get(), scale, cells);
    CreateCells(countChest, chestParent.Get(), scale, cellsChest);
    ClearPad();
}

// Appends to the given list, so calling Init twice would add a second set of cells. Both grids get
// the same handlers, which is why a chest cell can be selected, used and dropped like a backpack
// cell.
void ScreenInventory::CreateCells(int32_t count, eng::GameObject* parent, float scale,
                                  std::vector<eng::Ref<CellPad>>& out) {
    if (!parent || count <= 0) return;
    eng::World& world = GetWorld();
    out.reserve(out.size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        eng::GameObject* go = world.Instantiate(cellTemplate.name, &parent->GetTransform());
        CellPad* pad = go ? go->GetComponent<CellPad>() : nullptr;
        if (!pad) continue;
        pad->pointerUp.Add({this, &ScreenInventory::On_Slot_PointerUp});
        pad->droppedOutside.Add({this, &ScreenInventory::DropOutside});
        // Assigned rather than added, as each cell has a single clearSelection handler, unlike the
        // two events above.
        pad->clearSelection = {this, &ScreenInventory::ClearPad};
        pad->InitStart(iconSwipe.Get(), scale);
        out.emplace_back(pad);
    }
    if (CellGrid* grid = parent->GetComponent<CellGrid>()) grid->Arrange();
}

// At scene load, not on the first opening (binding allocates).
void ScreenInventory::Awake() {
    ListenClick(btnClose, *this, &ScreenInventory::Close);
    ListenClick(btnUse, *this, &ScreenInventory::BtnUse);
    ListenClick(btnDrop, *this, &ScreenInventory::BtnDrop);
}

void ScreenInventory::Start() {
    ShowDetail(nullptr);
}

void ScreenInventory::OnShow() {
    ClearPad();
    // isChest is a one-time request: it is set before the screen opens, opens the storage panel
    // beside the backpack and is reset here, so the next opening shows the backpack alone.
    if (isChest) {
        ShowChestPanel(true);
        isChest = false;
    }
    if (links.setInventory) links.setInventory(true);
    if (links.playSoundUI) links.playSoundUI(kOpenSound, 1.0f, false);
}

void ScreenInventory::Close() {
    // The storage panel is put away with the screen, otherwise it would still be active at the
    // next ordinary opening.
    ShowChestPanel(false);
    Hide();
}

void ScreenInventory::OnHide() {
    if (links.setInventory) links.setInventory(false);
}

void ScreenInventory::FillPad(int32_t _id) {
    ClearPad();
    oldPad = _id;
    if (isChest) {
        ShowChestPanel(true);
        isChest = false;
    }
}

void ScreenInventory::SetIconSwipe(const eng::SpriteRef& _sprite) {
    if (eng::Image* icon = iconSwipe.Get()) icon->SetSprite(_sprite);
}

// The frame must come off before curCell is forgotten, since nothing else remembers which cell
// wears it.
void ScreenInventory::ClearPad() {
    if (CellPad* cell = curCell.Get()) cell->SetOutline(false);
    curCell = nullptr;
    ShowDetail(nullptr);
}

void ScreenInventory::DropOutside(CellPad& slot) {
    if (!slot.curItem || slot.countItems <= 0) return;
    // Only the selected stack takes the selection with it; dragging out another one leaves the
    // detail panel as it is.
    if (curCell.Get() == &slot) ClearPad();
    // The count and name are read from the slot, so the drop has to be reported before the slot is
    // cleared.
    if (links.dropItem) links.dropItem(slot.countItems, slot.curItem->nameItem);
    slot.Clear();
}

void ScreenInventory::On_Slot_PointerUp(CellPad& slot) {
    if (slot.IsEmpty()) {
        ClearPad();
        return;
    }
    // The old frame is removed before the new one is set; in the other order a second tap on the
    // same cell would leave it without a frame.
    if (CellPad* previous = curCell.Get()) previous->SetOutline(false);
    curCell = &slot;
    slot.SetOutline(true);
    ShowDetail(slot.curItem);
}

namespace {
void SetActive(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
void SetActive(const eng::Ref<eng::Button>& button, bool on) {
    if (button) button->GetGameObject().SetActive(on);
}
}  // namespace

void ScreenInventory::ShowDetail(const Item* item) {
    SetActive(imgresMain, item != nullptr);
    SetActive(imgMain, item == nullptr);
    SetActive(btnUse, item != nullptr);
    SetActive(btnDrop, item != nullptr);
    SetActive(txtPlank, item != nullptr);
    if (resultName) resultName->SetText(item ? item->nameItem : "");
    if (resultDescr) resultDescr->SetText(item ? item->description : "");
    if (eng::Image* icon = resultImg.Get()) {
        if (item)
            icon->SetSprite(item->icon);
        else
            icon->ClearSprite();
    }
}

// Food is eaten from the selected stack itself, so a stack in the chest
// storage is what gets smaller (not a backpack stack of the same name, and
// never nothing at all).
void ScreenInventory::BtnUse() {
    CellPad* cell = curCell.Get();
    const Item* item = cell ? cell->curItem : nullptr;
    if (!item || cell->CountItems() <= 0) return;
    switch (item->categoryItm) {
        case ItemCategory::WEAPON:
            // A weapon already in the hands is not selected again, and the screen stays open.
            if (links.checkSameWpn && links.checkSameWpn(item->nameItem)) return;
            if (!links.selectWeapon) return;
            links.selectWeapon(item->nameItem);
            Close();
            return;
        case ItemCategory::FOOD:
            if (links.addVitals) links.addVitals(item->hpPull, item->foodPull);
            if (links.setMission) links.setMission(kEatMission);
            cell->RemoveItem(1);
            // A stack of 3 becomes 2 and stays selected for another bite; a stack of 1 becomes 0
            // and is deselected, so the buttons do not act on an empty cell.
            if (cell->CountItems() <= 0) ClearPad();
            return;
        default:
            return;
    }
}

void ScreenInventory::BtnDrop() {
    CellPad* cell = curCell.Get();
    const Item* item = cell ? cell->curItem : nullptr;
    if (!item) return;
    // The hands are emptied while the item is still in its cell, so a dropped weapon is not kept
    // in hand as well.
    if (links.checkSameWpn && links.selectWeapon && links.checkSameWpn(item->nameItem)) links.selectWeapon(kUnarmed);
    DropOutside(*cell);
    // DropOutside returns early for a stack with no count, so the selection is cleared here in
    // that case too.
    ClearPad();
}

bool ScreenInventory::IsChestShown() const {
    const eng::GameObject* panel = chestPad.Get();
    return panel && panel->ActiveSelf();
}

void ScreenInventory::ShowChestPanel(bool show) {
    if (eng::GameObject* panel = chestPad.Get()) panel->SetActive(show);
}

}  // namespace Tarnwick
