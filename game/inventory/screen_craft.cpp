/*
 * Lists craftable items by tab and turns the chosen one into either a timed craft or a building
 * set to place. FillPad fills the cells, a tap leads through On_Slot_PointerUp to FillRecipe, and
 * CraftBtn acts on the isCanCraft that results. isCrafting and m_Crafting carry a paid craft from
 * CraftBtn to AddItemCraft, so one runs at a time. Building pieces are paid through
 * RemoveBuildItems instead, which works on the recipe still chosen here.
 */
#include "game/inventory/screen_craft.h"

#include <algorithm>

#include <glm/vec4.hpp>

#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "game/inventory/inventory_controller.h"

namespace Tarnwick {

namespace {

constexpr glm::vec4 kTabOn{0.98f, 0.74f, 0.22f, 1.0f};
constexpr glm::vec4 kTabOff{0.16f, 0.22f, 0.28f, 0.95f};

}  // namespace

void ScreenCraft::Init(int32_t /*count*/) {
    // Cells are made once; a repeated call leaves the existing ones and the current choice alone.
    if (!cellParent || !cells.empty()) return;
    MakeCells(kCellCount, "cellCraft", {this, &ScreenCraft::On_Slot_PointerUp});
    ClearPad();
}

// At scene load, not on the first opening (binding allocates).
void ScreenCraft::Awake() {
    const auto listen = [this](const eng::Ref<eng::Button>& button, auto action) {
        if (eng::Button* b = button.Get())
            b->OnClick().AddListener([self = eng::Ref<ScreenCraft>(this), action] {
                if (self.Alive()) action(*self.Get());
            });
    };
    listen(btnClose, [](ScreenCraft& s) { s.Close(); });
    listen(btnCraft, [](ScreenCraft& s) { s.CraftBtn(); });
    for (size_t i = 0; i < btnsPad.size(); ++i)
        listen(btnsPad[i], [i](ScreenCraft& s) { s.FillPad(static_cast<int32_t>(i)); });
}

void ScreenCraft::OnShow() {
    FillPad(oldPad);
    if (links.playSoundUI) links.playSoundUI(kOpenSound, 1.0f, false);
}

void ScreenCraft::Close() {
    Hide();
}

void ScreenCraft::FillPad(int32_t _id) {
    // The old choice goes first, because the cells are about to show other items. A craft in
    // progress is not cancelled: its next tween step sets the fill again.
    ClearPad();
    oldPad = _id;
    ListItems(static_cast<CraftCategory>(_id));
    ShowTabs();
}

void ScreenCraft::ShowTabs() {
    for (size_t i = 0; i < btnsPad.size(); ++i)
        if (eng::Button* tab = btnsPad[i].Get())
            if (eng::Image* back = tab->GetGameObject().GetComponent<eng::Image>())
                back->SetColor(static_cast<int32_t>(i) == oldPad ? kTabOn : kTabOff);
}

void ScreenCraft::ClearPad() {
    ClearChosen();
    if (eng::Image* fill = fillCraft.Get()) fill->SetFillAmount(0.0f);
}

void ScreenCraft::On_Slot_PointerUp(CellCraft& slot) {
    if (!slot.curItem) return;
    ShowChosen(slot);
    if (eng::Text* label = craftLabel.Get())
        label->SetText(slot.curItem->categoryItm == ItemCategory::BUILDING ? "BUILD" : "CRAFT");
    FillRecipe();
}

// Recounts the items already found in curItm rather than searching the backpack again. It can only
// clear isCanCraft, never set it, so a fresh choice is what makes crafting possible again.
void ScreenCraft::CheckItems() {
    if (!curRecipe) return;
    const size_t rows = std::min(curRecipe->requieds.size(), slotsRecipe.size());
    for (size_t i = 0; i < rows; ++i) {
        const RequiedItem& need = curRecipe->requieds[i];
        const int32_t have = inventory ? inventory->FindCountItems(curItm[i]) : 0;
        if (SlotRecipe* row = slotsRecipe[i].Get())
            row->SetSlot(need.amount, have, curItm[i] ? curItm[i]->icon : eng::SpriteRef{});
        if (have < need.amount) isCanCraft = false;
    }
}

void ScreenCraft::CraftBtn() {
    const CellCraft* cell = curCraft.Get();
    if (!isCanCraft || isCrafting || !cell || !cell->curItem || !curRecipe) return;
    const Item& item = *cell->curItem;
    if (item.categoryItm == ItemCategory::BUILDING) {
        // Nothing is paid now: each placed piece pays.
        if (item.buildSet && links.setBuild) links.setBuild(*item.buildSet);
        Close();
        return;
    }
    isCrafting = true;
    RemoveItems();
    oldCraft = curCraft;
    // Cells show other items after a tab change; the fill makes what was chosen.
    m_Crafting = &item;
    // A recipe of 45 seconds runs for 20, and a negative duration counts as instant.
    const float duration = std::clamp(curRecipe->duration, 0.0f, kMaxDuration);
    if (duration <= 0.0f) {
        // An instant recipe: no fill to run, and nothing to divide by.
        FadeCraft(1.0f);
        AddItemCraft();
        return;
    }
    m_Fill = eng::Tween::Float(0.0f, 1.0f, duration, [this](float v) { FadeCraft(v); })
                 .OnComplete([this] { AddItemCraft(); })
                 .SetTarget(*this);
}

// Pays first and then checks, so the result speaks of the next piece. With 12 planks and a need of
// 5, the first call leaves 7 and returns true, the second leaves 2 and returns false.
bool ScreenCraft::RemoveBuildItems() {
    TakeIngredients();
    CheckItems();
    return isCanCraft;
}

void ScreenCraft::FadeCraft(float dx) {
    if (eng::Image* fill = fillCraft.Get()) fill->SetFillAmount(dx);
}

void ScreenCraft::AddItemCraft() {
    isCrafting = false;
    FadeCraft(0.0f);
    // m_Crafting is used rather than curCraft, since the player may have chosen something else
    // while the fill ran.
    if (m_Crafting && inventory) inventory->AddItem(m_Crafting, 1, nullptr);
    m_Crafting = nullptr;
}

float ScreenCraft::Progress() const {
    const eng::Image* fill = fillCraft.Get();
    return fill ? fill->FillAmount() : 0.0f;
}

// The tab is range-checked before FillPad casts it to a category. When no cell holds the item the
// result is false, but the tab has already been switched and the earlier choice cleared.
bool ScreenCraft::Select(const Item& item) {
    const auto tab = static_cast<int32_t>(item.tabCraft);
    if (!item.isCraftable || tab < 0 || tab >= kTabCount) return false;
    FillPad(tab);
    for (const eng::Ref<CellCraft>& ref : cells)
        if (CellCraft* cell = ref.Get(); cell && cell->curItem == &item) {
            On_Slot_PointerUp(*cell);
            return true;
        }
    return false;
}

}  // namespace Tarnwick
