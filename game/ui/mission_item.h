#pragma once
// One row of the missions screen: the mission's icon, text and rewards, its
// progress "n/total" (only for missions of more than one action) and, once
// complete, the take button. The row's tint tells counting (red) from
// complete or taken (green).
#include <cstdint>
#include <string>

#include "engine/core/asset_ref.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Tarnwick {

class ScreenMissions;

class MissionItem : public eng::Component {
public:
    static constexpr float kTakeShrinkSeconds = 0.35f;

    eng::Ref<eng::Text> txtDescr, coinReward, xpReward, txtAmount;
    eng::Ref<eng::Button> btnTake;
    eng::Ref<eng::Image> imgOverlay, iconImg;
    eng::Ref<eng::GameObject> priceGroup;
    bool isTaked = false;
    int32_t totalActions = 0;
    int32_t curDx = 0;
    int32_t expReward = 0;
    eng::Ref<ScreenMissions> screen;  // where a taken reward is reported

    void Start() override;
    void Init(const std::string& descr, int32_t rewCoin, int32_t rewXP, int32_t amount,
              const eng::SpriteRef& sprite, int32_t dx2);
    void SetTxt(int32_t amount, bool taked);
    void SetTaked();
    void BtnTakeAction();

private:
    void SetShown(eng::Component* part, bool shown);
};

}  // namespace Tarnwick
