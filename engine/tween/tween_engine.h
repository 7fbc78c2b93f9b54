#pragma once
// Runs tweens: values driven from their current (or a given) start to an end
// over a duration, with delay, ease, loops and callbacks. Tweens live in a
// pool of slots that grows only when every slot is busy; ticking allocates
// nothing.
//
// Callbacks may start, kill or complete tweens (their own included) while the
// engine ticks. A tween started during a tick first advances on the next one.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/tween/tween_handle.h"
#include "engine/tween/tween_slot.h"
#include "engine/tween/tween_target.h"
#include "engine/tween/tween_types.h"

namespace eng {

class TweenEngine {
public:
    explicit TweenEngine(size_t initialCapacity = 256);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // From the getter's value at the tween's start (after its delay) to end.
    TweenHandle Float(FloatGetter getter, FloatSetter setter, float end, float duration);
    // From a given start, for values that are only written.
    TweenHandle Float(float from, float to, float duration, FloatSetter setter);
    // A plain variable; it is also the tween's target. Null gives no tween.
    TweenHandle Float(float* value, float end, float duration);

    TweenHandle Vec2(Vec2Getter getter, Vec2Setter setter, const glm::vec2& end, float duration);
    TweenHandle Vec2(const glm::vec2& from, const glm::vec2& to, float duration, Vec2Setter setter);
    TweenHandle Vec2(glm::vec2* value, const glm::vec2& end, float duration);

    TweenHandle Vec3(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float duration);
    TweenHandle Vec3(const glm::vec3& from, const glm::vec3& to, float duration, Vec3Setter setter);
    TweenHandle Vec3(glm::vec3* value, const glm::vec3& end, float duration);

    // Colours (RGBA) and other four-component values.
    TweenHandle Vec4(Vec4Getter getter, Vec4Setter setter, const glm::vec4& end, float duration);
    TweenHandle Vec4(const glm::vec4& from, const glm::vec4& to, float duration, Vec4Setter setter);
    TweenHandle Vec4(glm::vec4* value, const glm::vec4& end, float duration);

    // Rotations, by shortest-path spherical interpolation.
    TweenHandle Quat(QuatGetter getter, QuatSetter setter, const glm::quat& end, float duration);
    TweenHandle Quat(const glm::quat& from, const glm::quat& to, float duration, QuatSetter setter);
    TweenHandle Quat(glm::quat* value, const glm::quat& end, float duration);

    // Only waits: for OnComplete after a time, or OnUpdate every tick.
    TweenHandle Timer(float duration);

    // Shakes offset the value read at the start and end exactly on it.
    // strength is the largest offset per axis; vibrato the offsets per second
    // (at least one); randomness in degrees (0..180) how far each offset may
    // turn from pointing straight back at the last. Random draws come from
    // eng::Random once, at creation. Linear by default.
    TweenHandle Shake(Vec3Getter getter, Vec3Setter setter, float duration, const glm::vec3& strength,
                      float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true);
    // The same with offsets as Euler angles in degrees, applied on top of the
    // start rotation.
    TweenHandle ShakeRotation(QuatGetter getter, QuatSetter setter, float duration, const glm::vec3& strength,
                              float vibrato = 10.0f, float randomness = 90.0f, bool fadeOut = true);

    // Advances every tween by the delta of its clock. Nested calls from a
    // callback are ignored.
    void Tick(float scaledDeltaTime, float unscaledDeltaTime);

    // Return the number of tweens ended.
    int Kill(const TweenTarget& target, bool complete = false);
    int Complete(const TweenTarget& target) { return Kill(target, true); }
    int KillAll(bool complete = false);
    bool IsTweening(const TweenTarget& target) const;

    size_t ActiveCount() const { return m_LiveCount; }
    size_t Capacity() const { return m_Chunks.size() * kChunkSize; }

    // The ease of new value tweens; OutQuad unless changed.
    void SetDefaultEase(Ease ease, const EaseParams& params = {});
    Ease DefaultEase() const { return m_DefaultEase; }

private:
    friend class TweenHandle;
    static constexpr uint32_t kChunkShift = 8;
    static constexpr size_t kChunkSize = size_t{1} << kChunkShift;

    struct Entry {
        uint32_t id;
        uint32_t generation;
    };

    TweenSlot& SlotAt(uint32_t id) const { return m_Chunks[id >> kChunkShift][id & (kChunkSize - 1)]; }
    TweenSlot* Find(uint32_t id, uint32_t generation) const;
    TweenHandle Acquire(TweenKind kind, float duration, Ease ease);
    void Grow();
    void Compact();

    template <class V, class Getter, class Setter>
    TweenHandle StartValue(TweenKind kind, Getter getter, Setter setter, const V& end, float duration);
    template <class V, class Setter>
    TweenHandle StartFromTo(TweenKind kind, const V& from, const V& to, float duration, Setter setter);
    // Tweens the value behind a pointer, which is also the tween's target.
    template <class Getter, class Setter, class V>
    TweenHandle StartPointer(TweenKind kind, V* value, const V& end, float duration);
    template <class Getter, class Setter>
    TweenHandle StartShake(TweenKind kind, Getter getter, Setter setter, float duration,
                           const glm::vec3& strength, float vibrato, float randomness, bool fadeOut);

    void Advance(Entry entry, float scaledDeltaTime, float unscaledDeltaTime);
    bool KillSlot(uint32_t id, uint32_t generation, bool complete);
    bool Begin(TweenSlot& slot, uint32_t generation);
    bool Apply(TweenSlot& slot, uint32_t generation, bool final);
    void End(TweenSlot& slot, bool complete);
    void Drop(TweenSlot& slot);
    void Release(TweenSlot& slot);
    // Runs a user callable of the slot; false if the tween ended meanwhile.
    template <class Fn>
    bool Call(TweenSlot& slot, uint32_t generation, Fn&& fn);

    std::vector<std::unique_ptr<TweenSlot[]>> m_Chunks;
    std::vector<uint32_t> m_Free;
    std::vector<Entry> m_Active;  // in creation order; stale entries skipped
    size_t m_LiveCount = 0;
    int m_Iterating = 0;  // Tick or Kill loops running over m_Active
    bool m_Ticking = false;
    bool m_HasStaleEntries = false;  // m_Active holds entries of ended tweens
    Ease m_DefaultEase = Ease::OutQuad;
    EaseParams m_DefaultEaseParams;
};

}  // namespace eng
