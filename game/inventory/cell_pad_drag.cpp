// Dragging a cell's content onto another cell: the cell only shows the drag
// icon while the finger moves; contents change on the drop.
#include "engine/core/game_object.h"
#include "game/inventory/cell_pad.h"

namespace Tarnwick {

void CellPad::OnSwipe(const Item* _item, int32_t _count) {
    if (clearSelection) clearSelection();
    countItems = 0;
    Init(_item);
    countItems += _count;
    UpdCount();
}

void CellPad::OnBeginDrag(const eng::PointerEventData&) {
    if (!isCanSwipe || !curItem) return;
    eng::Image* icon = iconSwipe.Get();
    if (!icon) return;
    icon->SetSprite(curItem->icon);
    if (eng::Image* own = iconImg.Get()) icon->GetTransform().SetPosition(own->GetTransform().Position());
    icon->SetEnabled(true);
}

void CellPad::OnDrag(const eng::PointerEventData& event) {
    if (!isCanSwipe) return;
    if (eng::RectTransform* rect = rectTr.Get())
        rect->SetAnchoredPosition(rect->AnchoredPosition() + event.delta / scaleFactor);
}

void CellPad::OnEndDrag(const eng::PointerEventData& event) {
    if (eng::Image* icon = iconSwipe.Get()) icon->SetEnabled(false);
    if (!curItem) return;  // dropped onto an empty cell: moved already
    // Let go over a cell (or anywhere in the grid) the drop rules decide; out of it, away it goes.
    const eng::RectTransform* grid = GetTransform().Parent()
                                         ? GetTransform().Parent()->GetGameObject().GetComponent<eng::RectTransform>()
                                         : nullptr;
    if (!grid || grid->ContainsScreenPoint(event.position)) return;
    if (const eng::GameObject* hit = event.HitObject(); hit && hit->GetComponentInParent<CellPad>()) return;
    droppedOutside.Invoke(*this);
}

void CellPad::OnDrop(const eng::PointerEventData& event) {
    eng::GameObject* dragged = event.DragObject();
    if (!dragged) return;
    CellPad* source = dragged->GetComponent<CellPad>();
    if (!source || !source->curItem) return;
    // A drop back onto the same cell would merge the stack with itself.
    if (source == this) return;
    DropFrom(*source);
}

void CellPad::DropFrom(CellPad& source) {
    otherPad = &source;
    const Item* it = source.curItem;
    const int32_t n = source.countItems;

    if (!curItem) {
        OnSwipe(it, n);
        source.Clear();
        return;
    }
    if (curItem->nameItem != it->nameItem) {
        const Item* t = curItem;
        const int32_t m = countItems;
        OnSwipe(it, n);
        source.OnSwipe(t, m);
        return;
    }

    const int32_t s = curItem->stackSize;
    const int32_t m = countItems;
    if (n + m <= s) {
        SetCountItem(m + n);
        source.Clear();
        if (clearSelection) clearSelection();
    } else if (m >= s) {
        SetCountItem(n);
        source.SetCountItem(m);
    } else {
        const int32_t d = s - m;
        SetCountItem(s);
        const int32_t rest = n - d;
        if (rest < 1) {
            source.Clear();
        } else {
            source.SetCountItem(rest);
        }
    }
}

}  // namespace Tarnwick
