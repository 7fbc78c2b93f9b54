#pragma once
// A linear ramp of a source's volume on the scaled game clock, with a
// completion callback. Starting a new fade replaces the running one; the
// replaced fade's callback does not run.
#include <functional>

namespace eng {

class VolumeFade {
public:
    void Start(float from, float to, float duration, std::function<void()> onComplete);
    void Kill();
    bool Active() const { return m_Active; }
    float Target() const { return m_To; }
    // Advances the ramp and hands the new volume to `apply`; when the ramp
    // ends, the callback runs after that.
    template <class Apply>
    void Step(float dt, Apply&& apply);

private:
    float m_From = 0.0f;
    float m_To = 0.0f;
    float m_Duration = 0.0f;
    float m_Elapsed = 0.0f;
    bool m_Active = false;
    std::function<void()> m_OnComplete;
};

template <class Apply>
void VolumeFade::Step(float dt, Apply&& apply) {
    if (!m_Active) return;
    m_Elapsed += dt;
    const float t = m_Duration > 0.0f && m_Elapsed < m_Duration ? m_Elapsed / m_Duration : 1.0f;
    apply(m_From + (m_To - m_From) * t);
    if (t < 1.0f) return;
    m_Active = false;
    // Moved out first: the callback may start the next fade on this source.
    std::function<void()> done = std::move(m_OnComplete);
    m_OnComplete = nullptr;
    if (done) done();
}

}  // namespace eng
