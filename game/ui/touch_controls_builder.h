#pragma once
// The on-screen movement stick (bottom left, under the left thumb) and the
// look pad (the right part of the screen, under the HUD's buttons).
namespace eng {
class RectTransform;
class Transform;
class World;
}  // namespace eng

class StickJoy;
class TouchStick;

namespace Tarnwick {

struct TouchControls {
    StickJoy* stick = nullptr;          // the knob
    eng::RectTransform* stickBase = nullptr;  // the ring around it
    TouchStick* lookPad = nullptr;
};

// `parent` is a stretched rectangle drawn below the HUD's buttons.
TouchControls BuildTouchControls(eng::World& world, eng::Transform& parent);

}  // namespace Tarnwick
