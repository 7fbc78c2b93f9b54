#pragma once
// A world with an input system and a player carrying the input component,
// with the game controller and boat replaced by a recorder.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input_system.h"
#include "game/framework/player.h"
#include "game/player/player_input_pc.h"

namespace Tarnwick::player_test {

// Stands in for the game controller and the boat.
struct FakeGame {
    bool running = true;
    bool panelOpen = false;
    int selectWeapon = 0, takeItem = 0, interactBtn = 0;
    std::vector<glm::vec2> steer;

    bool IsRunning() { return running; }
    bool IsPanelOpen() { return panelOpen; }
    void SelectWeapon() { ++selectWeapon; }
    void TakeItem() { ++takeItem; }
    void InteractBtn() { ++interactBtn; }
    void SetSteer(glm::vec2 v) { steer.push_back(v); }

    Vornholt::PlayerInputLinks Links() {
        Vornholt::PlayerInputLinks links;
        links.isGameRunning = {this, &FakeGame::IsRunning};
        links.isPanelOpen = {this, &FakeGame::IsPanelOpen};
        links.selectWeapon = {this, &FakeGame::SelectWeapon};
        links.takeItem = {this, &FakeGame::TakeItem};
        links.interactBtn = {this, &FakeGame::InteractBtn};
        links.setSteer = {this, &FakeGame::SetSteer};
        return links;
    }
};

// Approves (or refuses) and counts the requests of the player's channels.
struct Approvals {
    bool jump = true, aim = true, reload = true, use = true;
    int jumpAsked = 0, aimAsked = 0, reloadAsked = 0;
    std::vector<bool> uses;  // the continuous flag of each UseItem attempt

    bool Jump() { return ++jumpAsked, jump; }
    bool Aim() { return ++aimAsked, aim; }
    bool Reload() { return ++reloadAsked, reload; }
    bool Use(bool continuous, int) {
        uses.push_back(continuous);
        return use;
    }
};

class PlayerInputTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.125;  // exact in binary, so timers add up exactly

    PlayerInputTest() {
        eng::GameObject* go = world.CreateObject("Player");
        player = go->AddComponent<Vornholt::Player>();
        player->Jump.SetStartTryer({&approvals, &Approvals::Jump});
        player->Aim.SetStartTryer({&approvals, &Approvals::Aim});
        player->Reload.SetStartTryer({&approvals, &Approvals::Reload});
        player->UseItem.SetTryer({&approvals, &Approvals::Use});
        eng::World::DeferAwakeScope defer(world);
        pc = go->AddComponent<Vornholt::PlayerInput_PC>();
        pc->links = game.Links();
        pc->durationUse = 0.5f;
    }

    void Frame() { world.Tick(kFrame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Feed(const eng::InputEvent& e) { input.FeedEvent(e); }
    void FeedFrame(std::initializer_list<eng::InputEvent> events) {
        for (const eng::InputEvent& e : events) Feed(e);
        Frame();
    }

    eng::World world;
    eng::InputSystem& input = world.AddSystem<eng::InputSystem>();
    FakeGame game;
    Approvals approvals;
    Vornholt::Player* player = nullptr;
    Vornholt::PlayerInput_PC* pc = nullptr;
};

}  // namespace Tarnwick::player_test
