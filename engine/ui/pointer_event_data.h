#pragma once
// What a UI pointer handler learns about the pointer (a finger or the mouse)
// that sent the event. Positions and deltas are screen pixels from the
// bottom-left corner; divide by the canvas scale factor for canvas units.
#include <glm/vec2.hpp>

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace eng {

// The mouse is one pointer; fingers use their own ids (0 and up).
constexpr int kMousePointerId = -1;
// Presses made by scripts and tests (UIEventSystem::PressButton).
constexpr int kAutomationPointerId = -2;

enum class PointerPhase : uint8_t { Down, Move, Up, Cancel };

class PointerEventData {
public:
    int pointerId = 0;
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};  // since this pointer's previous event
    glm::vec2 pressPosition{0.0f};
    bool pressed = false;   // down and not yet up
    bool dragging = false;  // a drag has begun
    bool eligibleForClick = false;

    // The object that took the press (down or click handler), or null.
    GameObject* PressObject() const { return Live(pressObject); }
    // The object being dragged (its drag handler), or null.
    GameObject* DragObject() const { return Live(dragObject); }
    // The topmost raycast target under the pointer at this event, or null.
    GameObject* HitObject() const { return Live(hitObject); }
    // What was under the pointer when it went down.
    GameObject* PressHitObject() const { return Live(pressHitObject); }

    Ref<GameObject> pressObject;
    Ref<GameObject> dragObject;
    Ref<GameObject> hitObject;
    Ref<GameObject> pressHitObject;

private:
    static GameObject* Live(const Ref<GameObject>& ref) { return ref.Alive() ? ref.Get() : nullptr; }
};

}  // namespace eng
