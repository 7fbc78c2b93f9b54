#pragma once
// Routes the mouse and fingers of the input stream to the UI's pointer
// events: the mouse is one pointer, every finger another. Whatever feeds the
// input system (SDL or a script) therefore presses UI buttons and drags the
// on-screen sticks the same way. While the cursor is locked the mouse is not
// a pointer: its buttons are the game's.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

namespace eng {

class InputSystem;
class UIEventSystem;
struct InputEvent;

class PointerBridge {
public:
    static constexpr int kMousePointer = 0;

    PointerBridge(InputSystem& input, UIEventSystem& ui);
    ~PointerBridge();
    PointerBridge(const PointerBridge&) = delete;
    PointerBridge& operator=(const PointerBridge&) = delete;

    void OnInput(const InputEvent& event);

private:
    int PointerForFinger(int64_t finger, bool claim);

    InputSystem& m_Input;
    UIEventSystem& m_Ui;
    glm::vec2 m_MousePosition{0.0f};
    bool m_MouseDown = false;
    // Finger ids are any 64-bit number; pointers are small slots 1..N.
    std::array<int64_t, 15> m_Fingers{};
    std::array<bool, 15> m_FingerUsed{};
};

}  // namespace eng
