/*
 * Shows what a net holds in a row of cells and moves the catch into the backpack on request.
 * SetBuild ties the screen to one net and subscribes FillPad to its count changes, so the cells
 * are redrawn from the net's own arrays and keep no state that matters. OnHide ends that
 * subscription and OnShow does not renew it, so SetBuild is needed for each opening that should
 * refresh live. Init must have created the cells before any of this has something to draw.
 */
#include "game/inventory/screen_fishnet.h"

#include <algorithm>

#include "engine/core/world.h"
#include "engine/ui/rect_transform.h"
#include "game/inventory/cell_grid.h"
#include "game/inventory/fishnet_build.h"
#include "game/inventory/inventory_controller.h"
#include "game/ui/screen_framework/listen_click.h"
#include "game/ui/screen_framework/screens_controller.h"

namespace Tarnwick {

void ScreenFishnet::Init(int32_t count) {
    eng::GameObject* parent = chestParent.Get();
    if (!parent || !cellsChest.empty() || count <= 0) return;
    if (!canvas_) canvas_ = GetGameObject().GetComponentInParent<eng::Canvas>(true);
    const float scale = canvas_ ? canvas_->ScaleFactor() : 1.0f;
    eng::World& world = GetWorld();
    cellsChest.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        eng::GameObject* go = world.Instantiate(cellTemplate.name, &parent->GetTransform());
        CellPad* pad = go ? go->GetComponent<CellPad>() : nullptr;
        // A template that cannot be created or lacks a CellPad adds no cell, so cellsChest may be
        // shorter than count.
        if (!pad) continue;
        go->SetName("cellCatch" + std::to_string(i));
        pad->InitStart(iconSwipe.Get(), scale);
        cellsChest.emplace_back(pad);
    }
    if (CellGrid* grid = parent->GetComponent<CellGrid>()) grid->Arrange();
}

// At scene load, not on the first opening (binding allocates).
void ScreenFishnet::Awake() {
    ListenClick(panel.btnClose, *this, &ScreenFishnet::Close);
    ListenClick(btnTake, *this, &ScreenFishnet::BtnTake);
}

void ScreenFishnet::Start() {
    panel.Rest();
}

void ScreenFishnet::SetBuild(const std::string& name, FishnetBuild& crb) {
    if (eng::Text* title = txtName.Get()) title->SetText(name);
    // One net listened to at a time: a net shown before stops refreshing the screen.
    StopListening();
    fishBuild = &crb;
    crb.AddListenerUpdCount({this, &ScreenFishnet::FillPad});
    FillPad();
}

void ScreenFishnet::OnShow() {
    panel.Open();
    FillPad();
    if (links.setInventory) links.setInventory(true);
    if (links.playSoundUI) links.playSoundUI(kOpenSound, 1.0f, false);
}

void ScreenFishnet::OnHide() {
    StopListening();
    if (links.setInventory) links.setInventory(false);
}

void ScreenFishnet::StopListening() {
    if (FishnetBuild* net = fishBuild.Get()) net->RemoveListenerUpdCount({this, &ScreenFishnet::FillPad});
}

void ScreenFishnet::Close() {
    if (panel.Closing()) return;
    panel.Close([self = eng::Ref<ScreenFishnet>(this)] {
        if (!self.Alive()) return;
        if (ScreensController* screens = ScreensController::Existing())
            screens->HideScreen<ScreenFishnet>();
        else
            self->Hide();
    });
}

void ScreenFishnet::SetIconSwipe(const eng::SpriteRef& _sprite) {
    if (eng::Image* icon = iconSwipe.Get()) icon->SetSprite(_sprite);
}

void ScreenFishnet::FillPad() {
    const FishnetBuild* net = fishBuild.Get();
    const size_t slots = net ? net->Slots() : 0;
    bool empty = true;
    for (size_t i = 0; i < cellsChest.size(); ++i) {
        CellPad* cell = cellsChest[i].Get();
        if (!cell) continue;
        // Cells are created for the largest case, and those beyond this net's slots are hidden. A
        // net with 3 slots shows cells 0 to 2.
        cell->GetGameObject().SetActive(i < slots);
        if (i >= slots) continue;
        const int32_t count = net->countItms[i];
        if (count <= 0) {
            cell->Clear();
            continue;
        }
        empty = false;
        cell->Init(net->curItems[i]);
        cell->SetCountItem(count);
        cell->isCanSwipe = false;
    }
    if (eng::Text* hint = txtEmpty.Get()) hint->GetGameObject().SetActive(empty);
    ArrangeSlots(slots);
}

// The row of cells as wide as the net's slots, so it stays centred.
void ScreenFishnet::ArrangeSlots(size_t slots) {
    eng::GameObject* parent = chestParent.Get();
    CellGrid* grid = parent ? parent->GetComponent<CellGrid>() : nullptr;
    eng::RectTransform* rect = parent ? parent->GetComponent<eng::RectTransform>() : nullptr;
    // At least one column is kept, so the width below never goes negative when there is no net or
    // it has no slots.
    const int columns = static_cast<int>(std::max<size_t>(slots, 1));
    if (!grid || !rect || grid->columns == columns) return;
    grid->columns = columns;
    // There is one gap fewer than there are columns: 3 cells of 100 with a spacing of 10 give 3 *
    // 100 + 2 * 10 = 320.
    const float width = columns * grid->cellSize.x + (columns - 1) * grid->spacing.x;
    rect->SetSizeDelta({width, rect->SizeDelta().y});
    grid->Arrange();
}

void ScreenFishnet::BtnTake() {
    FishnetBuild* net = fishBuild.Get();
    if (!net) return;
    bool any = false;
    // The loop follows the net's slots, not the cells, so a slot without a cell is emptied too.
    for (size_t i = 0; i < net->Slots(); ++i) {
        if (i < cellsChest.size())
            if (CellPad* cell = cellsChest[i].Get()) cell->GetGameObject().SetActive(true);
        const int32_t c = net->countItms[i];
        if (c <= 0 || !inventory) continue;
        // What does not fit stays in the net rather than being lost.
        const Item* item = net->curItems[i];
        // The amount that fitted is measured as the difference in the backpack's count. If a slot
        // holds 4 and the count goes from 5 to 8, then 3 were taken and RemoveFish leaves 1 in the
        // net.
        const int32_t before = inventory->FindCountItems(item);
        inventory->AddItemChest(item, c);
        const int32_t taken = inventory->FindCountItems(item) - before;
        if (taken <= 0) continue;
        any = true;
        net->RemoveFish(i, taken);
    }
    // Redraws from the net whatever was left behind, and hides again any cell without a slot.
    FillPad();
    // With nothing taken, because the net was empty or the backpack full, the screen stays open
    // and the mission is not reported.
    if (!any) return;
    Close();
    if (links.setMission) links.setMission(kFishnetMission);
}

}  // namespace Tarnwick
