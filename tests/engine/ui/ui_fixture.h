#pragma once
// A world with a UI system, a screen of a chosen size and helpers that build
// canvases and elements the way a scene does.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace eng::testing {

class UITest : public ::testing::Test {
protected:
    // Every canvas the renderer reuses or redraws in place is checked against
    // a fresh build: a change that did not mark its canvas fails the test.
    UITest() : m_StaleBefore(UIRenderer::StaleReuses()) {
        Screen::SetSize(1920, 1080);
        UIRenderer::SetCheckReuse(true);
        ui = &UISystem::Install(world);
    }
    ~UITest() override {
        Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
        EXPECT_EQ(UIRenderer::StaleReuses(), m_StaleBefore) << "a canvas was drawn stale";
    }

    Canvas& MakeCanvas(const std::string& name = "Canvas") {
        return *world.CreateObject(name)->AddComponent<Canvas>();
    }

    // A fixed-size rectangle at one anchor point of its parent; by default
    // `position` is its centre measured from the parent's bottom-left corner.
    RectTransform& MakeRect(Component& parent, const std::string& name, const glm::vec2& position,
                            const glm::vec2& size, const glm::vec2& anchor = glm::vec2(0.0f),
                            const glm::vec2& pivot = glm::vec2(0.5f)) {
        GameObject* go = world.CreateObject(name, &parent.GetTransform());
        RectTransform* rect = go->AddComponent<RectTransform>();
        rect->Place(anchor, pivot, position, size);
        return *rect;
    }

    Image& MakeImage(Component& parent, const std::string& name, const glm::vec2& position,
                     const glm::vec2& size, const glm::vec2& anchor = glm::vec2(0.0f)) {
        RectTransform& rect = MakeRect(parent, name, position, size, anchor);
        return *rect.GetGameObject().AddComponent<Image>();
    }

    Button& MakeButton(Component& parent, const std::string& name, const glm::vec2& position,
                       const glm::vec2& size = {200.0f, 100.0f}) {
        Image& image = MakeImage(parent, name, position, size);
        return *image.GetGameObject().AddComponent<Button>();
    }

    // Screen pixels of a canvas point (the canvas's bottom-left is the screen's).
    glm::vec2 CanvasToScreen(Canvas& canvas, const glm::vec2& p) { return p * canvas.ScaleFactor(); }

    void Feed(int id, PointerPhase phase, const glm::vec2& screen) {
        ui->Events().FeedPointer(id, phase, screen);
        ui->Events().DispatchPending();
    }
    void Tap(int id, const glm::vec2& screen) {
        Feed(id, PointerPhase::Down, screen);
        Feed(id, PointerPhase::Up, screen);
    }

    int m_StaleBefore;
    World world;
    UISystem* ui = nullptr;
};

}  // namespace eng::testing
