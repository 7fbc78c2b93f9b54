#pragma once
// The missions screen ("ScreenMissions") under the UI root and its row
// template ("MissionRow"); the rows themselves are made by ScreenMissions.Init.
#include "engine/core/transform.h"
#include "engine/core/world.h"

namespace Tarnwick {

class ScreenMissions;

inline constexpr const char* kMissionRowTemplate = "MissionRow";

void RegisterMissionTemplates();
ScreenMissions& BuildMissionsView(eng::World& world, eng::Transform& uiRoot);

}  // namespace Tarnwick
