#pragma once
// Build mode. While the player builds, a translucent preview of the chosen
// piece follows the view: floors, fishnets, walls and pillars snap to the
// points around the pieces near the player that line up best with the centre
// of the screen, furniture slides over the floor under the crosshair. The rim
// is green where the piece may go and red where not; the build button places
// the real piece under the building parent and the game then takes its cost.
//
// Placing is refused while the preview is red, while it moves to a new point,
// and while it is parked out of sight (just spawned, no point for a wall,
// right after a placement): a press then does nothing and costs nothing.
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/math/ray.h"
#include "engine/physics/query_options.h"
#include "engine/tween/tween_handle.h"
#include "game/building/building_links.h"
#include "game/building/snap_rules.h"

namespace eng {
class Camera;
class Collider;
}  // namespace eng

namespace Tarnwick {

class BuildingParent;
class PreviewObject;
struct BuildingObj;

class PlayerBuilder : public eng::Component {
public:
    static constexpr float kSpawnDepth = 100.0f;   // a new preview waits this far below the sea
    static constexpr float kParkDepth = 1000.0f;   // and after a placement this far
    static constexpr int kPlaceSound = 4;
    static constexpr int kExpPerPiece = 15;
    static constexpr int kFloorMission = 0;
    static constexpr int kWallMission = 2;
    // The obstacle box is the piece's box moved in by this much on each side
    // (at most 40 % of a thin side), so tiles that touch their neighbours, walls
    // on a floor and pillars at a wall's end are not obstacles to each other,
    // while a piece already standing on the point is.
    static constexpr float kObstacleInset = 0.1f;

    // Set by the scene.
    eng::LayerMask buildingPieceMask = 0;
    eng::LayerMask freeBuildObjMask = 0;
    eng::LayerMask checkBuildObjMask = 0;
    eng::LayerMask freePlacementMask = 0;
    eng::LayerMask obstacleMask = 0;
    int32_t buildRange = 8;
    int32_t buildSnap = 6;
    eng::Ref<BuildingParent> parentBuild;
    PlayerBuilderLinks links;

    // Set by Init.
    eng::Ref<eng::Camera> cam;
    eng::Ref<eng::GameObject> player;

    const BuildingObj* curObjToBuild = nullptr;
    eng::Ref<eng::GameObject> m_CurrentPreview;
    eng::Ref<PreviewObject> currentPreviewPiece;
    bool isBlockBuild = true;
    bool isGreen = false;
    float rotationOffset = 0.0f;
    bool isLeftWall = false;
    glm::quat sockRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat rotPr{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 posPr{0.0f};
    glm::vec3 oldPosMove{0.0f};
    bool isCompleteMove = true;
    bool isHasTarget = false;
    glm::vec3 oldPos{0.0f};
    bool isDefPos = true;
    bool isParked = true;  // out of sight below the sea; the next move jumps to its point

    void Awake() override;

    void Init(eng::Camera* _cam, eng::GameObject* _player);
    void SetBuild(const BuildingObj* _objToBuild);
    void UpdBuild();
    void RotateObject();
    void ResetRotation();
    void PlacePiece();
    void ClearPreview();
    bool HasPreview() const { return m_CurrentPreview.Alive(); }
    // Placing would be accepted now.
    bool CanPlace() const { return HasPreview() && !isBlockBuild && !isParked; }

    // The tests, run when a snapped preview's move ends and by the furniture preview.
    void ManageCollision();
    void ManageFurniture(const eng::Collider& _col);

private:
    void ManageBuild();
    void SpawnPreview();
    void FloorPreview();
    void FishnetPreview();
    void WallPreview();
    void PilarPreview();
    void FreeObjPreview();
    // Chooses among the nearby pieces' points and starts the move there; false when none qualifies.
    bool SnapToBest(snap::Target target);
    void StartMove(bool isWall);
    void OnMoveComplete();
    void HandleFreePreview();
    void DefPosPreview();
    void Park(float depth);
    void KillPreviewTweens();
    void Paint(bool block);
    // The pieces near the player on the building layer, in query order.
    int FindNearby();
    eng::Ray ViewRay() const;
    bool Obstructed(const glm::vec3& at) const;

    std::vector<eng::Collider*> m_Nearby;
    eng::TweenHandle m_Move, m_Rotate, m_Shake;
};

}  // namespace Tarnwick
