#include "game/ui/touch_controls_builder.h"

#include "engine/core/world.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/on_screen_control_router.h"
#include "game/player/stick_joy.h"
#include "game/player/touch_stick.h"
#include "game/ui/hud_icons.h"

namespace Tarnwick {

namespace {
const glm::vec2 kStickCentre{270.0f, 270.0f};
constexpr float kStickBaseSize = 300.0f;
constexpr float kStickKnobSize = 150.0f;
constexpr float kLookPadLeft = 0.42f;  // fraction of the screen width where the pad begins
// The pad writes mouse movement: with the look action's mouse scale (0.04) and
// the camera's sensitivity on the deck (5), 0.2 degrees a pixel. A swipe
// across the pad is then a half turn at the default sensitivity 0.7.
constexpr float kLookPerSwipe = 180.0f / (0.04f * 5.0f * 0.7f);
}  // namespace

TouchControls BuildTouchControls(eng::World& world, eng::Transform& parent) {
    eng::World::DeferAwakeScope defer(world);
    TouchControls out;

    // The pad first, so the stick and every HUD button sit above it.
    eng::GameObject* pad = world.CreateObject("lookPad", &parent);
    eng::RectTransform* padRect = pad->AddComponent<eng::RectTransform>();
    padRect->SetAnchors({kLookPadLeft, 0.0f}, {1.0f, 1.0f});
    padRect->SetSizeDelta({0.0f, 0.0f});
    pad->AddComponent<eng::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});  // invisible, still touchable
    out.lookPad = pad->AddComponent<TouchStick>();
    out.lookPad->SetControlPathInternal("<Mouse>/delta");
    out.lookPad->lookPerSwipe = kLookPerSwipe;
    pad->AddComponent<OnScreenControlRouter>();

    eng::GameObject* base = world.CreateObject("stickBase", &parent);
    out.stickBase = base->AddComponent<eng::RectTransform>();
    out.stickBase->Place({0, 0}, {0.5f, 0.5f}, kStickCentre, {kStickBaseSize, kStickBaseSize});
    eng::Image* ring = base->AddComponent<eng::Image>();
    ring->SetSprite(hud_icons::kRound);
    ring->SetColor({1.0f, 1.0f, 1.0f, 0.22f});
    ring->SetRaycastTarget(false);

    eng::GameObject* knob = world.CreateObject("stickJoy", &parent);
    knob->AddComponent<eng::RectTransform>()->Place({0, 0}, {0.5f, 0.5f}, kStickCentre,
                                                    {kStickKnobSize, kStickKnobSize});
    eng::Image* knobImage = knob->AddComponent<eng::Image>();
    knobImage->SetSprite(hud_icons::kRound);
    knobImage->SetColor({1.0f, 1.0f, 1.0f, 0.65f});
    out.stick = knob->AddComponent<StickJoy>();
    out.stick->m_MovementRange = (kStickBaseSize - kStickKnobSize) * 0.5f;
    out.stick->SetControlPathInternal("<Gamepad>/leftStick");
    knob->AddComponent<OnScreenControlRouter>();
    return out;
}

}  // namespace Tarnwick
