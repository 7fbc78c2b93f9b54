#pragma once
// A world with UI and tweens, a 1920x1080 screen and the HUD built under a
// root canvas, stepped in frames of 1/64 s (exact in binary).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"
#include "game/ui/hud_builder.h"

namespace Tarnwick::hud_test {

class HudTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 64.0;

    explicit HudTest(int width = 1920, int height = 1080) {
        eng::Screen::SetSize(width, height);
        ui = &eng::UISystem::Install(world);
        eng::TweenSystem::Install(world);
        canvas = world.CreateObject("Canvas")->AddComponent<eng::Canvas>();
        canvas->SetExpand(true);  // as the game's UI canvas
        hud = BuildHud(world, &canvas->GetTransform());
    }
    ~HudTest() override { eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight); }

    void Frame() { world.Tick(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

    // Presses a button by name as a script does and lets the press arrive.
    std::string Press(const std::string& name) {
        std::string why = ui->Events().PressButton(name);
        Frame();
        return why;
    }

    eng::World world;
    eng::UISystem* ui = nullptr;
    eng::Canvas* canvas = nullptr;
    HudRefs hud;
};

}  // namespace Tarnwick::hud_test
