#include "game/ui/hud_state_dump.h"

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "game/player/player_vitals.h"
#include "game/ui/damage_ui.h"
#include "game/ui/fade_ui.h"
#include "game/ui/gui_controller.h"

namespace Tarnwick {

namespace {

template <class T>
nlohmann::json TextOf(const eng::Ref<T>& label) {
    return label ? nlohmann::json(label->GetText()) : nlohmann::json(nullptr);
}

template <class T>
nlohmann::json FillOf(const eng::Ref<T>& image) {
    return image ? nlohmann::json(image->FillAmount()) : nlohmann::json(nullptr);
}

template <class T>
nlohmann::json AlphaOf(const eng::Ref<T>& group) {
    return group ? nlohmann::json(group->Alpha()) : nlohmann::json(nullptr);
}

nlohmann::json FadeAlpha(const eng::Ref<FadeUI>& fade) {
    return fade && fade->groupMain ? nlohmann::json(fade->groupMain->Alpha()) : nlohmann::json(nullptr);
}

nlohmann::json Vitals(const PlayerVitals* v) {
    if (!v) return nullptr;
    return {{"health", v->Health()},       {"maxHealth", v->maxHealth}, {"food", v->Food()},
            {"oxygen", v->OxygenPlayer()}, {"underwater", v->isWater},  {"exp", v->ExpPlayer()},
            {"level", v->LvlPlayer()}};
}

nlohmann::json Hud(const GUIController* gui, const eng::World& world) {
    if (!gui) return nullptr;
    std::vector<eng::Button*> buttons;
    world.FindObjectsOfType(buttons);
    nlohmann::json shown = nlohmann::json::array();
    for (const eng::Button* b : buttons) shown.push_back(b->GetGameObject().Name());
    return {
        {"hpPercent", TextOf(gui->hpPercent)},
        {"foodPercent", TextOf(gui->foodPercent)},
        {"oxyPercent", TextOf(gui->oxyPercent)},
        {"hpFill", FillOf(gui->hpSlider)},
        {"foodFill", FillOf(gui->foodSlider)},
        {"oxyFill", FillOf(gui->oxySlider)},
        {"expFill", FillOf(gui->expSlider)},
        {"level", TextOf(gui->lvlTxt)},
        {"oxygenShown", gui->showedOxy},
        {"oxygenAlpha", AlphaOf(gui->oxyBack)},
        {"target",
         {{"alpha", AlphaOf(gui->groupTarget)},
          {"name", TextOf(gui->txtNameTarget)},
          {"fill", FillOf(gui->fillTargetImg)}}},
        {"damageFlash", gui->damageUI && gui->damageUI->m_Image
                            ? nlohmann::json(gui->damageUI->m_Image->Alpha())
                            : nlohmann::json(nullptr)},
        {"fade", FadeAlpha(gui->fadeUI)},
        {"fadeDeath", FadeAlpha(gui->fadeDeath)},
        {"buttons", shown},
    };
}

}  // namespace

void RegisterHudState(eng::StateDump& dump) {
    dump.Add("hud", [](nlohmann::json& root) {
        const eng::World* world = eng::World::Current();
        root["vitals"] = world ? Vitals(world->FindObjectOfType<PlayerVitals>()) : nullptr;
        root["hud"] = world ? Hud(GUIController::Existing(), *world) : nullptr;
    });
}

}  // namespace Tarnwick
