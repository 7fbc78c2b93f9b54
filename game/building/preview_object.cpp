/*
 * Colours the preview's materials and swings their rim strength, working on the renderers listed
 * in rend. Init has to run first: until it sets isInit, SetColor and RimPulse return without
 * touching anything. From then on Update feeds the frame time to RimPulse, while SetColor can be
 * called whenever the verdict on the spot changes. The two write different material properties, so
 * a colour change leaves the pulse where it is.
 */
#include "game/building/preview_object.h"

#include <glm/vec4.hpp>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "game/core/common/accessibility.h"

namespace Tarnwick {

namespace {

// The static is filled on the first call, not at program start, and later calls reuse the id
// instead of looking the name up again.
int RimColorId() {
    static const int id = eng::Material::PropertyToID("_RimColor");
    return id;
}

int ColorId() {
    static const int id = eng::Material::PropertyToID("_Color");
    return id;
}

int RimPowerId() {
    static const int id = eng::Material::PropertyToID("_RimPower");
    return id;
}

constexpr glm::vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
// The body takes a hint of the rim's colour: on a bright sea a red rim alone reads weakly.
constexpr glm::vec4 kRedBody{1.0f, 0.55f, 0.5f, 0.5f};
constexpr glm::vec4 kGreenBody{0.85f, 1.0f, 0.85f, 0.45f};
// For red/green colour blindness: orange refused, blue allowed (they differ in brightness too).
constexpr glm::vec4 kBlockedSafe{1.0f, 0.55f, 0.0f, 1.0f};
constexpr glm::vec4 kAllowedSafe{0.0f, 0.45f, 1.0f, 1.0f};
constexpr glm::vec4 kBlockedSafeBody{1.0f, 0.75f, 0.45f, 0.5f};
constexpr glm::vec4 kAllowedSafeBody{0.7f, 0.85f, 1.0f, 0.45f};

}  // namespace

PreviewObject::WorldBox PreviewObject::Bounds() const {
    const eng::Transform& t = GetTransform();
    return {t.Position() + t.TransformVector(m_Bounds.Center()), m_Bounds.Size()};
}

void PreviewObject::Init() {
    isStart = true;
    timer = 1.15f;
    startValue = 1.15f;
    endValue = 2.5f;
    // Must be set before SetColor below, which otherwise returns and leaves the materials
    // uncoloured.
    isInit = true;
    SetColor(true);
}

void PreviewObject::SetColor(bool isBlock) {
    if (!isInit) return;
    m_Red = isBlock;
    const bool safe = Accessibility::ColourBlind();
    const glm::vec4 rim = isBlock ? (safe ? kBlockedSafe : kRed) : (safe ? kAllowedSafe : kGreen);
    const glm::vec4 body =
        isBlock ? (safe ? kBlockedSafeBody : kRedBody) : (safe ? kAllowedSafeBody : kGreenBody);
    for (const eng::Ref<eng::MeshRenderer>& r : rend)
        if (eng::MeshRenderer* renderer = r.Get())
            for (const auto& material : renderer->Materials()) {
                material->SetColor(RimColorId(), rim);
                material->SetColor(ColorId(), body);
            }
}

void PreviewObject::Update() {
    RimPulse(eng::Time::DeltaTime());
}

// timerDelay grows during a pause, then stays past kPulsePause for the whole swing until an end is
// reached and zeroes it. A swing covers 1.35 at speed 2.5, about 0.54 s. Nothing is written during
// the pause, so the materials keep their last strength.
void PreviewObject::RimPulse(float dt) {
    if (!isInit) return;
    if (timerDelay <= kPulsePause) {
        timerDelay += dt;
        return;
    }
    if (isStart) {
        // The limit is tested before the step, so timer can pass endValue by up to one step: with
        // dt 0.02, 2.49 becomes 2.54.
        if (timer <= endValue) {
            timer += dt * kPulseSpeed;
        } else {
            timerDelay = 0.0f;
            isStart = false;
        }
    } else {
        if (timer >= startValue) {
            timer -= dt * kPulseSpeed;
        } else {
            timerDelay = 0.0f;
            isStart = true;
        }
    }
    // Every part pulses, not just the first, so a floor's barrels glow with its boards.
    for (const eng::Ref<eng::MeshRenderer>& r : rend)
        if (eng::MeshRenderer* renderer = r.Get())
            for (const auto& material : renderer->Materials()) material->SetFloat(RimPowerId(), timer);
}

}  // namespace Tarnwick
