#pragma once
// A weak reference to one tween: its slot id and the slot's generation. Once
// the tween ends, every call is a no-op and IsActive() is false, even if the
// slot runs another tween by then. Setters return the handle for chaining:
//   eng::Tween::Float(...).SetDelay(0.4f).SetEase(eng::Ease::OutBack).OnComplete(...);
// A handle must not outlive its engine.
#include <cstdint>

#include "engine/tween/ease.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tween_types.h"

namespace eng {

class TweenEngine;
struct TweenSlot;

class TweenHandle {
public:
    TweenHandle() = default;

    // Running or waiting out its delay, with its target still alive.
    bool IsActive() const;
    // Past its delay.
    bool HasStarted() const;
    // Seconds played since the delay ended, all loops together.
    float Elapsed() const;
    float Duration() const;

    // Ends the tween; with complete it first jumps to its final value and
    // runs OnComplete. OnKill runs either way.
    void Kill(bool complete = false) const;
    void Complete() const { Kill(true); }

    // Only before the tween has started; later calls change nothing.
    TweenHandle SetDelay(float seconds) const;
    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(Ease ease, const EaseParams& params) const;
    // count <= 0 loops forever (such a tween never completes by itself).
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs on real time, so it keeps going while the game is paused.
    TweenHandle SetUnscaled(bool unscaled = true) const;
    TweenHandle SetTarget(const TweenTarget& target) const;

    // After every change of the value (after the setter).
    TweenHandle OnUpdate(TweenCallback callback) const;
    // Once, when the last loop ends or on Kill(true).
    TweenHandle OnComplete(TweenCallback callback) const;
    // Once, whenever the tween ends (after OnComplete). Not called when the
    // tween is dropped because its target object died.
    TweenHandle OnKill(TweenCallback callback) const;

    uint32_t Id() const { return m_Id; }
    uint32_t Generation() const { return m_Generation; }
    bool operator==(const TweenHandle& other) const = default;

private:
    friend class TweenEngine;
    TweenHandle(TweenEngine* engine, uint32_t id, uint32_t generation)
        : m_Engine(engine), m_Id(id), m_Generation(generation) {}
    TweenSlot* Slot() const;  // null once the tween has ended

    TweenEngine* m_Engine = nullptr;
    uint32_t m_Id = 0;
    uint32_t m_Generation = 0;
};

}  // namespace eng
