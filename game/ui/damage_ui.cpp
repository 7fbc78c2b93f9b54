/*
 * Turns lost health into a flash strength, then plays it as a routine that blends in, waits and
 * blends out. DoFadeCycle stops the routine under way first, so two never pull at the same alpha.
 */
#include "game/ui/damage_ui.h"

#include <cmath>

#include <glm/common.hpp>

#include "engine/core/time.h"
#include "engine/math/mathf.h"

namespace Tarnwick {

void DamageUI::DoFadeCycle(float targetAlpha) {
    if (!m_Image) return;
    // Written as a comparison so a hit of no number still flashes the least.
    const float magnitude = std::abs(targetAlpha);
    const float alpha = eng::Clamp01(magnitude > m_MinAlpha ? magnitude : m_MinAlpha);
    if (m_FadeHandler.IsValid()) StopRoutine(m_FadeHandler);
    m_FadeHandler = StartRoutine(FadeCycle(alpha));
}

void DamageUI::HealthChanged(float delta, float health) {
    // A delta of 30 at 40 health asks for 0.75; 10 at 100 asks for 0.1 and is raised to the 0.4
    // minimum.
    if (delta > 0.0f) DoFadeCycle(delta / health);
}

eng::Routine DamageUI::FadeCycle(float alpha) {
    m_Fading = true;
    while (m_Image && std::abs(m_Image->Alpha() - alpha) > kSettleDistance) {
        BlendAlpha(alpha, m_FadeInSpeed);
        co_await eng::NextFrame{};
    }
    if (m_Image) m_Image->SetAlpha(alpha);
    if (m_FadeOutPause > 0.0f) co_await eng::WaitSeconds{m_FadeOutPause};
    while (m_Image && m_Image->Alpha() > kSettleDistance) {
        BlendAlpha(0.0f, m_FadeOutSpeed);
        co_await eng::NextFrame{};
    }
    if (m_Image) m_Image->SetAlpha(0.0f);
    m_Fading = false;
}

void DamageUI::BlendAlpha(float alpha, float speed) {
    glm::vec4 target = m_Image->Color();
    target.a = alpha;
    // Clamped so a long frame cannot overshoot: 25 times 0.1 s is 2.5, held to 1.
    const float t = eng::Clamp01(speed * eng::Time::DeltaTime());
    m_Image->SetColor(glm::mix(m_Image->Color(), target, t));
}

}  // namespace Tarnwick
