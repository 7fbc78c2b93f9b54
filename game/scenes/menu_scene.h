#pragma once
// The "Menu" scene: sea and sky, a small raft rocking in front of the
// camera, the title and the menu's buttons, and the loader.
namespace Tarnwick {

// Where the privacy button leads.
inline constexpr const char* kPrivacyPolicyAddress = "https://tarnwick.example/privacy";

void RegisterMenuScene();

}  // namespace Tarnwick
