#pragma once
// Builds the backpack screen's UI under the UI root: a dimmed backdrop, the
// grid the backpack cells go into, the chest storage panel beside it (hidden),
// a close button and the drag icon drawn over everything.
namespace eng {
class Transform;
class World;
}  // namespace eng

namespace Tarnwick {

class ScreenInventory;

inline constexpr const char* kBackpackScreenName = "ScreenInventory";
inline constexpr const char* kBackpackCloseButton = "BtnCloseInventory";

// The cells are made later by ScreenInventory::Init; the templates must be registered.
ScreenInventory& BuildBackpackView(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
