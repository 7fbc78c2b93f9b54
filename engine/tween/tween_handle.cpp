/*
 * Every call looks its slot up again by id and generation, so no slot pointer is kept between
 * calls. Setters write straight into the slot; when the lookup finds nothing they change nothing
 * and still return the handle, so a chain needs no checks. Ending a tween goes through the engine
 * instead, which takes the same id and generation.
 */
#include "engine/tween/tween_handle.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/tween/tween_engine.h"

namespace eng {

TweenSlot* TweenHandle::Slot() const {
    return m_Engine ? m_Engine->Find(m_Id, m_Generation) : nullptr;
}

bool TweenHandle::IsActive() const {
    const TweenSlot* s = Slot();
    // A slot can still be found after its target has died, so both are checked.
    return s && s->target.Alive();
}

bool TweenHandle::HasStarted() const {
    const TweenSlot* s = Slot();
    return s && s->started;
}

float TweenHandle::Elapsed() const {
    const TweenSlot* s = Slot();
    return s ? static_cast<float>(s->elapsed) : 0.0f;
}

float TweenHandle::Duration() const {
    const TweenSlot* s = Slot();
    return s ? s->duration : 0.0f;
}

void TweenHandle::Kill(bool complete) const {
    if (m_Engine) m_Engine->KillSlot(m_Id, m_Generation, complete);
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    TweenSlot* s = Slot();
    // Negative, NaN and infinite delays all become 0; an infinite one would otherwise never run
    // out.
    if (s && !s->started) s->delay = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
    return *this;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    // Default parameters replace any set by an earlier call.
    return SetEase(ease, EaseParams{});
}

TweenHandle TweenHandle::SetEase(Ease ease, const EaseParams& params) const {
    if (TweenSlot* s = Slot()) {
        s->ease = ease;
        s->easeParams = params;
    }
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenSlot* s = Slot()) {
        // Negative counts are stored as 0, so -1 and 0 both loop forever.
        s->loops = std::max(0, count);
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    if (TweenSlot* s = Slot()) s->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::SetTarget(const TweenTarget& target) const {
    if (TweenSlot* s = Slot()) s->target = target;
    return *this;
}

TweenHandle TweenHandle::OnUpdate(TweenCallback callback) const {
    // One callback is held per event; a second call replaces the first.
    if (TweenSlot* s = Slot()) s->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(TweenCallback callback) const {
    if (TweenSlot* s = Slot()) s->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnKill(TweenCallback callback) const {
    if (TweenSlot* s = Slot()) s->onKill = std::move(callback);
    return *this;
}

}  // namespace eng
