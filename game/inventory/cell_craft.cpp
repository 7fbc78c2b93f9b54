/*
 * Draws the crafting list's cells and the ingredient rows. A button press goes through
 * CellCraft::OnPointerClick to the pointerUp listeners, while the screen pushes items, outlines
 * and counts in. Unset widget references are skipped.
 */
#include "game/inventory/cell_craft.h"

#include <glm/vec4.hpp>

namespace Tarnwick {

namespace {
constexpr glm::vec4 kChosen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr glm::vec4 kPlain{1.0f, 1.0f, 1.0f, 1.0f};
}  // namespace

void CellCraft::Start() {
    // The listener holds a Ref and checks it, so a click arriving after the cell is gone does
    // nothing. The button must be assigned before Start.
    if (eng::Button* b = button.Get())
        b->OnClick().AddListener([self = eng::Ref<CellCraft>(this)] {
            if (self.Alive()) self.Get()->OnPointerClick();
        });
}

void CellCraft::Init(const Item* _item) {
    curItem = _item;
    if (eng::Image* icon = iconImg.Get()) icon->SetSprite(_item ? _item->icon : eng::SpriteRef{});
}

void CellCraft::OnPointerClick() {
    pointerUp.Invoke(*this);
}

void CellCraft::SetOutline(bool isEnable) {
    if (eng::GameObject* frame = outlineObject.Get()) frame->SetActive(isEnable);
    if (eng::Image* frame = outlineClr.Get()) frame->SetColor(isEnable ? kChosen : kPlain);
}

void SlotRecipe::SetSlot(int32_t requids, int32_t count, const eng::SpriteRef& _sprite) {
    // Holding exactly the needed amount counts as enough: SetSlot(5, 3, ...) shows a red 3 before
    // "/5", SetSlot(5, 5, ...) a white 5.
    colorTxt = count < requids ? kShort : kEnough;
    if (eng::Text* label = txtCount.Get())
        label->SetText("<color=#" + colorTxt + ">" + std::to_string(count) + "</color>/" + std::to_string(requids));
    if (eng::Image* image = icon.Get()) image->SetSprite(_sprite);
}

void SlotRecipe::SetName(const std::string& name) {
    if (eng::Text* label = txtName.Get()) label->SetText(name);
}

void SlotRecipe::SetEnable(bool isEnable) {
    GetGameObject().SetActive(isEnable);
}

}  // namespace Tarnwick
