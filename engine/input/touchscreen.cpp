/*
 * Tracks fingers in a fixed set of slots, driven by down, move and up calls that carry a finger
 * id. A landing takes the first free slot, and later calls find it by id and add to its movement
 * and flags for the frame. BeginFrame resets that per-frame state and frees ended slots, so it has
 * to run before a frame's events are fed in, or they are wiped unread.
 */
#include "engine/input/touchscreen.h"

namespace eng {

// Skips ended touches, so an id that lands again in the frame it was lifted takes a fresh slot.
Touch* Touchscreen::Find(int64_t fingerId) {
    for (Touch& t : m_Touches)
        if (t.InProgress() && t.fingerId == fingerId) return &t;
    return nullptr;
}

const Touch* Touchscreen::FindFinger(int64_t fingerId) const {
    for (const Touch& t : m_Touches)
        if (t.InUse() && t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Touchscreen::FingerDown(int64_t fingerId, glm::vec2 position) {
    if (Find(fingerId)) return false;
    for (Touch& t : m_Touches) {
        if (t.InUse()) continue;
        t = Touch{};
        t.fingerId = fingerId;
        t.position = t.startPosition = position;
        t.phase = TouchPhase::Began;
        t.order = m_NextOrder++;
        t.pressedThisFrame = true;
        return true;
    }
    return false;
}

bool Touchscreen::FingerMove(int64_t fingerId, glm::vec2 position) {
    Touch* t = Find(fingerId);
    if (!t) return false;
    // Summed, so moves from x 10 to 14 to 20 within one frame give a delta of 10.
    t->delta += position - t->position;
    t->position = position;
    // A finger that moves in its landing frame still reads as Began.
    if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
    return true;
}

bool Touchscreen::FingerUp(int64_t fingerId, glm::vec2 position) {
    Touch* t = Find(fingerId);
    if (!t) return false;
    t->delta += position - t->position;
    t->position = position;
    t->phase = TouchPhase::Ended;
    t->releasedThisFrame = true;
    return true;
}

void Touchscreen::CancelAll() {
    for (Touch& t : m_Touches) {
        if (!t.InProgress()) continue;
        t.phase = TouchPhase::Canceled;
        t.releasedThisFrame = true;
    }
}

void Touchscreen::BeginFrame() {
    for (Touch& t : m_Touches) {
        if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) {
            t = Touch{};
            continue;
        }
        if (t.InProgress()) t.phase = TouchPhase::Stationary;
        t.delta = {};
        t.pressedThisFrame = t.releasedThisFrame = false;
    }
}

const Touch* Touchscreen::PrimaryTouch() const {
    const Touch* primary = nullptr;
    // Slots are reused, so age comes from order: if slot 0 is freed and refilled, the older finger
    // in slot 1 is primary.
    for (const Touch& t : m_Touches)
        if (t.InUse() && (!primary || t.order < primary->order)) primary = &t;
    return primary;
}

int Touchscreen::ActiveTouchCount() const {
    int count = 0;
    for (const Touch& t : m_Touches) count += t.InProgress() ? 1 : 0;
    return count;
}

}  // namespace eng
