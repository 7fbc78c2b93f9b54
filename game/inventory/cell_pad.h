#pragma once
// One inventory cell: it holds an item record and a count and draws them (an
// icon and a count label). The backpack, the chest storage and the fishnet
// catch all use it, and the inventory keeps no other list of items. Items
// move between cells by dragging one cell onto another; the cell stays put
// while a shared drag icon follows the finger.
#include <cstdint>

#include <glm/vec4.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/core/config/item.h"
#include "game/framework/callback_list.h"

namespace Tarnwick {

class CellPad : public eng::Component,
                public eng::PointerClickHandler,
                public eng::PointerDownHandler,
                public eng::BeginDragHandler,
                public eng::DragHandler,
                public eng::EndDragHandler,
                public eng::DropHandler {
public:
    static constexpr glm::vec4 kOutlineOn{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kOutlineOff{1.0f, 1.0f, 1.0f, 1.0f};

    eng::Ref<eng::RectTransform> rectTr;  // of the drag icon
    eng::Ref<eng::Image> iconSwipe;
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Text> countItem;
    eng::Ref<eng::GameObject> outlineObject;
    eng::Ref<eng::Image> outlineClr;
    eng::Ref<eng::GameObject> durableObj;
    eng::Ref<eng::Image> durableFill;
    const Item* curItem = nullptr;
    Vornholt::CallbackList<void(CellPad&)> pointerUp;
    // Raised when the cell's content is dragged out of its grid and let go
    // over no cell: the listener drops it into the world.
    Vornholt::CallbackList<void(CellPad&)> droppedOutside;
    Vornholt::Delegate<void()> clearSelection;  // the screen's ClearPad, set by the screen that made the cell
    float scaleFactor = 1.0f;
    int32_t countItems = 0;
    bool isCanSwipe = false;
    eng::Ref<CellPad> otherPad;

    int32_t CountItems() const { return countItems; }
    bool IsEmpty() const { return curItem == nullptr; }

    void InitStart(eng::Image* _iconSwipe, float _scale);
    void Init(const Item* _item);
    void CopyItem(const Item* _item, int32_t _count);
    void UpdCount();
    void Clear();
    void AddItem(int32_t _count);
    void SetCountItem(int32_t _count);
    void RemoveItem(int32_t _count);
    void SetOutline(bool isEnable);
    // Puts an item and a count into the cell in place of what it held.
    void OnSwipe(const Item* _item, int32_t _count);

    void OnPointerClick(const eng::PointerEventData& event) override;
    void OnPointerDown(const eng::PointerEventData& event) override;
    void OnBeginDrag(const eng::PointerEventData& event) override;
    void OnDrag(const eng::PointerEventData& event) override;
    void OnEndDrag(const eng::PointerEventData& event) override;
    void OnDrop(const eng::PointerEventData& event) override;

private:
    void DropFrom(CellPad& source);
};

}  // namespace Tarnwick
