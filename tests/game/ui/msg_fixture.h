/*
 * Builds a HUD canvas with a message controller that owns ten item rows and ten info rows, and
 * drives it in fixed frames of 1/60 s. The constructor installs the UI and tween systems and
 * registers the row templates, then fills in the controller before CreateMsg makes the rows. Tests
 * queue messages on the controller and call RunFor, which ticks the world and compares every row's
 * flags with those of the frame before, so that each release is logged with its time.
 */
#pragma once
// The message controller as the game sets it up: two pools of ten rows from
// the row templates under their own parents on the HUD canvas, advanced each
// frame the way the game controller's loop does while the game runs.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/core/config/item.h"
#include "game/ui/msg_controller.h"
#include "game/ui/msg_templates.h"

namespace msg_test {

using Tarnwick::InfoMsg;
using Tarnwick::ItemMsg;
using Tarnwick::MsgController;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kRows = 10;
constexpr float kDelay = 0.5f;

// Stands in for the game controller's loop: messages move only while the game runs.
class GameLoop : public eng::Component {
public:
    MsgController* messages = nullptr;
    bool running = true;
    void Update() override {
        // The pointer is used unchecked, so it has to be set before the first tick; the fixture
        // does that right after adding this component.
        if (running) messages->UpdateMsgs();
    }
};

inline Tarnwick::Item MakeItem(const std::string& name) {
    Tarnwick::Item item;
    item.nameItem = name;
    item.icon = {"icon_" + name};
    item.stackSize = 20;
    return item;
}

class MsgTest : public ::testing::Test {
protected:
    MsgTest() {
        eng::Screen::SetSize(1920, 1080);
        eng::UISystem::Install(world);
        eng::TweenSystem::Install(world);
        Tarnwick::RegisterMsgTemplates();
        canvas = world.CreateObject("HUD")->AddComponent<eng::Canvas>();
        eng::GameObject* host = world.CreateObject("Messages");
        messages = host->AddComponent<MsgController>();
        // Index 0 is the item pool and index 1 the info pool, and parentMsg below must keep the
        // same order.
        messages->itemMsg = {eng::TemplateRef{Tarnwick::kItemMsgTemplate},
                             eng::TemplateRef{Tarnwick::kInfoMsgTemplate}};
        messages->parentMsg = {Parent("ItemMessages", {-500.0f, 0.0f}),
                               Parent("InfoMessages", {0.0f, 250.0f})};
        messages->delayMsg = kDelay;
        messages->maxMsg = kRows;
        loop = host->AddComponent<GameLoop>();
        loop->messages = messages;
        // This comes last because the rows are made from the templates and parents set above.
        messages->CreateMsg(kRows);
    }
    // The screen size is static and outlives the world, so it is put back for the tests that
    // follow.
    ~MsgTest() override { eng::Screen::SetSize(eng::Screen::kDefaultWidth, eng::Screen::kDefaultHeight); }

    eng::GameObject* Parent(const char* name, const glm::vec2& position) {
        eng::GameObject* go = world.CreateObject(name, &canvas->GetTransform());
        go->AddComponent<eng::RectTransform>()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, position, {600.0f, 100.0f});
        return go;
    }

    ItemMsg& ItemRow(int i) const { return *messages->listMsgs.at(static_cast<size_t>(i)); }
    InfoMsg& InfoRow(int i) const { return *messages->listInfoMsgs.at(static_cast<size_t>(i)); }
    float Now() const { return static_cast<float>(world.Time().time); }

    // Runs frames, noting when each row was released (its first frame on screen).
    void RunFor(double seconds) {
        // Adding 0.5 rounds to the nearest frame, so a quotient of 59.999 still gives 60 frames;
        // 0.2 s gives 12.
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int f = 0; f < frames; ++f) {
            world.Tick(kFrame);
            Note(messages->listMsgs, itemWasPushed, itemReleases);
            Note(messages->listInfoMsgs, infoWasPushed, infoReleases);
        }
    }

    template <class Row>
    void Note(const std::vector<eng::Ref<Row>>& pool, std::vector<bool>& was, std::vector<float>& times) {
        was.resize(pool.size(), false);
        for (size_t i = 0; i < pool.size(); ++i) {
            // A row counts as released while it is pushed and not yet free again. Only the change
            // from false to true is logged, so a row on screen for many frames adds one time.
            const bool pushed = pool[i]->isPushed && !pool[i]->isReady;
            if (pushed && !was[i]) times.push_back(Now());
            was[i] = pushed;
        }
    }

    eng::World world;
    eng::Canvas* canvas = nullptr;
    MsgController* messages = nullptr;
    GameLoop* loop = nullptr;
    std::vector<bool> itemWasPushed, infoWasPushed;
    std::vector<float> itemReleases, infoReleases;
};

}  // namespace msg_test
