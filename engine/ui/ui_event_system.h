#pragma once
// Routes pointer input to UI elements. The platform (touch and mouse) and
// automation feed plain pointer events with FeedPointer; they are queued and
// dispatched at the start of the next frame (or by DispatchPending), so
// handlers always run inside a frame. Each pointer id is tracked on its own,
// so one finger can hold the stick while another turns the view and a third
// presses a button.
//
// Per pointer: down goes to the topmost raycast target (bubbling up to the
// first object with a handler), which becomes the press object; moving past
// the drag threshold begins a drag on the first object up from the hit with a
// drag handler; up goes to the press object, then click if the pointer is
// still over it and no drag began, then drop on the element under the
// pointer and end drag on the dragged object.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/pointer_event_data.h"

namespace eng {

class Button;
class Graphic;
class UISystem;

class UIEventSystem {
public:
    static constexpr int kMaxPointers = 16;
    static constexpr float kDefaultDragThreshold = 10.0f;  // pixels

    explicit UIEventSystem(UISystem& ui);

    void FeedPointer(int pointerId, PointerPhase phase, const glm::vec2& screenPosition);
    void DispatchPending();
    size_t PendingCount() const { return m_Queue.size(); }
    // Ends every pressed pointer without clicks or drops (focus lost), in
    // turn with the events fed before it.
    void CancelAll();

    float DragThreshold() const { return m_DragThreshold; }
    void SetDragThreshold(float pixels) { m_DragThreshold = pixels > 0.0f ? pixels : 0.0f; }

    // The topmost raycast target under a screen point, or null.
    Graphic* Raycast(const glm::vec2& screenPoint) const;
    GameObject* RaycastObject(const glm::vec2& screenPoint) const;

    // A pressed pointer's state, or null.
    const PointerEventData* FindPointer(int pointerId) const;
    int PressedPointerCount() const;

    // The button on the first object of that name (an active one first), or null.
    Button* FindButton(std::string_view name) const;
    // Why a press at the button's centre would not click it, or "" if it would.
    std::string WhyNotPressable(const Button& button) const;
    // Presses and releases the named button at its centre through the normal
    // routing (dispatched with the next frame). "" on success; otherwise the
    // reason, naming the button: unknown, inactive, hidden, not interactable,
    // off screen or covered by another element.
    std::string PressButton(std::string_view name);

private:
    struct Pending {
        int pointerId;
        PointerPhase phase;
        glm::vec2 position;
    };

    PointerEventData* Slot(int pointerId, bool create);
    void Release(PointerEventData& pointer);
    void Process(const Pending& event);
    void Down(int pointerId, const glm::vec2& position);
    void Move(PointerEventData& pointer, const glm::vec2& position);
    void Up(PointerEventData& pointer, const glm::vec2& position);
    void Cancel(PointerEventData& pointer);

    UISystem& m_UI;
    std::vector<Pending> m_Queue;
    std::vector<Pending> m_Dispatching;
    std::array<PointerEventData, kMaxPointers> m_Pointers{};
    std::array<bool, kMaxPointers> m_InUse{};
    float m_DragThreshold = kDefaultDragThreshold;
};

}  // namespace eng
