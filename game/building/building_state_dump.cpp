/*
 * Turns the live raft, build mode and boat into JSON when a dump is asked for. The registered
 * callback looks the objects up in the current world on each call and keeps none of them between
 * dumps; it hands them to the Json functions, which read them without changing them. What does not
 * exist becomes null, zero or a missing key, depending on the field.
 */
#include "game/building/building_state_dump.h"

#include <utility>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/automation/state_dump.h"
#include "engine/core/world.h"
#include "game/building/boat_controller.h"
#include "game/building/building_parent.h"
#include "game/building/interact_build.h"
#include "game/building/building_piece.h"
#include "game/building/player_builder.h"
#include "game/building/preview_object.h"
#include "game/core/config/item.h"
#include "game/core/config/enum_names.h"
#include "game/inventory/craft_state_dump.h"
#include "game/inventory/craftable_build.h"
#include "game/inventory/fishnet_build.h"

namespace Tarnwick {

namespace {

nlohmann::json Vec(const glm::vec3& v) {
    // A brace list that does not read as key and value pairs becomes an array: (1, 2, 3) is
    // written as [1, 2, 3].
    return {v.x, v.y, v.z};
}

}  // namespace

nlohmann::json BuildingPiecesJson(const BuildingParent& parent) {
    std::vector<BuildingPiece*> pieces;
    parent.GetPieces(pieces);
    nlohmann::json out = nlohmann::json::array();
    // The array has no ids: when a piece goes, those after it move up one index in the next dump.
    for (const BuildingPiece* p : pieces) {
        const eng::Transform& t = p->GetTransform();
        nlohmann::json piece = {{"name", p->nameBuild},
                                {"space", EnumName(p->buildSpace)},
                                {"position", Vec(t.Position())},
                                {"rotation", Vec(t.EulerAngles())},
                                {"hp", p->curHp},
                                {"maxHp", p->maxHp}};
        // The keys below are added just where they apply, so a reader must test for them. A piece
        // without InteractBuild has none; a closed door has "open" set to false.
        if (const InteractBuild* use = p->GetComponent<InteractBuild>()) {
            piece["interact"] = EnumName(use->typeInt);
            if (use->typeInt == TypeInteract::DOOR) piece["open"] = use->isOpen;
            if (const CraftableBuild* station = use->build.Get()) piece["station"] = CraftableBuildJson(*station);
            if (const FishnetBuild* net = use->buildFish.Get()) piece["catch"] = FishnetBuildJson(*net);
        }
        out.push_back(std::move(piece));
    }
    return out;
}

nlohmann::json BoatJson(const BoatController& b) {
    const eng::Transform& t = b.GetTransform();
    const eng::Rigidbody* body = b.rb.Get();
    // Without a body, or before Start has found it, the speed reads 0.
    const glm::vec3 v = body ? body->Velocity() : glm::vec3(0.0f);
    const eng::GameObject* motor = b.motor.Get();
    return {{"inBoat", b.isInBoat},
            {"position", Vec(t.Position())},
            {"yaw", t.EulerAngles().y},
            {"speed", glm::length(v)},
            {"steer", {b.inputRight, b.inputForward}},
            {"motorYaw", motor ? motor->GetTransform().LocalEulerAngles().y : 0.0f}};
}

nlohmann::json PlayerBuilderJson(const PlayerBuilder& b) {
    // Stays null while there is no preview, which tells that apart from a preview at the origin.
    nlohmann::json preview = nullptr;
    if (const PreviewObject* p = b.currentPreviewPiece.Get()) {
        const eng::Transform& t = p->GetTransform();
        preview = {{"position", Vec(t.Position())},
                   {"rotation", Vec(t.EulerAngles())},
                   {"color", p->IsRed() ? "red" : "green"},
                   {"parked", b.isParked},
                   {"moving", !b.isCompleteMove}};
    }
    // Name and space are null together when no piece is chosen.
    return {{"piece", b.curObjToBuild ? nlohmann::json(b.curObjToBuild->nameTxt) : nlohmann::json()},
            {"space", b.curObjToBuild ? nlohmann::json(EnumName(b.curObjToBuild->buildSpace)) : nlohmann::json()},
            {"preview", preview},
            {"canPlace", b.CanPlace()},
            {"hasTarget", b.isHasTarget},
            {"rotationOffset", b.rotationOffset}};
}

void RegisterBuildingStateDump(eng::StateDump& dump) {
    dump.Add("build", [](nlohmann::json& root) {
        eng::World* world = eng::World::Current();
        const BuildingParent* parent = world ? world->FindObjectOfType<BuildingParent>(true) : nullptr;
        // Without a building parent the callback stops here, so "boat" is left out as well, even
        // if the world has one.
        if (!parent) {
            root["build"] = nullptr;
            return;
        }
        const PlayerBuilder* builder = world->FindObjectOfType<PlayerBuilder>(true);
        // A world without a boat gets no "boat" key, unlike "builder", which is written as null.
        if (const BoatController* boat = world->FindObjectOfType<BoatController>(true)) root["boat"] = BoatJson(*boat);
        nlohmann::json pieces = BuildingPiecesJson(*parent);
        // Counted before the move below, which empties the array.
        const size_t count = pieces.size();
        root["build"] = {{"pieces", std::move(pieces)},
                         {"count", count},
                         {"builder", builder ? PlayerBuilderJson(*builder) : nlohmann::json()}};
    });
}

}  // namespace Tarnwick
