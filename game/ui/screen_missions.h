#pragma once
// The missions screen: one row per mission, made once at start from the row
// template and refreshed from the mission controller each time it opens.
#include <vector>

#include "engine/core/asset_ref.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/core/config/mission_config.h"
#include "game/framework/delegate.h"
#include "game/ui/mission_item.h"
#include "game/ui/screen_framework/gui_screen.h"
#include "game/ui/screen_framework/sliding_panel.h"

namespace Tarnwick {

class MissionController;

struct ScreenMissionsLinks {
    Vornholt::Delegate<void(int)> addExp;  // GameController.AddExp
};

class ScreenMissions : public GUIScreen {
public:
    static constexpr int kOpenSound = 3;

    SlidingPanel panel;
    eng::TemplateRef cellTemplate;
    eng::Ref<eng::GameObject> cellParent;
    std::vector<eng::Ref<MissionItem>> missionsItem;
    const MissionConfig* configMs = nullptr;
    MissionController* missionController = nullptr;
    ScreenMissionsLinks links;

    void Init(const MissionConfig& conf, MissionController& missions);
    void FillMissions();
    void CloseWindow();
    // A row's take button: stored as taken first, then the experience.
    void TakeReward(int dx, int exp);

    void Awake() override;
    void Start() override;
    void OnShow() override;
};

}  // namespace Tarnwick
