/*
 * Drives a group of lights through one shared envelope: base values plus a sine pulse and noise,
 * with the intensity scaled by a fade weight. Play and Stop mostly set flags; Update advances the
 * timers and writes the result to the lights. When a Once pulse runs out, Update starts the fade
 * out, which switches the lights off at weight 0.
 */
#include "game/equipment/light_effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/common.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/math/perlin_noise.h"
#include "engine/render/light.h"

namespace Vornholt {

void LightEffect::Awake() {
    m_Lights.clear();
    GetGameObject().GetComponentsInChildren(m_Lights, true);
    EnableLights(false);
    IntensityMultiplier = 1.0f;
    if (m_PlayOnAwake) Play(true);
}

void LightEffect::EnableLights(bool on) {
    m_LightsEnabled = on;
    for (eng::Light* l : m_Lights) {
        l->SetEnabled(on);
        if (!on) l->SetIntensity(0.0f);
    }
}

void LightEffect::Play(bool fadeIn) {
    // A call while playing is ignored and does not restart the pulse. During a fade out
    // m_IsPlaying is already false, so Play starts over.
    if (m_IsPlaying) return;
    m_PulseActive = true;
    m_IsPlaying = true;
    m_FadingIn = fadeIn;
    m_FadingOut = false;
    m_PulseTimer = 0.0f;
    m_Weight = fadeIn ? 0.0f : 1.0f;
}

void LightEffect::Stop(bool fadeOut) {
    m_PulseActive = false;
    m_IsPlaying = false;
    m_FadingOut = fadeOut;
    if (!fadeOut) {
        m_Weight = 0.0f;
        EnableLights(false);
    }
}

void LightEffect::Update() {
    const float dt = eng::Time::DeltaTime();
    float intensity = m_Intensity, range = m_Range;
    glm::vec4 color = m_Color;
    if (m_IsPlaying && m_Pulse.Enabled && m_PulseActive) {
        // The floor keeps a Duration of 0 from dividing by zero. Halfway, t = 0.5 gives sin(pi/2)
        // = 1 and p = 1: with the default amplitudes the intensity doubles and the range grows by
        // half.
        const float t = m_PulseTimer / std::max(m_Pulse.Duration, 0.001f);
        // 0 at the start and the end of the pulse, 1 in its middle.
        const float p = (std::sin((2.0f * t - 0.5f) * std::numbers::pi_v<float>) + 1.0f) * 0.5f;
        intensity += m_Intensity * p * m_Pulse.IntensityAmplitude;
        range += m_Range * p * m_Pulse.RangeAmplitude;
        color = glm::mix(color, m_Pulse.Color, std::min(p * m_Pulse.ColorWeight, 1.0f));
        m_PulseTimer += dt;
        if (m_PulseTimer > m_Pulse.Duration) {
            m_PulseTimer = 0.0f;
            if (m_Pulse.Mode == PlayMode::Once) m_PulseActive = false;
        }
        if (!m_PulseActive) {
            m_IsPlaying = false;
            m_FadingOut = true;
        }
    } else if (m_IsPlaying && !m_Pulse.Enabled) {
        m_IsPlaying = false;
        m_FadingOut = true;
    }
    if (m_LightsEnabled && m_Noise.Enabled) {
        const float n = eng::PerlinNoise(eng::Time::Now() * m_Noise.Speed, 0.0f) * m_Noise.Intensity;
        intensity += m_Intensity * n;
        range += m_Range * n;
    }
    // Fading in goes first: a fade out set by a short pulse waits until the weight reaches 1. With
    // a fade time of 0.5 s, a 0.1 s step moves the weight by 0.2.
    if (m_FadingIn) {
        m_Weight = std::min(1.0f, m_Weight + dt / std::max(m_FadeInTime, 1e-4f));
        if (m_Weight >= 1.0f) m_FadingIn = false;
    } else if (m_FadingOut) {
        m_Weight = std::max(0.0f, m_Weight - dt / std::max(m_FadeOutTime, 1e-4f));
        if (m_Weight <= 0.0f) {
            EnableLights(false);
            m_FadingOut = false;
        }
    }
    // Switched on here rather than in Play, so the lights get their intensity, range and colour in
    // the same step.
    if (!m_LightsEnabled && m_IsPlaying) EnableLights(true);
    if (m_LightsEnabled)
        for (eng::Light* l : m_Lights) {
            l->SetIntensity(intensity * IntensityMultiplier * m_Weight);
            l->SetRange(range);
            l->SetColor(color);
        }
}

}  // namespace Vornholt
