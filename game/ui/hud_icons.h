#pragma once
// The HUD's own pictograms (bars, buttons, round button backs), painted by
// code into the UI's sprite atlas under these names.
namespace Tarnwick::hud_icons {

inline constexpr const char* kRound = "HudRound";  // a white disc, tinted as a button back
inline constexpr const char* kHealth = "HudHealth";
inline constexpr const char* kFood = "HudFood";
inline constexpr const char* kOxygen = "HudOxygen";
inline constexpr const char* kInventory = "HudInventory";
inline constexpr const char* kCraft = "HudCraft";
inline constexpr const char* kMission = "HudMission";
inline constexpr const char* kSettings = "HudSettings";
inline constexpr const char* kHook = "HudHook";
inline constexpr const char* kAttack = "HudAttack";
inline constexpr const char* kJump = "HudJump";
inline constexpr const char* kAim = "HudAim";        // a sight
inline constexpr const char* kReload = "HudReload";  // a round in a turning arrow
inline constexpr const char* kTake = "HudTake";
inline constexpr const char* kInteract = "HudInteract";
inline constexpr const char* kBuild = "HudBuild";
inline constexpr const char* kRotate = "HudRotate";
inline constexpr const char* kCancel = "HudCancel";
inline constexpr const char* kChest = "HudChest";
inline constexpr const char* kAllowed = "HudAllowed";  // a tick

// Defines every pictogram above; defining again repaints the same pictures.
void DefineHudIcons();

}  // namespace Tarnwick::hud_icons
