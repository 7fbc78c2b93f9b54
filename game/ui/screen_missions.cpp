/*
 * Builds one row per configured mission, refreshes the rows on each opening and passes on the
 * reward of a finished mission. Init must run before the rows can show anything, since it stores
 * the mission controller that the refresh and the reward both read. Opening and closing go through
 * the sliding panel, and the screen itself hides only when the closing ends.
 */
#include "game/ui/screen_missions.h"

#include "engine/core/world.h"
#include "game/core/common/sound_manager.h"
#include "game/inventory/cell_grid.h"
#include "game/ui/mission_controller.h"
#include "game/ui/screen_framework/listen_click.h"
#include "game/ui/screen_framework/screens_controller.h"

namespace Tarnwick {

void ScreenMissions::Init(const MissionConfig& conf, MissionController& missions) {
    configMs = &conf;
    missionController = &missions;
    eng::GameObject* parent = cellParent.Get();
    if (!parent) return;
    // Rows are appended and the list is not cleared, so this is meant to run once per screen.
    for (size_t i = 0; i < conf.missions.size(); ++i) {
        eng::GameObject* row = GetWorld().Instantiate(cellTemplate.name, &parent->GetTransform());
        MissionItem* item = row ? row->GetComponent<MissionItem>() : nullptr;
        // A mission whose row cannot be made is skipped, so a row's place in missionsItem may
        // differ from its mission's index; the index is therefore handed to the row itself.
        if (!item) continue;
        row->SetName("mission" + std::to_string(i));
        // Names of their own, so scripts reach each row's button and count.
        const std::string n = std::to_string(i);
        if (eng::Button* take = item->btnTake.Get()) take->GetGameObject().SetName("btnTakeMission" + n);
        if (eng::Text* count = item->txtAmount.Get()) count->GetGameObject().SetName("txtAmountMission" + n);
        item->screen = this;
        const Mission& m = conf.missions[i];
        item->Init(m.description, m.coinReward, m.expReward, m.countToComplete, m.icon, static_cast<int32_t>(i));
        missionsItem.emplace_back(item);
    }
    if (CellGrid* grid = parent->GetComponent<CellGrid>()) grid->Arrange();
}

// At scene load, not on the first opening (binding allocates).
void ScreenMissions::Awake() {
    ListenClick(panel.btnClose, *this, &ScreenMissions::CloseWindow);
}

void ScreenMissions::Start() {
    panel.Rest();
}

void ScreenMissions::OnShow() {
    panel.Open();
    FillMissions();
    if (SoundManager* sound = SoundManager::Existing()) sound->PlaySoundUI(kOpenSound, 1.0f, false);
}

void ScreenMissions::FillMissions() {
    if (!missionController) return;
    for (size_t i = 0; i < missionsItem.size(); ++i) {
        MissionItem* item = missionsItem[i].Get();
        // Looked up by the row's own index, not by `i`, because Init may have skipped rows.
        const int dx = item ? item->curDx : -1;
        if (item && missionController->Has(dx))
            item->SetTxt(missionController->amount[dx], missionController->isTake[dx]);
    }
}

void ScreenMissions::CloseWindow() {
    panel.Close([self = eng::Ref<ScreenMissions>(this)] {
        // The fade ends some time after the tap, and the screen may have been destroyed by then.
        if (!self.Alive()) return;
        // Hiding through the controller also sorts the layers again; the direct Hide serves a
        // scene that has no controller.
        if (ScreensController* screens = ScreensController::Existing())
            screens->HideScreen<ScreenMissions>();
        else
            self->Hide();
    });
}

// Only a complete mission not taken yet pays, whatever the row shows.
void ScreenMissions::TakeReward(int dx, int exp) {
    if (!missionController || !missionController->IsComplete(dx) || missionController->isTake[dx]) return;
    missionController->SetTaked(dx);
    if (links.addExp) links.addExp(exp);
}

}  // namespace Tarnwick
