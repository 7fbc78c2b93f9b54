#pragma once
// A flash of the lights under its object: on at once (or fading in), a
// pulse of intensity, range and colour, optional flicker, then a fade out
// that switches the lights off. The muzzle light of a gun.
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/component.h"

namespace eng {
class Light;
}

namespace Vornholt {

class LightEffect : public eng::Component {
public:
    enum class PlayMode { Once = 0, Loop = 1 };
    struct PulseSettings {
        bool Enabled = true;
        PlayMode Mode = PlayMode::Once;
        float Duration = 0.08f;
        glm::vec4 Color{1.0f, 0.8f, 0.4f, 1.0f};
        float IntensityAmplitude = 1.0f;
        float RangeAmplitude = 0.5f;
        float ColorWeight = 0.5f;
    };
    struct NoiseSettings {
        bool Enabled = false;
        float Intensity = 0.05f;
        float Speed = 1.0f;
    };

    float IntensityMultiplier = 1.0f;
    bool m_PlayOnAwake = false;
    float m_Intensity = 1.0f, m_Range = 1.0f;
    glm::vec4 m_Color{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    float m_FadeInTime = 0.5f, m_FadeOutTime = 0.5f;
    PulseSettings m_Pulse;
    NoiseSettings m_Noise;

    void Awake() override;
    void Update() override;
    void Play(bool fadeIn);
    void Stop(bool fadeOut);
    bool IsPlaying() const { return m_IsPlaying; }
    bool LightsOn() const { return m_LightsEnabled; }
    float Weight() const { return m_Weight; }

private:
    void EnableLights(bool on);

    std::vector<eng::Light*> m_Lights;
    bool m_IsPlaying = false, m_LightsEnabled = false, m_FadingIn = false, m_FadingOut = false;
    bool m_PulseActive = false;
    float m_Weight = 0.0f;
    float m_PulseTimer = 0.0f;
};

}  // namespace Vornholt
