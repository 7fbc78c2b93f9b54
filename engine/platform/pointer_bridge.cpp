/*
 * Turns input events into UI pointer phases. The constructor installs an observer on the input
 * system, so observed events land in OnInput, which feeds Down, Move or Up to the UI. Fingers pass
 * through a slot table first, and a loss of focus clears the held state and cancels the pointers.
 */
#include "engine/platform/pointer_bridge.h"

#include "engine/input/input_system.h"
#include "engine/ui/ui_event_system.h"

namespace eng {

PointerBridge::PointerBridge(InputSystem& input, UIEventSystem& ui) : m_Input(input), m_Ui(ui) {
    // The observer holds `this`, so the destructor must remove it, and the input system must
    // outlive the bridge.
    m_Input.SetEventObserver([this](const InputEvent& e) { OnInput(e); });
}

PointerBridge::~PointerBridge() {
    m_Input.SetEventObserver(nullptr);
}

// Returns slot index + 1, since 0 is the mouse: a finger in slot 2 is pointer 3. Freed slots keep
// their old id, so a match also needs the used flag.
int PointerBridge::PointerForFinger(int64_t finger, bool claim) {
    for (size_t i = 0; i < m_Fingers.size(); ++i)
        if (m_FingerUsed[i] && m_Fingers[i] == finger) return static_cast<int>(i) + 1;
    // Only FingerDown claims, so moves and lifts of a finger without a slot are dropped.
    if (!claim) return -1;
    for (size_t i = 0; i < m_Fingers.size(); ++i)
        if (!m_FingerUsed[i]) {
            m_FingerUsed[i] = true;
            m_Fingers[i] = finger;
            return static_cast<int>(i) + 1;
        }
    return -1;  // more fingers than the UI tracks: ignored
}

void PointerBridge::OnInput(const InputEvent& e) {
    switch (e.type) {
        case InputEventType::MouseMove:
            // Kept even with no button held, because presses and releases are fed at this
            // remembered position.
            m_MousePosition = e.position;
            if (m_MouseDown) m_Ui.FeedPointer(kMousePointer, PointerPhase::Move, m_MousePosition);
            break;
        case InputEventType::MouseButtonDown:
            // A captured mouse turns the view; its hidden cursor presses nothing.
            if (e.mouseButton == MouseButton::Left && !m_MouseDown && !m_Input.CursorLocked()) {
                m_MouseDown = true;
                m_Ui.FeedPointer(kMousePointer, PointerPhase::Down, m_MousePosition);
            }
            break;
        case InputEventType::MouseButtonUp:
            // Does not test the cursor lock, so a press begun before the lock still gets its Up.
            if (e.mouseButton == MouseButton::Left && m_MouseDown) {
                m_MouseDown = false;
                m_Ui.FeedPointer(kMousePointer, PointerPhase::Up, m_MousePosition);
            }
            break;
        case InputEventType::FingerDown:
            if (int p = PointerForFinger(e.fingerId, true); p > 0)
                m_Ui.FeedPointer(p, PointerPhase::Down, e.position);
            break;
        case InputEventType::FingerMove:
            if (int p = PointerForFinger(e.fingerId, false); p > 0)
                m_Ui.FeedPointer(p, PointerPhase::Move, e.position);
            break;
        case InputEventType::FingerUp:
            if (int p = PointerForFinger(e.fingerId, false); p > 0) {
                m_Ui.FeedPointer(p, PointerPhase::Up, e.position);
                m_FingerUsed[static_cast<size_t>(p - 1)] = false;
            }
            break;
        case InputEventType::FocusLost:
            m_MouseDown = false;
            m_FingerUsed.fill(false);
            m_Ui.CancelAll();
            break;
        default:
            break;
    }
}

}  // namespace eng
