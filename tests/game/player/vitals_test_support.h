#pragma once
// A world with tweens, the vitals on a player object driven each frame as
// the game controller drives them, a GUIController with bare bars and
// labels, and a recorder in place of the game controller's links.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/config/player_config.h"
#include "game/player/player_vitals.h"
#include "game/scenes/controller_links.h"
#include "game/ui/gui_controller.h"

namespace Tarnwick::vitals_test {

struct GameRecorder {
    int deaths = 0;
    std::vector<std::pair<std::string, std::string>> infoMsgs;

    void DeadPlayer() { ++deaths; }
    void AddInfoMsg(const std::string& txt, const std::string& icon) { infoMsgs.emplace_back(txt, icon); }
};

// Calls UpdState every frame while `running`, like the game controller in GAME.
class VitalsDriver : public eng::Component {
public:
    eng::Ref<PlayerVitals> vitals;
    bool running = true;
    void Update() override {
        if (running && vitals) vitals->UpdState();
    }
};

inline PlayerConfig TestConfig() {
    PlayerConfig c;
    c.maxHp = 100.0f;
    c.maxFood = 100.0f;
    c.maxOxy = 20.0f;
    c.hpFall = 2.0f;
    c.foodFall = 0.5f;
    c.oxyFall = 1.0f;
    c.resistance = 0.0f;
    return c;
}

class VitalsTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;  // exact in binary, so rates add up exactly

    VitalsTest() {
        eng::TweenSystem::Install(world);
        gui = world.CreateObject(GUIController::kObjectName)->AddComponent<GUIController>();
        gui->hpSlider = Bar("hpSlider");
        gui->foodSlider = Bar("foodSlider");
        gui->oxySlider = Bar("oxySlider");
        gui->expSlider = Bar("expSlider");
        gui->hpPercent = Label("hpPercent");
        gui->foodPercent = Label("foodPercent");
        gui->oxyPercent = Label("oxyPercent");
        gui->lvlTxt = Label("lvlTxt");

        eng::GameObject* player = world.CreateObject("Player");
        vitals = player->AddComponent<PlayerVitals>();
        vitals->links.deadPlayer = {&game, &GameRecorder::DeadPlayer};
        vitals->links.addInfoMsg = {&game, &GameRecorder::AddInfoMsg};
        LinkToHud(*vitals, *gui);
        vitals->links.isUnderwater = {this, &VitalsTest::Underwater};
        driver = player->AddComponent<VitalsDriver>();
        driver->vitals = vitals;
    }

    void Init(const PlayerConfig& c = TestConfig()) {
        vitals->Init(c.maxHp, c.maxFood, c.hpFall, c.foodFall, c.resistance, c.oxyFall, c.maxOxy);
    }
    void Frame() { world.Tick(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    bool Underwater() const { return underwater; }

    eng::Image* Bar(const std::string& name) { return world.CreateObject(name)->AddComponent<eng::Image>(); }
    eng::Text* Label(const std::string& name) { return world.CreateObject(name)->AddComponent<eng::Text>(); }

    eng::World world;
    GameRecorder game;
    bool underwater = false;  // the water state's owner, as the game controller
    GUIController* gui = nullptr;
    PlayerVitals* vitals = nullptr;
    VitalsDriver* driver = nullptr;
};

}  // namespace Tarnwick::vitals_test
