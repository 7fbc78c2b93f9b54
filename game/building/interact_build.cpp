/*
 * Routes a press of the interact button to the handler that fits the piece's typeInt. The handlers
 * other than the door's only call out through links, so a link that is not set makes the press do
 * nothing. Start copies links from the building parent, so a piece under a parent needs it to run
 * before the first press. The door's swing is driven here, with isOpen and a tween on the leaf as
 * its state.
 */
#include "game/building/interact_build.h"

#include <glm/geometric.hpp>

#include "engine/core/transform.h"
#include "engine/tween/tween.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"

namespace Tarnwick {

void InteractBuild::Start() {
    if (const BuildingPiece* piece = GetComponent<BuildingPiece>())
        if (const BuildingParent* parent = piece->Parent()) links = parent->interactLinks;
    // The hand-over follows the copy above; done earlier, it would pass on the links from before
    // the copy.
    if (CraftableBuild* station = build.Get()) station->links.setCompleteCraft = links.setCompleteCraft;
    if (FishnetBuild* net = buildFish.Get()) net->links.getFishnetItems = links.getFishnetItems;
}

void InteractBuild::InteractAction() {
    switch (typeInt) {
        case TypeInteract::CHEST:
            ChestInteract();
            return;
        case TypeInteract::WORKBENCH:
        case TypeInteract::FURNACE:
        case TypeInteract::CAMPFIRE:
        case TypeInteract::CAULDRON:
            WorkbenchInteract();
            return;
        case TypeInteract::BOAT:
            InBoat();
            return;
        case TypeInteract::FISHNET:
            FishnetInteract();
            return;
        case TypeInteract::DOOR:
            OpenDoor();
            return;
        case TypeInteract::NONE:
            return;
    }
}

void InteractBuild::ChestInteract() {
    if (links.openChest) links.openChest(topCrate.Get());
}

void InteractBuild::WorkbenchInteract() {
    if (CraftableBuild* station = build.Get(); station && links.openWorkbench) links.openWorkbench(*station);
}

void InteractBuild::FishnetInteract() {
    if (FishnetBuild* net = buildFish.Get(); net && links.openFishnet) links.openFishnet(*net);
}

void InteractBuild::InBoat() {
    if (links.setBoat) links.setBoat();
}

// Measured from the door itself: the leaf opens away from whoever stands
// in front of it, on either side of the doorway.
float InteractBuild::DoorSwingAngle(const glm::vec3& viewer) const {
    // A viewer one unit along the piece's own +x from the hinge gives a dot of 1 and an angle of
    // -100; on the other side, or exactly level with the hinge, it is +100. The axis comes from
    // the piece, not the leaf, so a half-open leaf does not change the sides.
    const eng::Transform& t = doorModel ? doorModel->GetTransform() : GetTransform();
    const glm::vec3 across = GetTransform().TransformDirection({1.0f, 0.0f, 0.0f});
    return glm::dot(across, viewer - t.Position()) > 0.0f ? -kDoorOpenAngle : kDoorOpenAngle;
}

void InteractBuild::OpenDoor() {
    eng::GameObject* leaf = doorModel.Get();
    if (!leaf) return;
    float angle = 0.0f;
    if (!isOpen) {
        eng::Transform* viewer = links.viewer ? links.viewer() : nullptr;
        angle = DoorSwingAngle(viewer ? viewer->Position() : GetTransform().Position());
    }
    // Stops a swing still under way, so two tweens never drive the leaf together. isOpen flips at
    // once, not at the end, so a press in mid-swing sends the leaf back.
    m_Door.Kill();
    m_Door = eng::Tween::LocalRotate(leaf->GetTransform(), {0.0f, angle, 0.0f}, kDoorSeconds).SetTarget(*this);
    isOpen = !isOpen;
    if (links.playSoundOther) links.playSoundOther(kDoorSound, 1.0f);
}

}  // namespace Tarnwick
