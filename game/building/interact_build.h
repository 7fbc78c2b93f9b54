#pragma once
// A piece the player uses with the interact button: a chest opens the shared
// storage, a station its screen (the job runs on its CraftableBuild), a
// fishnet or garden bed the screen of its catch, a door swings open or shut,
// and the boat's seat boards the boat. The interaction ray finds it on the
// object it hits or on one of that object's parents.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/tween/tween_handle.h"
#include "game/building/building_links.h"
#include "game/core/config/enums.h"

namespace Tarnwick {

class CraftableBuild;
class FishnetBuild;

class InteractBuild : public eng::Component {
public:
    static constexpr float kDoorSeconds = 0.6f;
    static constexpr float kDoorOpenAngle = 100.0f;  // degrees either way from shut
    static constexpr int kDoorSound = 1;

    TypeInteract typeInt = TypeInteract::NONE;
    eng::Ref<CraftableBuild> build;
    eng::Ref<FishnetBuild> buildFish;
    eng::Ref<eng::GameObject> topCrate;
    eng::Ref<eng::GameObject> doorModel;  // the leaf, turning about its hinge (its origin)
    bool isOpen = false;
    // Taken from the building parent at start when it has one; set directly otherwise.
    InteractLinks links;

    void Start() override;

    void InteractAction();
    void ChestInteract();
    void WorkbenchInteract();
    void FishnetInteract();
    void InBoat();
    void OpenDoor();
    // The leaf's open angle for a viewer at `viewer`: away from the viewer's side.
    float DoorSwingAngle(const glm::vec3& viewer) const;

private:
    eng::TweenHandle m_Door;
};

}  // namespace Tarnwick
