#pragma once
// Gives the touch layout view the controls it places: the stick and the look
// pad, and the action buttons of the HUD (build mode's buttons follow attack
// and hook). The view goes on the GUIController's object.
namespace eng {
class Button;
class Canvas;
}  // namespace eng

namespace Tarnwick {

struct HudRefs;
struct TouchControls;
class TouchLayoutView;

TouchLayoutView& BuildTouchLayoutView(const HudRefs& hud, const TouchControls& touch, eng::Canvas& canvas);

}  // namespace Tarnwick
