#include "game/inventory/screen_inventory.h"

#include "engine/core/world.h"
#include "game/inventory/cell_grid.h"

namespace Tarnwick {

void ScreenInventory::Init(int32_t count, int32_t countChest) {
    if (!canvas_) canvas_ = GetGameObject().GetComponentInParent<eng::Canvas>(true);
    const float scale = canvas_ ? canvas_->ScaleFactor() : 1.0f;
    CreateCells(count, cellParent.Get(), scale, cells);
    CreateCells(countChest, chestParent.Get(), scale, cellsChest);
    ClearPad();
}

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
        pad->clearSelection = {this, &ScreenInventory::ClearPad};
        pad->InitStart(iconSwipe.Get(), scale);
        out.emplace_back(pad);
    }
    if (CellGrid* grid = parent->GetComponent<CellGrid>()) grid->Arrange();
}

void ScreenInventory::Start() {
    if (eng::Button* button = btnClose.Get())
        button->OnClick().AddListener([self = eng::Ref<ScreenInventory>(this)] {
            if (self.Alive()) self.Get()->Close();
        });
}

void ScreenInventory::OnShow() {
    ClearPad();
    if (isChest) {
        ShowChestPanel(true);
        isChest = false;
    }
    if (links.setInventory) links.setInventory(true);
    if (links.playSoundUI) links.playSoundUI(kOpenSound, 1.0f, false);
}

void ScreenInventory::Close() {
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

void ScreenInventory::ClearPad() {
    if (CellPad* cell = curCell.Get()) cell->SetOutline(false);
    curCell = nullptr;
}

void ScreenInventory::DropOutside(CellPad& slot) {
    if (!slot.curItem || slot.countItems <= 0) return;
    if (curCell.Get() == &slot) ClearPad();
    if (links.dropItem) links.dropItem(slot.countItems, slot.curItem->nameItem);
    slot.Clear();
}

void ScreenInventory::On_Slot_PointerUp(CellPad& slot) {
    if (slot.IsEmpty()) {
        ClearPad();
        return;
    }
    if (CellPad* previous = curCell.Get()) previous->SetOutline(false);
    curCell = &slot;
    slot.SetOutline(true);
}

void ScreenInventory::ShowChestPanel(bool show) {
    if (eng::GameObject* panel = chestPad.Get()) panel->SetActive(show);
}

}  // namespace Tarnwick
