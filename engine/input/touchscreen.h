#pragma once
// The fingers on the screen. Each finger keeps the slot it landed in until it
// is lifted, so "touch1" stays the same finger while others come and go.
// A lifted finger stays readable (phase Ended) until the next frame.
#include <array>
#include <cstdint>

#include <glm/vec2.hpp>

namespace eng {

enum class TouchPhase : uint8_t { None, Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int64_t fingerId = 0;
    glm::vec2 position{0.0f};       // pixels from the bottom-left corner
    glm::vec2 startPosition{0.0f};  // where the finger landed
    glm::vec2 delta{0.0f};          // movement this frame
    TouchPhase phase = TouchPhase::None;
    uint64_t order = 0;  // landing order; the lowest live one is the primary touch
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;

    bool InProgress() const {
        return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
    }
    bool InUse() const { return phase != TouchPhase::None; }
};

class Touchscreen {
public:
    static constexpr int kMaxTouches = 10;

    // A finger beyond kMaxTouches, or a second down of a finger already down, is ignored.
    bool FingerDown(int64_t fingerId, glm::vec2 position);
    bool FingerMove(int64_t fingerId, glm::vec2 position);
    bool FingerUp(int64_t fingerId, glm::vec2 position);
    // Ends every finger (the app lost focus and will not see them lifted).
    void CancelAll();
    void BeginFrame();

    const Touch& TouchAt(int slot) const { return m_Touches[static_cast<size_t>(slot)]; }
    const Touch* FindFinger(int64_t fingerId) const;
    // The oldest finger that is down or was lifted this frame; nullptr if none.
    const Touch* PrimaryTouch() const;
    int ActiveTouchCount() const;

private:
    Touch* Find(int64_t fingerId);

    std::array<Touch, kMaxTouches> m_Touches{};
    uint64_t m_NextOrder = 1;
};

}  // namespace eng
