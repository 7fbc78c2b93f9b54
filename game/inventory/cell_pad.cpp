/*
 * Keeps a cell's item, count and widgets in step. InitStart binds the shared drag icon and empties
 * the cell, and later changes go through the methods here so that the label follows the count.
 */
#include "game/inventory/cell_pad.h"

#include <cstdlib>
#include <string>

namespace Tarnwick {

void CellPad::InitStart(eng::Image* _iconSwipe, float _scale) {
    iconSwipe = _iconSwipe;
    rectTr = _iconSwipe ? &eng::RequireRect(*_iconSwipe) : nullptr;
    // The icon sits under the finger during a drag; it must not catch the drop.
    if (_iconSwipe) _iconSwipe->SetRaycastTarget(false);
    // Drag deltas are divided by this, so zero or a negative scale falls back to 1.
    scaleFactor = _scale > 0.0f ? _scale : 1.0f;
    Clear();
}

// Leaves countItems alone; CopyItem sets the count after it.
void CellPad::Init(const Item* _item) {
    if (eng::Image* icon = iconImg.Get()) {
        icon->SetSprite(_item ? _item->icon : eng::SpriteRef{});
        icon->SetEnabled(_item != nullptr);
    }
    curItem = _item;
    isCanSwipe = _item != nullptr;
}

void CellPad::CopyItem(const Item* _item, int32_t _count) {
    Init(_item);
    countItems = _count;
    UpdCount();
}

void CellPad::UpdCount() {
    eng::Text* label = countItem.Get();
    if (!label) return;
    label->SetText(std::to_string(countItems));
    // A single item shows no number.
    label->SetEnabled(countItems > 1);
}

void CellPad::Clear() {
    if (eng::Image* icon = iconImg.Get()) {
        icon->ClearSprite();
        icon->SetEnabled(false);
    }
    curItem = nullptr;
    if (eng::GameObject* bar = durableObj.Get()) bar->SetActive(false);
    if (eng::Text* label = countItem.Get()) {
        label->SetText("");
        label->SetEnabled(false);
    }
    isCanSwipe = false;
    countItems = 0;
}

void CellPad::AddItem(int32_t _count) {
    countItems += _count;
    UpdCount();
}

void CellPad::SetCountItem(int32_t _count) {
    countItems = _count;
    UpdCount();
}

void CellPad::RemoveItem(int32_t _count) {
    // The sign is ignored: from 5, both 2 and -2 leave 3. Reaching zero or less empties the cell,
    // so the item record goes too.
    countItems -= std::abs(_count);
    if (countItems <= 0) {
        Clear();
    } else {
        UpdCount();
    }
}

void CellPad::SetOutline(bool isEnable) {
    if (eng::GameObject* frame = outlineObject.Get()) frame->SetActive(isEnable);
    if (eng::Image* frame = outlineClr.Get()) frame->SetColor(isEnable ? kOutlineOn : kOutlineOff);
}

void CellPad::OnPointerClick(const eng::PointerEventData&) {
    // Hands over the cell itself, so one listener can serve many cells.
    pointerUp.Invoke(*this);
}

void CellPad::OnPointerDown(const eng::PointerEventData&) {}

}  // namespace Tarnwick
