#pragma once
// The red full-screen flash after a hit: the image's alpha blends quickly up
// to the flash strength, holds, then fades slowly back to nothing. A new hit
// restarts the flash from wherever the alpha is.
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"

namespace Tarnwick {

class DamageUI : public eng::Component {
public:
    static constexpr float kSettleDistance = 0.01f;  // alpha this close counts as arrived

    eng::Ref<eng::Image> m_Image;
    float m_MinAlpha = 0.4f;
    float m_FadeInSpeed = 25.0f;
    float m_FadeOutSpeed = 0.3f;
    float m_FadeOutPause = 0.5f;  // seconds held at full flash
    eng::RoutineHandle m_FadeHandler;

    bool Fading() const { return m_Fading; }

    void DoFadeCycle(float targetAlpha);
    void HealthChanged(float delta, float health);
    void Init() {}

private:
    eng::Routine FadeCycle(float alpha);
    // One frame's blend of the image's alpha towards `alpha` at `speed` per second.
    void BlendAlpha(float alpha, float speed);

    bool m_Fading = false;
};

}  // namespace Tarnwick
