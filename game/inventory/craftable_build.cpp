/*
 * Runs one timed crafting job on a station. Update feeds the frame time to Tick, which counts up
 * to the duration and then calls CraftComplete. The result blocks any new SetCraft until TakedItem
 * clears it.
 */
#include "game/inventory/craftable_build.h"

#include "engine/core/time.h"
#include "engine/math/perlin_noise.h"

namespace Tarnwick {

void CraftableBuild::Start() {
    LightOff();
}

void CraftableBuild::Update() {
    Tick(eng::Time::DeltaTime(), eng::Time::Now());
}

void CraftableBuild::Tick(float dt, float now) {
    if (!isCraft) return;
    curTimeCraft += dt;
    // Time past the end is dropped. A job of zero duration finishes on its first tick.
    if (curTimeCraft >= durationCraft) {
        CraftComplete();
        return;
    }
    if (isFire) LightOn(now);
}

void CraftableBuild::SetCraft(float _dur, const Item* _itm, int32_t addCount) {
    if (isCraft || isCompleteCraft || !_itm) return;
    itmCraft = _itm;
    curTimeCraft = 0.0f;
    countAdd = addCount;
    isCraft = true;
    durationCraft = _dur > 0.0f ? _dur : 0.0f;
}

float CraftableBuild::GetFill() const {
    // Answers before the division, so a zero duration never divides by zero.
    if (durationCraft <= 0.0f) return isCraft || isCompleteCraft ? 1.0f : 0.0f;
    const float f = curTimeCraft / durationCraft;
    return f < 0.0f ? 0.0f : (f > 1.0f ? 1.0f : f);
}

void CraftableBuild::CraftComplete() {
    // Both flags change before the callback, so the listener already sees a finished job.
    isCraft = false;
    isCompleteCraft = true;
    if (links.setCompleteCraft) links.setCompleteCraft(*this);
    if (isFire) LightOff();
}

void CraftableBuild::LightOn(float now) {
    if (eng::GameObject* flames = particleFire.Get(); flames && !flames->ActiveSelf()) flames->SetActive(true);
    if (eng::Light* light = lightFire.Get()) {
        if (!light->Enabled()) light->SetEnabled(true);
        light->SetIntensity(m_LightIntensity + eng::PerlinNoise(now, now + 3.0f) * m_IntensityNoise);
    }
}

void CraftableBuild::LightOff() {
    if (eng::GameObject* flames = particleFire.Get()) flames->SetActive(false);
    if (eng::Light* light = lightFire.Get()) light->SetEnabled(false);
}

}  // namespace Tarnwick
