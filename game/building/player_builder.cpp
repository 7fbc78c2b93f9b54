/*
 * Drives the build preview from the chosen record to the placed piece. SetBuild spawns the preview
 * far below the sea, and UpdBuild then picks a routine by build space: snapping pieces tween to a
 * point near the player and are tested when the move ends, while furniture glides after the aim
 * and is tested on each update that hits a furniture surface. isBlockBuild, isParked and
 * isCompleteMove carry the state between these steps, and CanPlace reads the first two. Init must
 * supply the camera and player before snapping or furniture can follow the view.
 */
#include "game/building/player_builder.h"

#include <algorithm>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/building/building_parent.h"
#include "game/building/building_piece.h"
#include "game/building/preview_object.h"
#include "game/core/config/item.h"

namespace Tarnwick {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
// Its root is about 0.00001 units, so only rounding noise counts as the same point.
constexpr float kMoveEpsilon = 9.9999994e-11f;  // squared distance that counts as a new point
constexpr int kNearbyReserve = 64;

// Each shake starts 0.1 seconds before its move ends and outlasts it: a floor moves until 0.4 and
// shakes from 0.3 to 0.6, a wall moves until 0.35 and shakes from 0.25 to 0.55.
constexpr float kFloorMoveSeconds = 0.4f;
constexpr float kFloorShakeDelay = 0.3f;
constexpr float kWallMoveSeconds = 0.35f;
constexpr float kWallShakeDelay = 0.25f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeStrength = 0.1f;
constexpr float kShakeVibrato = 0.0f;
constexpr float kShakeRandomness = 90.0f;

constexpr float kFurnitureFollow = 15.0f;  // of the remaining way per second
constexpr float kSupportRay = 0.5f;
constexpr float kSeaLevel = 0.0f;

glm::quat Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp);
}

// A side of 3 has a half of 1.5 and loses the full 0.1, leaving 1.4. A side of 0.2 has a half of
// 0.1 and loses only 40 % of it, leaving 0.06, so a thin box never shrinks to nothing. The limit
// takes over below a side of 0.5.
glm::vec3 InsetHalfExtents(const glm::vec3& size) {
    const glm::vec3 half = size * 0.5f;
    return half - glm::min(glm::vec3(PlayerBuilder::kObstacleInset), half * 0.4f);
}

}  // namespace

void PlayerBuilder::Awake() {
    m_Nearby.reserve(kNearbyReserve);
}

void PlayerBuilder::Init(eng::Camera* _cam, eng::GameObject* _player) {
    cam = _cam;
    player = _player;
}

// Only the pointer is kept, so the record must outlive its use here. Null spawns nothing, and
// UpdBuild and PlacePiece then do nothing.
void PlayerBuilder::SetBuild(const BuildingObj* _objToBuild) {
    curObjToBuild = _objToBuild;
    isBlockBuild = true;
    isGreen = false;
    if (_objToBuild) SpawnPreview();
    isCompleteMove = true;
}

void PlayerBuilder::SpawnPreview() {
    // The old preview goes first, which also resets the player's turn, so a new choice starts
    // unrotated.
    ClearPreview();
    const glm::vec3 parked = kUp * -kSpawnDepth;
    eng::GameObject* go = GetWorld().Instantiate(curObjToBuild->previewObject.name, parked, glm::quat(1, 0, 0, 0));
    // If nothing was instantiated, m_CurrentPreview stays empty from the clearing above and
    // HasPreview is false.
    if (!go) return;
    m_CurrentPreview = go;
    currentPreviewPiece = go->GetComponent<PreviewObject>();
    if (PreviewObject* preview = currentPreviewPiece.Get()) preview->Init();
    isBlockBuild = true;
    isGreen = false;
    isDefPos = true;
    isParked = true;
    // Remembering the parked spot as the last target makes the first snap point count as new, so a
    // move starts.
    oldPosMove = parked;
}

void PlayerBuilder::ClearPreview() {
    KillPreviewTweens();
    // Set by hand, because the move that would have set it through OnMoveComplete has just been
    // killed.
    isCompleteMove = true;
    if (eng::GameObject* go = m_CurrentPreview.Get()) {
        GetWorld().Destroy(go);
        isLeftWall = false;
        rotationOffset = 0.0f;
    }
    m_CurrentPreview = nullptr;
    currentPreviewPiece = nullptr;
}

// A move that finished after its preview was cleared or replaced would test a
// preview that is no longer there.
void PlayerBuilder::KillPreviewTweens() {
    m_Move.Kill();
    m_Rotate.Kill();
    m_Shake.Kill();
}

void PlayerBuilder::UpdBuild() {
    if (!curObjToBuild || !HasPreview()) return;
    ManageBuild();
}

void PlayerBuilder::ManageBuild() {
    switch (curObjToBuild->buildSpace) {
        case BuildingSpace::FLOOR: FloorPreview(); break;
        case BuildingSpace::WALL: WallPreview(); break;
        case BuildingSpace::FURNITURE: FreeObjPreview(); break;
        case BuildingSpace::PILAR: PilarPreview(); break;
        case BuildingSpace::FISHNET: FishnetPreview(); break;
        case BuildingSpace::NONE: break;
    }
}

eng::Ray PlayerBuilder::ViewRay() const {
    const eng::Camera* c = cam.Get();
    if (!c) return {};
    // The screen's centre in whole pixels.
    return c->ScreenPointToRay(
        {static_cast<float>(c->PixelWidth() / 2), static_cast<float>(c->PixelHeight() / 2), 0.0f});
}

// Clears the list first, so SnapToBest never sees the colliders of an earlier query, and returns 0
// when there is no player.
int PlayerBuilder::FindNearby() {
    m_Nearby.clear();
    const eng::GameObject* p = player.Get();
    if (!p) return 0;
    return eng::Physics::OverlapSphere(p->GetTransform().Position(), static_cast<float>(buildSnap), m_Nearby,
                                       buildingPieceMask, eng::QueryTriggerInteraction::Ignore);
}

void PlayerBuilder::FloorPreview() {
    // Snapping is tried only when the query found something; otherwise, or when no point
    // qualifies, the preview lies on the grid.
    if (FindNearby() == 0 || !SnapToBest(snap::Target::Floor)) HandleFreePreview();
}

void PlayerBuilder::FishnetPreview() {
    // Far from every piece the fishnet stays where it was.
    if (FindNearby() == 0) return;
    if (!SnapToBest(snap::Target::Fishnet)) HandleFreePreview();
}

void PlayerBuilder::WallPreview() {
    // Unlike a floor, a wall has no free placement: without a point it is parked.
    if (FindNearby() == 0 || !SnapToBest(snap::Target::Wall)) DefPosPreview();
}

// Pillars stand on the corners of the floors; with none near they wait out of sight.
void PlayerBuilder::PilarPreview() {
    if (FindNearby() == 0 || !SnapToBest(snap::Target::Pillar)) DefPosPreview();
}

// Goes through the nearby pieces and keeps the point ChooseBest accepts last in posPr and rotPr. A
// true result means that a point was found, not that a move began, so callers do not fall back
// while a move is still running.
bool PlayerBuilder::SnapToBest(snap::Target target) {
    const eng::Ray ray = ViewRay();
    const float limit = target == snap::Target::Wall ? snap::kWallAngleLimit : snap::kFloorAngleLimit;
    isHasTarget = false;
    // Declared outside the loop so that one score is handed on from piece to piece.
    float best = std::numeric_limits<float>::infinity();
    for (const eng::Collider* col : m_Nearby) {
        const eng::GameObject& go = col->GetGameObject();
        const BuildingPiece* piece = go.GetComponent<BuildingPiece>();
        // The query can return colliders without a BuildingPiece, or pieces already destroyed;
        // neither may offer points.
        if (!piece || go.IsDestroyed()) continue;
        const eng::Transform& t = go.GetTransform();
        const snap::Points points =
            snap::PointsFor(target, piece->buildSpace, {t.Position(), t.Rotation(), t.LossyScale()});
        const int chosen = snap::ChooseBest(ray, points.View(), limit, best);
        if (chosen < 0) continue;
        posPr = points.points[static_cast<size_t>(chosen)].position;
        // sockRot is what ResetRotation turns from when the player rotates the preview later.
        sockRot = rotPr = points.points[static_cast<size_t>(chosen)].rotation;
        isHasTarget = true;
    }
    if (!isHasTarget) return false;
    const glm::vec3 d = posPr - oldPosMove;
    // A new point chosen during a move waits: oldPosMove changes only when a move starts, so the
    // difference is found again on a later update.
    if (glm::dot(d, d) >= kMoveEpsilon && isCompleteMove) {
        StartMove(target == snap::Target::Wall || target == snap::Target::Pillar);
        oldPosMove = posPr;
    }
    return true;
}

// isWall is also true for pillars. It selects the timings and whether the preview takes the
// point's rotation; a floor keeps the rotation it has.
void PlayerBuilder::StartMove(bool isWall) {
    eng::GameObject* go = m_CurrentPreview.Get();
    if (!go) return;
    eng::Transform& t = go->GetTransform();
    isCompleteMove = false;
    isBlockBuild = true;  // the colour stays as it was until the move ends
    KillPreviewTweens();
    // The wall keeps the turn the player gave it.
    const glm::quat turned = rotPr * Yaw(rotationOffset);
    if (isParked) {
        // Out of sight: appear at the point instead of rising from the deep.
        t.SetPosition(posPr);
        if (isWall) t.SetRotation(turned);
        isParked = false;
    }
    // The shake just killed may have left the scale off 1, and the next shake must start from the
    // true size.
    t.SetLocalScale(glm::vec3(1.0f));
    m_Shake = eng::Tween::ShakeLocalScale(t, kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, true)
                  .SetDelay(isWall ? kWallShakeDelay : kFloorShakeDelay);
    // This runs even when the preview has just jumped to posPr, because its completion is what
    // triggers the collision test that can unblock placing.
    m_Move = eng::Tween::LocalMove(t, posPr, isWall ? kWallMoveSeconds : kFloorMoveSeconds)
                 .OnComplete([this] { OnMoveComplete(); })
                 .SetTarget(*this);
    if (isWall) m_Rotate = eng::Tween::LocalRotateQuat(t, turned, kWallMoveSeconds);
}

void PlayerBuilder::OnMoveComplete() {
    isCompleteMove = true;
    if (HasPreview()) ManageCollision();
}

// Shows the preview on the grid, always blocked and red: it marks where the player aims but cannot
// be placed there. With no hit and no sea within range, oldPos keeps the last spot.
void PlayerBuilder::HandleFreePreview() {
    eng::GameObject* go = m_CurrentPreview.Get();
    if (!go) return;
    const eng::Ray ray = ViewRay();
    const float range = static_cast<float>(buildRange);
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(ray, hit, range, freePlacementMask)) {
        oldPos = snap::FreeGridPoint(hit.point);
    } else if (ray.direction.y < 0.0f) {
        // The open sea has no collider: the grid lies on its surface.
        const float distance = (kSeaLevel - ray.origin.y) / ray.direction.y;
        if (distance <= range) oldPos = snap::FreeGridPoint(ray.GetPoint(distance));
    }
    KillPreviewTweens();
    isCompleteMove = true;
    go->GetTransform().SetPositionAndRotation(oldPos, Yaw(rotationOffset));
    // Back on a snap point later, the preview must move there again.
    oldPosMove = oldPos;
    isParked = false;
    if (!isBlockBuild) isBlockBuild = true;
    Paint(true);
}

void PlayerBuilder::DefPosPreview() {
    if (!HasPreview()) return;
    isBlockBuild = true;
    isGreen = false;
    isDefPos = true;
    Park(kSpawnDepth);
}

// Hides the preview below the sea and stops its tweens, which would otherwise pull it back up.
void PlayerBuilder::Park(float depth) {
    eng::GameObject* go = m_CurrentPreview.Get();
    if (!go) return;
    KillPreviewTweens();
    isCompleteMove = true;
    const glm::vec3 parked = kUp * -depth;
    go->GetTransform().SetPosition(parked);
    Paint(true);
    isParked = true;
    // Only the spawn depth forgets the last target. After a placement oldPosMove keeps the point
    // just used, so a snapping preview stays hidden while the aim still picks that point.
    if (depth == kSpawnDepth) oldPosMove = parked;
}

void PlayerBuilder::FreeObjPreview() {
    eng::GameObject* go = m_CurrentPreview.Get();
    const eng::Camera* c = cam.Get();
    if (!go || !c) return;
    glm::vec3 target = oldPos;
    // Blocked anew on each update; only ManageFurniture can lift it again below, when the aim is
    // on a furniture surface.
    isBlockBuild = true;
    const eng::Ray ray = ViewRay();
    eng::RaycastHit hit;
    if (eng::Physics::Raycast(ray, hit, static_cast<float>(buildRange), freeBuildObjMask)) {
        // Never above eye level.
        if (hit.point.y > c->GetTransform().Position().y) return;
        target = oldPos = hit.point;
        if (hit.collider && hit.gameObject && hit.gameObject->Name().find("Furniture") != std::string::npos)
            ManageFurniture(*hit.collider);
    }
    eng::Transform& t = go->GetTransform();
    t.SetRotation(Yaw(rotationOffset));
    // The first showing after a spawn jumps to the target, as gliding would bring the preview up
    // from the deep.
    if (isDefPos) {
        t.SetPosition(target);
        isDefPos = false;
    } else {
        // A frame of 0.02 seconds covers 0.3 of the remaining way. The clamp makes frames longer
        // than 1/15 second land on the target instead of passing it.
        const float f = std::clamp(kFurnitureFollow * eng::Time::DeltaTime(), 0.0f, 1.0f);
        t.SetPosition(t.Position() + (target - t.Position()) * f);
    }
    isParked = false;
    if (isBlockBuild && isGreen) {
        isGreen = false;
        Paint(true);
    }
}

// Unblocks furniture when its support points hold and its box is free. At most two points are
// checked, each read where the preview stands before this update's move. A point passes if it lies
// inside the surface's bounds or has something of checkBuildObjMask within 0.5 below it.
void PlayerBuilder::ManageFurniture(const eng::Collider& _col) {
    PreviewObject* preview = currentPreviewPiece.Get();
    if (!preview) return;
    const eng::Aabb surface = _col.GetBounds();
    const auto& points = preview->PointCheck();
    for (size_t i = 0; i < points.size() && i < 2; ++i) {
        const eng::GameObject* point = points[i].Get();
        if (!point) continue;
        const glm::vec3 p = point->GetTransform().Position();
        if (surface.Contains(p)) continue;
        if (!eng::Physics::Raycast(p, -kUp, kSupportRay, checkBuildObjMask, eng::QueryTriggerInteraction::Ignore)) {
            if (isGreen) {
                isGreen = false;
                Paint(true);
            }
            return;
        }
    }
    // Supported; furniture must not stand in a wall or in other furniture either.
    if (Obstructed(oldPos)) {
        if (isGreen) {
            isGreen = false;
            Paint(true);
        }
        return;
    }
    isBlockBuild = false;
    // isGreen remembers the colour shown, so the preview is repainted only when it changes.
    if (!isGreen) {
        Paint(false);
        isGreen = true;
    }
}

// Tests the inset box as if the preview stood at `at`. A missing preview counts as obstructed, so
// nothing is allowed by default.
bool PlayerBuilder::Obstructed(const glm::vec3& at) const {
    const PreviewObject* preview = currentPreviewPiece.Get();
    if (!preview) return true;
    const eng::Transform& t = preview->GetTransform();
    const PreviewObject::WorldBox box = preview->Bounds();
    // Keeps the box's offset from the object's origin: a centre at height 1.5 on an object at
    // height 1 lands 0.5 above `at`.
    const glm::vec3 center = box.center - t.Position() + at;
    return eng::Physics::CheckBox(center, InsetHalfExtents(box.size), t.Rotation(), obstacleMask,
                                  eng::QueryTriggerInteraction::Ignore);
}

void PlayerBuilder::ManageCollision() {
    const PreviewObject* preview = currentPreviewPiece.Get();
    if (!preview) return;
    if (Obstructed(preview->GetTransform().Position())) {
        isBlockBuild = true;
        // StartMove left the old colour in place, so a refused point must be painted here.
        Paint(true);
    } else if (isBlockBuild) {
        isBlockBuild = false;
        Paint(false);
    }
}

void PlayerBuilder::Paint(bool block) {
    if (PreviewObject* preview = currentPreviewPiece.Get()) preview->SetColor(block);
}

void PlayerBuilder::RotateObject() {
    if (!HasPreview() || !curObjToBuild) return;
    switch (curObjToBuild->buildSpace) {
        case BuildingSpace::WALL:
            // Adding and then subtracting 180 keeps a wall's offset at either 0 or 180.
            rotationOffset += isLeftWall ? -180.0f : 180.0f;
            isLeftWall = !isLeftWall;
            ResetRotation();
            break;
        case BuildingSpace::FLOOR:
            rotationOffset += 90.0f;
            ResetRotation();
            break;
        default:
            // Furniture turns in its next frame.
            rotationOffset += 90.0f;
            break;
    }
    // Whole turns add nothing; keeping the offset small keeps it exact.
    if (rotationOffset >= 360.0f) rotationOffset -= 360.0f;
}

void PlayerBuilder::ResetRotation() {
    eng::GameObject* go = m_CurrentPreview.Get();
    if (!go) return;
    // A wall's rotation tween still running would overwrite the new turn. The rotation is rebuilt
    // from sockRot and the whole offset, so repeated turns do not add up errors.
    m_Rotate.Kill();
    go->GetTransform().SetRotation(sockRot * Yaw(rotationOffset));
}

// Creates the real piece at the preview's position and rotation. CanPlace has made sure that the
// preview is alive, so it is used without a further check.
void PlayerBuilder::PlacePiece() {
    if (!CanPlace() || !curObjToBuild) return;
    if (links.tryUseHammer) links.tryUseHammer();
    const eng::Transform& t = m_CurrentPreview->GetTransform();
    if (BuildingParent* parent = parentBuild.Get())
        parent->CreatePiece(*curObjToBuild, t.Position(), t.Rotation(), true);
    if (links.playSoundOther) links.playSoundOther(kPlaceSound, 1.0f);
    // Only walls and floors report a mission; other build spaces report none.
    if (links.setMission) {
        if (curObjToBuild->buildSpace == BuildingSpace::WALL) links.setMission(kWallMission);
        if (curObjToBuild->buildSpace == BuildingSpace::FLOOR) links.setMission(kFloorMission);
    }
    // Out of sight until the aim reaches another point; a second press meanwhile does nothing.
    isBlockBuild = true;
    // Must follow CreatePiece, which reads the transform that this moves out of sight.
    Park(kParkDepth);
    if (links.addExp) links.addExp(kExpPerPiece);
    // Last: running out of material ends build mode and clears the preview.
    if (links.removeItemsBuild) links.removeItemsBuild();
}

}  // namespace Tarnwick
