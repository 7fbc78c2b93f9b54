/*
 * Runs tweens stored in reusable slots. A creation function acquires a slot, fills in its
 * callables and end values and returns a handle made of slot id and generation. Tick advances the
 * active entries in order: wait out the delay, read the start value, write the eased value, then
 * finish. Callbacks may start, kill or complete tweens at any of these points, so slots are
 * reached through generation checks, emptied only when none of their callables is running, and the
 * active list is compacted only when no loop is walking it.
 */
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/random.h"
#include "engine/math/rotation.h"

namespace eng {

namespace {

// Negative, NaN and infinite times count as 0.
float SafeTime(float seconds) {
    return std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
}

// Exact at both ends: t = 1 gives b, t = 0 gives a.
template <class V>
V Mix(const V& a, const V& b, float t) {
    // The weighted form gives b exactly at t = 1, which a + (b - a) * t can miss through rounding.
    // A t outside [0, 1] from an overshooting ease extrapolates.
    return a * (1.0f - t) + b * t;
}

// The Pack overloads let one vec4 field hold any non-rotation value; unused components are zero
// and Apply reads back just the ones its kind needs.
glm::vec4 Pack(float v) {
    return {v, 0.0f, 0.0f, 0.0f};
}
glm::vec4 Pack(const glm::vec2& v) {
    return {v, 0.0f, 0.0f};
}
glm::vec4 Pack(const glm::vec3& v) {
    return {v, 0.0f};
}
glm::vec4 Pack(const glm::vec4& v) {
    return v;
}

// Linear progress within the current pass, after yoyo reversal.
float PassProgress(const TweenSlot& s, bool final) {
    int64_t cycle;
    double local;
    if (final) {
        // Completion cannot use the division below: at the exact end it would yield the start of
        // the next pass. Yoyo depends on the last pass: 2 loops end back at the start, 3 at the
        // end. An endless tween that is completed counts as pass 0 and lands on its end value.
        cycle = s.loops > 0 ? s.loops - 1 : 0;
        local = 1.0;
    } else {
        // With duration 2 and 3.5 elapsed, position is 1.75: pass 1, local 0.75, which yoyo turns
        // into 0.25. A zero duration does not get here, because Advance treats it as final.
        const double position = s.elapsed / s.duration;
        const double passes = std::floor(position);
        cycle = static_cast<int64_t>(passes);
        local = position - passes;
    }
    bool backward = s.loopType == LoopType::Yoyo && cycle % 2 == 1;
    float t = static_cast<float>(std::clamp(local, 0.0, 1.0));
    return backward ? 1.0f - t : t;
}

glm::quat Interpolate(const glm::quat& a, const glm::quat& b, float t) {
    // The ends skip slerp and normalize so that the caller's exact quaternions are written.
    if (t == 0.0f) return a;
    if (t == 1.0f) return b;
    return glm::normalize(glm::slerp(a, b, t));  // extrapolates for overshooting eases
}

}  // namespace

// Grows in whole chunks and at least once, so even a requested capacity of 0 leaves slots ready
// for use.
TweenEngine::TweenEngine(size_t initialCapacity) {
    do Grow();
    while (Capacity() < initialCapacity);
}

// Slots are destroyed without running onComplete or onKill, which are called from End.
TweenEngine::~TweenEngine() = default;

void TweenEngine::Grow() {
    const auto base = static_cast<uint32_t>(Capacity());
    // Adding a chunk leaves existing slots at their addresses. Code here relies on that, since it
    // holds slot references across callbacks that may create tweens and grow the pool.
    m_Chunks.push_back(std::make_unique<TweenSlot[]>(kChunkSize));
    // Room for each slot id up front, so returning a slot in Release does not have to allocate.
    m_Free.reserve(Capacity());
    // Room for stale entries of tweens replaced during a tick.
    m_Active.reserve(Capacity() * 2);
    for (size_t i = kChunkSize; i-- > 0;) {
        const auto id = base + static_cast<uint32_t>(i);
        SlotAt(id).id = id;
        m_Free.push_back(id);  // lowest id on top
    }
}

// Turns an id and generation into a slot, or null if the tween has ended. The generation test
// rejects old handles even after the slot has been given to a new tween.
TweenSlot* TweenEngine::Find(uint32_t id, uint32_t generation) const {
    if (id >= Capacity()) return nullptr;
    TweenSlot& s = SlotAt(id);
    return s.generation == generation && s.state == TweenSlot::State::Live ? &s : nullptr;
}

TweenHandle TweenEngine::Acquire(TweenKind kind, float duration, Ease ease) {
    if (m_Free.empty()) Grow();
    const uint32_t id = m_Free.back();
    m_Free.pop_back();
    TweenSlot& s = SlotAt(id);
    s.state = TweenSlot::State::Live;
    s.kind = kind;
    s.duration = SafeTime(duration);
    s.ease = ease;
    // The default parameters were chosen for the default ease, so another ease, such as the Linear
    // used by timers and shakes, gets plain ones unless it is itself the default.
    s.easeParams = ease == m_DefaultEase ? m_DefaultEaseParams : EaseParams{};
    // Dropping stale entries first can avoid a reallocation. During a loop this is skipped,
    // because moving entries would make the loop miss or repeat some.
    if (m_Active.size() == m_Active.capacity() && m_Iterating == 0) Compact();
    m_Active.push_back({id, s.generation});
    ++m_LiveCount;
    return TweenHandle(this, id, s.generation);
}

void TweenEngine::Compact() {
    if (!m_HasStaleEntries) return;
    m_HasStaleEntries = false;
    // Keeps the remaining entries in creation order, which is also the order in which they are
    // updated.
    std::erase_if(m_Active, [this](const Entry& e) { return Find(e.id, e.generation) == nullptr; });
}

// Resets the slot for reuse but keeps its id and the generation already raised by Drop, so earlier
// handles stay invalid. Call it only when callDepth is 0, otherwise a callable would be destroyed
// while it runs.
void TweenEngine::Release(TweenSlot& s) {
    const uint32_t id = s.id;
    const uint32_t generation = s.generation;
    s = TweenSlot{};  // drops the callables and whatever they captured
    s.id = id;
    s.generation = generation;
    m_Free.push_back(id);
}

// Ends a tween without running callbacks. Raising the generation makes handles and active entries
// stale at once; the slot itself is freed here or, if one of its callables is still running, by
// the outermost Call.
void TweenEngine::Drop(TweenSlot& s) {
    s.state = TweenSlot::State::Dead;
    ++s.generation;
    --m_LiveCount;
    m_HasStaleEntries = true;
    if (s.callDepth == 0) Release(s);
}

// Runs user code on behalf of a slot and reports whether the tween survived it. The depth counter
// allows nesting, for instance a setter that completes its own tween. After a false result the
// slot may already be free, so callers must return without touching it.
template <class Fn>
bool TweenEngine::Call(TweenSlot& s, uint32_t generation, Fn&& fn) {
    ++s.callDepth;
    fn();
    --s.callDepth;
    if (s.state == TweenSlot::State::Dead && s.callDepth == 0) Release(s);
    return s.state == TweenSlot::State::Live && s.generation == generation;
}

// Creation -------------------------------------------------------------------

template <class V, class Getter, class Setter>
TweenHandle TweenEngine::StartValue(TweenKind kind, Getter getter, Setter setter, const V& end,
                                    float duration) {
    // Checked before Acquire, so a rejected request uses no slot.
    if (!getter || !setter) return {};
    TweenHandle h = Acquire(kind, duration, m_DefaultEase);
    TweenSlot& s = SlotAt(h.m_Id);
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    if constexpr (std::is_same_v<V, glm::quat>)
        s.endRotation = end;
    else
        s.end = Pack(end);
    return h;
}

// Creates a tween whose start is known. Setting hasStart makes Begin skip the getter, which stays
// empty here.
template <class V, class Setter>
TweenHandle TweenEngine::StartFromTo(TweenKind kind, const V& from, const V& to, float duration,
                                     Setter setter) {
    if (!setter) return {};
    TweenHandle h = Acquire(kind, duration, m_DefaultEase);
    TweenSlot& s = SlotAt(h.m_Id);
    s.setter = std::move(setter);
    s.hasStart = true;
    if constexpr (std::is_same_v<V, glm::quat>) {
        s.startRotation = from;
        s.endRotation = to;
    } else {
        s.start = Pack(from);
        s.end = Pack(to);
    }
    return h;
}

// Wraps a plain pointer in a getter and setter and makes the pointer the target, so the tween can
// be killed by the address of its value. The value must stay valid for as long as the tween can
// run.
template <class Getter, class Setter, class V>
TweenHandle TweenEngine::StartPointer(TweenKind kind, V* value, const V& end, float duration) {
    if (!value) return {};
    return StartValue(kind, Getter([value] { return *value; }), Setter([value](const V& v) { *value = v; }),
                      end, duration)
        .SetTarget(value);
}

TweenHandle TweenEngine::Float(FloatGetter getter, FloatSetter setter, float end, float duration) {
    return StartValue(TweenKind::Float, std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenEngine::Float(float from, float to, float duration, FloatSetter setter) {
    return StartFromTo(TweenKind::Float, from, to, duration, std::move(setter));
}
TweenHandle TweenEngine::Float(float* value, float end, float duration) {
    return StartPointer<FloatGetter, FloatSetter>(TweenKind::Float, value, end, duration);
}

TweenHandle TweenEngine::Vec2(Vec2Getter getter, Vec2Setter setter, const glm::vec2& end, float duration) {
    return StartValue(TweenKind::Vec2, std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenEngine::Vec2(const glm::vec2& from, const glm::vec2& to, float duration, Vec2Setter setter) {
    return StartFromTo(TweenKind::Vec2, from, to, duration, std::move(setter));
}
TweenHandle TweenEngine::Vec2(glm::vec2* value, const glm::vec2& end, float duration) {
    return StartPointer<Vec2Getter, Vec2Setter>(TweenKind::Vec2, value, end, duration);
}

TweenHandle TweenEngine::Vec3(Vec3Getter getter, Vec3Setter setter, const glm::vec3& end, float duration) {
    return StartValue(TweenKind::Vec3, std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenEngine::Vec3(const glm::vec3& from, const glm::vec3& to, float duration, Vec3Setter setter) {
    return StartFromTo(TweenKind::Vec3, from, to, duration, std::move(setter));
}
TweenHandle TweenEngine::Vec3(glm::vec3* value, const glm::vec3& end, float duration) {
    return StartPointer<Vec3Getter, Vec3Setter>(TweenKind::Vec3, value, end, duration);
}

TweenHandle TweenEngine::Vec4(Vec4Getter getter, Vec4Setter setter, const glm::vec4& end, float duration) {
    return StartValue(TweenKind::Vec4, std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenEngine::Vec4(const glm::vec4& from, const glm::vec4& to, float duration, Vec4Setter setter) {
    return StartFromTo(TweenKind::Vec4, from, to, duration, std::move(setter));
}
TweenHandle TweenEngine::Vec4(glm::vec4* value, const glm::vec4& end, float duration) {
    return StartPointer<Vec4Getter, Vec4Setter>(TweenKind::Vec4, value, end, duration);
}

TweenHandle TweenEngine::Quat(QuatGetter getter, QuatSetter setter, const glm::quat& end, float duration) {
    return StartValue(TweenKind::Quat, std::move(getter), std::move(setter), end, duration);
}
TweenHandle TweenEngine::Quat(const glm::quat& from, const glm::quat& to, float duration, QuatSetter setter) {
    return StartFromTo(TweenKind::Quat, from, to, duration, std::move(setter));
}
TweenHandle TweenEngine::Quat(glm::quat* value, const glm::quat& end, float duration) {
    return StartPointer<QuatGetter, QuatSetter>(TweenKind::Quat, value, end, duration);
}

// Begin and Apply do nothing for this kind beyond keeping time and calling onUpdate.
TweenHandle TweenEngine::Timer(float duration) {
    return Acquire(TweenKind::Timer, duration, Ease::Linear);
}

template <class Getter, class Setter>
TweenHandle TweenEngine::StartShake(TweenKind kind, Getter getter, Setter setter, float duration,
                                    const glm::vec3& strength, float vibrato, float randomness,
                                    bool fadeOut) {
    if (!getter || !setter) return {};
    // Linear ease walks the path at an even pace; the shrinking of the shake comes from the path's
    // own fade.
    TweenHandle h = Acquire(kind, duration, Ease::Linear);
    TweenSlot& s = SlotAt(h.m_Id);
    s.getter = std::move(getter);
    s.setter = std::move(setter);
    const uint64_t seed = Random::Default().NextUInt();
    // Uses the cleaned duration from the slot, which sets the number of offsets. Drawing a fresh
    // seed for each shake makes simultaneous shakes differ.
    s.shake = ShakePath(seed, s.duration, strength, vibrato, randomness, fadeOut);
    return h;
}

TweenHandle TweenEngine::Shake(Vec3Getter getter, Vec3Setter setter, float duration,
                               const glm::vec3& strength, float vibrato, float randomness, bool fadeOut) {
    return StartShake(TweenKind::ShakeVec3, std::move(getter), std::move(setter), duration, strength, vibrato,
                      randomness, fadeOut);
}

TweenHandle TweenEngine::ShakeRotation(QuatGetter getter, QuatSetter setter, float duration,
                                       const glm::vec3& strength, float vibrato, float randomness,
                                       bool fadeOut) {
    return StartShake(TweenKind::ShakeQuat, std::move(getter), std::move(setter), duration, strength, vibrato,
                      randomness, fadeOut);
}

// Affects tweens created afterwards; existing ones hold their own copy of the ease and parameters.
void TweenEngine::SetDefaultEase(Ease ease, const EaseParams& params) {
    m_DefaultEase = ease;
    m_DefaultEaseParams = params;
}

// Running --------------------------------------------------------------------

void TweenEngine::Tick(float scaledDeltaTime, float unscaledDeltaTime) {
    // A callback that calls Tick would otherwise advance tweens twice within one frame.
    if (m_Ticking) return;
    const float scaled = SafeTime(scaledDeltaTime);
    const float unscaled = SafeTime(unscaledDeltaTime);
    m_Ticking = true;
    ++m_Iterating;
    // Tweens added by callbacks land past `count` and wait for the next tick.
    const size_t count = m_Active.size();
    for (size_t i = 0; i < count; ++i) Advance(m_Active[i], scaled, unscaled);
    --m_Iterating;
    m_Ticking = false;
    if (m_Iterating == 0) Compact();
}

// Takes the entry by value because a callback may add tweens and reallocate the active list.
void TweenEngine::Advance(Entry entry, float scaledDeltaTime, float unscaledDeltaTime) {
    TweenSlot* found = Find(entry.id, entry.generation);
    if (!found) return;
    TweenSlot& s = *found;
    // A tween whose target is gone ends silently: neither the setter nor any callback runs.
    if (!s.target.Alive()) {
        Drop(s);
        return;
    }
    double dt = s.unscaled ? unscaledDeltaTime : scaledDeltaTime;
    if (!s.started) {
        s.delayElapsed += static_cast<float>(dt);
        if (s.delayElapsed < s.delay) return;
        // With a delay of 0.5, 0.4 already waited and a tick of 0.3, the tween starts with 0.2
        // elapsed, so delays do not stretch to whole frames.
        dt = s.delayElapsed - s.delay;  // the rest of this tick already counts
        if (!Begin(s, entry.generation)) return;
    }
    s.elapsed += dt;
    // A loop count of 0 or less runs until killed, unless the duration is 0, in which case even an
    // endless tween finishes on its first running tick.
    const bool final = s.duration <= 0.0f || (s.loops > 0 && s.elapsed >= double{s.duration} * s.loops);
    if (!Apply(s, entry.generation, final)) return;
    if (final) End(s, true);
}

// Captures the start value. Returns false if the tween ended meanwhile, either because its target
// was gone or because the getter killed it.
bool TweenEngine::Begin(TweenSlot& s, uint32_t generation) {
    // Set before the getter runs, so completing the tween from inside the getter does not begin it
    // a second time.
    s.started = true;
    if (s.hasStart || s.kind == TweenKind::Timer) return true;
    if (!s.target.Alive()) {
        Drop(s);
        return false;
    }
    return Call(s, generation, [&s] {
        // The creation functions store the callable type that matches the kind, which std::get
        // relies on here and in Apply.
        switch (s.kind) {
            case TweenKind::Float:
                s.start = Pack(std::get<FloatGetter>(s.getter)());
                break;
            case TweenKind::Vec2:
                s.start = Pack(std::get<Vec2Getter>(s.getter)());
                break;
            case TweenKind::Vec3:
            case TweenKind::ShakeVec3:
                s.start = Pack(std::get<Vec3Getter>(s.getter)());
                break;
            case TweenKind::Vec4:
                s.start = std::get<Vec4Getter>(s.getter)();
                break;
            case TweenKind::Quat:
            case TweenKind::ShakeQuat:
                s.startRotation = std::get<QuatGetter>(s.getter)();
                break;
            case TweenKind::Timer:
                break;
        }
    });
}

// Writes the value for the current time, then calls onUpdate. Returns false once the tween is no
// longer live, and the caller must then leave the slot alone.
bool TweenEngine::Apply(TweenSlot& s, uint32_t generation, bool final) {
    // Snaps past the overshoot of the last tick: 3 loops of 0.5 seconds give exactly 1.5. An
    // endless tween counts as one pass.
    if (final) s.elapsed = double{s.duration} * std::max(1, s.loops);
    const float e = EaseValue(s.ease, PassProgress(s, final), s.easeParams);
    // Checked again because the getter called by Begin may have destroyed the target.
    if (!s.target.Alive()) {
        Drop(s);
        return false;
    }
    bool live = Call(s, generation, [&s, e] {
        switch (s.kind) {
            case TweenKind::Timer:
                break;
            case TweenKind::Float:
                std::get<FloatSetter>(s.setter)(Mix(s.start.x, s.end.x, e));
                break;
            case TweenKind::Vec2:
                std::get<Vec2Setter>(s.setter)(Mix(glm::vec2(s.start), glm::vec2(s.end), e));
                break;
            case TweenKind::Vec3:
                std::get<Vec3Setter>(s.setter)(Mix(glm::vec3(s.start), glm::vec3(s.end), e));
                break;
            case TweenKind::Vec4:
                std::get<Vec4Setter>(s.setter)(Mix(s.start, s.end, e));
                break;
            case TweenKind::Quat:
                std::get<QuatSetter>(s.setter)(Interpolate(s.startRotation, s.endRotation, e));
                break;
            case TweenKind::ShakeVec3:
                std::get<Vec3Setter>(s.setter)(glm::vec3(s.start) + s.shake.Offset(e));
                break;
            case TweenKind::ShakeQuat: {
                const glm::vec3 offset = s.shake.Offset(e);
                const glm::quat q =
                    offset == glm::vec3(0.0f) ? s.startRotation : s.startRotation * EulerToQuat(offset);
                std::get<QuatSetter>(s.setter)(q);
                break;
            }
        }
    });
    if (!live || !s.onUpdate) return live;
    if (!s.target.Alive()) {
        Drop(s);
        return false;
    }
    // Called from a local, so the callback may replace itself.
    TweenCallback callback = std::move(s.onUpdate);
    live = Call(s, generation, [&callback] { callback(); });
    // Put back only if the tween survived and the callback did not install a successor.
    if (live && !s.onUpdate) s.onUpdate = std::move(callback);
    return live;
}

void TweenEngine::End(TweenSlot& s, bool complete) {
    // Both callbacks are moved out before Drop, which may wipe the slot. A tween that is killed
    // without completing discards onComplete.
    TweenCallback onComplete = complete ? std::move(s.onComplete) : TweenCallback{};
    TweenCallback onKill = std::move(s.onKill);
    const TweenTarget target = s.target;
    Drop(s);  // handles read inactive from here on; the callbacks live in locals
    // The target is tested before each callback, since onComplete may destroy the object that
    // onKill would use.
    if (onComplete && target.Alive()) onComplete();
    if (onKill && target.Alive()) onKill();
}

// Returns true if the tween was live on entry, even if its target turned out to be gone or a
// callback ended it first.
bool TweenEngine::KillSlot(uint32_t id, uint32_t generation, bool complete) {
    TweenSlot* found = Find(id, generation);
    if (!found) return false;
    TweenSlot& s = *found;
    if (!s.target.Alive()) {
        Drop(s);
        return true;
    }
    if (complete) {
        // Completing a tween that is still delayed skips the rest of the wait but still reads the
        // start value, which shakes and even yoyo counts need for their final value.
        if (!s.started && !Begin(s, generation)) return true;
        if (!Apply(s, generation, true)) return true;
    }
    End(s, complete);
    return true;
}

int TweenEngine::Kill(const TweenTarget& target, bool complete) {
    // An empty target selects nothing, so it cannot sweep up tweens that were left without a
    // target.
    if (target.IsEmpty()) return 0;
    int ended = 0;
    ++m_Iterating;
    // The fixed count spares tweens that callbacks start during this loop, so a kill callback that
    // launches a replacement does not lose it.
    const size_t count = m_Active.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = m_Active[i];
        TweenSlot* s = Find(e.id, e.generation);
        if (s && s->target.Matches(target) && KillSlot(e.id, e.generation, complete)) ++ended;
    }
    // Only the outermost loop compacts. When called from a callback inside Tick, the counter is
    // still above zero and Tick cleans up later.
    if (--m_Iterating == 0) Compact();
    return ended;
}

int TweenEngine::KillAll(bool complete) {
    int ended = 0;
    ++m_Iterating;
    const size_t count = m_Active.size();
    for (size_t i = 0; i < count; ++i) {
        const Entry e = m_Active[i];
        // Entries already made stale by earlier callbacks return false and are not counted.
        if (KillSlot(e.id, e.generation, complete)) ++ended;
    }
    if (--m_Iterating == 0) Compact();
    return ended;
}

bool TweenEngine::IsTweening(const TweenTarget& target) const {
    for (const Entry& e : m_Active) {
        const TweenSlot* s = Find(e.id, e.generation);
        // A tween whose target has died may remain in its slot until the next tick; the Alive test
        // keeps it from being reported.
        if (s && s->target.Matches(target) && s->target.Alive()) return true;
    }
    return false;
}

}  // namespace eng
