#pragma once
// A station's crafting job (workbench, furnace, campfire, cauldron). The job
// runs on the station itself, so it goes on whether the station screen is
// open or not; the result waits on the station until the screen takes it.
// A fire station shows its flames and flickers its light while it works.
//
// Idle -> running (SetCraft) -> result waiting (the timer ran out) -> idle
// (TakedItem). SetCraft is ignored unless idle.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/light.h"
#include "game/core/config/enums.h"
#include "game/core/config/item.h"
#include "game/framework/delegate.h"

namespace Tarnwick {

class CraftableBuild;

struct CraftableBuildLinks {
    // GameController.SetCompleteCraft: tells the station screen, if it is showing.
    Vornholt::Delegate<void(CraftableBuild&)> setCompleteCraft;
};

class CraftableBuild : public eng::Component {
public:
    float durationCraft = 0.0f;
    float curTimeCraft = 0.0f;
    bool isCraft = false;
    bool isCompleteCraft = false;
    CraftCategory craftCat = CraftCategory::WORKBENCH;
    const Item* itmCraft = nullptr;
    int32_t countAdd = 0;
    eng::Ref<eng::Light> lightFire;
    eng::Ref<eng::GameObject> particleFire;
    bool isFire = false;
    float m_LightIntensity = 1.0f;
    float m_IntensityNoise = 1.0f;
    CraftableBuildLinks links;

    void Start() override;
    void Update() override;

    void SetCraft(float _dur, const Item* _itm, int32_t addCount);
    // Elapsed over duration, 0..1; a job of no duration counts as done.
    float GetFill() const;
    void TakedItem() { isCompleteCraft = false; }
    void CraftComplete();
    void LightOff();
    // The frame's time: the timer and, for a fire station, the flicker.
    void Tick(float dt, float now);

private:
    void LightOn(float now);
};

}  // namespace Tarnwick
