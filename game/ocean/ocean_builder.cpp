/*
 * Puts together the ocean's objects and wires their references. BuildOcean sets the order: debris
 * templates and collision rules, then the pools, the spawner that draws on them, and the hook.
 * Each builder holds back waking until its objects are fully set up, because their first callbacks
 * read the fields filled in here. The hook gets its hand and camera separately in
 * ConnectHookToPlayer, which can also be called later.
 */
#include "game/ocean/ocean_builder.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/content/register_content.h"
#include "game/content/sound_synth.h"
#include "game/ocean/box_item.h"
#include "game/ocean/box_item_controller.h"
#include "game/ocean/debris_templates.h"
#include "game/ocean/hook_controller.h"
#include "game/ocean/object_controller.h"
#include "game/ocean/ocean_layers.h"
#include "game/ocean/parabola_controller.h"

namespace Tarnwick {

namespace {

// Slots 0 to 8, so that the destruction effect's index is the last one.
constexpr int kPoolSlots = ObjectController::kDestroyEffectPool + 1;
constexpr int kItemBagCount = 10;
constexpr int kDestroyEffectCount = 5;
constexpr int kSpawnPoints = 4;
constexpr float kChangePoint = 60.0f;
constexpr float kCreateRes = 1.0f;

constexpr float kHookFlightSpeed = 10.0f;
constexpr float kHookDistToReturn = 1.0f;
constexpr int kHookItemsCount = 3;
constexpr float kRopeWidth = 0.025f;
constexpr float kRopeTileLength = 0.5f;
// Where the throw leaves the hand, in the camera's frame (right is −x).
constexpr glm::vec3 kHandOffset{-0.3f, -0.3f, 0.5f};

const eng::AudioClipPtr& RopeClip() {
    // Made on the first call and kept, so hooks built later share the same clip.
    static const eng::AudioClipPtr clip = SoundSynth::Make(SynthSound::ReelLoop);
    return clip;
}

const eng::AudioClipPtr& EndHookClip() {
    static const eng::AudioClipPtr clip = SoundSynth::Make(SynthSound::HookEnd);
    return clip;
}

// Four trigger walls; the spawner lays them out around the raft.
eng::GameObject* BuildBorder(eng::World& world) {
    eng::GameObject* border = world.CreateObject("WorldBorder");
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* wall = world.CreateObject("Border", &border->GetTransform());
        wall->SetTag(BoxItem::kBorderTag);
        // The one layer ConfineDebrisCollisions leaves debris able to touch. On another layer,
        // drifting items would pass the walls unnoticed.
        wall->SetLayer(eng::kIgnoreRaycastLayer);
        wall->AddComponent<eng::BoxCollider>()->SetTrigger(true);
    }
    return border;
}

// Floating items only need to meet the ladder and border triggers, which sit
// on the layer ordinary rays skip; without this every item runs the box test
// against every raft piece and every other item it drifts through. The hook
// and the player's rays are queries, which the matrix does not filter.
void ConfineDebrisCollisions(eng::World& world) {
    eng::PhysicsWorld& physics = eng::PhysicsWorld::Of(world);
    // Covers the debris layer itself as well, which is what keeps items from testing against each
    // other.
    for (int layer = 0; layer < 32; ++layer)
        if (layer != eng::kIgnoreRaycastLayer) physics.IgnoreLayerCollision(kDebrisLayer, layer);
}

}  // namespace

ObjectController* BuildOceanPools(eng::World& world) {
    // The pools' Start reads objectsPool, so the list has to be filled before the component wakes.
    eng::World::DeferAwakeScope defer(world);
    auto* pools = world.CreateObject("ObjectController")->AddComponent<ObjectController>();
    pools->objectsPool.resize(kPoolSlots);
    // The holder and the member list are left empty here; CreatePools fills them.
    pools->objectsPool[ObjectController::kItemBagPool] = {{}, kItemBagTemplate, kItemBagCount, 0, {}};
    const auto kinds = DebrisKinds();
    // Kind k of the list, counted from 0, goes to pool k + 1. The bound keeps a longer list from
    // reaching the effect's slot. With six kinds, pools 1 to 6 are filled and slot 7 keeps an
    // empty template name, which CreatePools skips.
    for (size_t k = 0; k < kinds.size() && k + 1 < ObjectController::kDestroyEffectPool; ++k)
        pools->objectsPool[k + 1] = {{}, std::string(kinds[k].templateName), kinds[k].poolCount, 0, {}};
    pools->objectsPool[ObjectController::kDestroyEffectPool] = {
        {}, kDestroyEffectTemplate, kDestroyEffectCount, 0, {}};
    return pools;
}

BoxItemController* BuildOceanDebris(eng::World& world, ObjectController& pools) {
    eng::World::DeferAwakeScope defer(world);
    eng::GameObject* go = world.CreateObject("BoxItemController");
    auto* spawner = go->AddComponent<BoxItemController>();
    spawner->objController = &pools;
    spawner->changePoint = kChangePoint;
    spawner->createRes = kCreateRes;
    for (int i = 0; i < kSpawnPoints; ++i) {
        // Four points give yaws of 0, 90, 180 and 270 degrees.
        const float yaw = 360.0f * static_cast<float>(i) / kSpawnPoints;
        const glm::quat facing = eng::EulerToQuat({0.0f, yaw, 0.0f});
        eng::GameObject* point = world.CreateObject("SpawnPoint" + std::to_string(i), &go->GetTransform());
        // Out on the ring, looking back at the raft.
        point->GetTransform().SetPositionAndRotation(facing * eng::kForward * -kSpawnRingRadius, facing);
    }
    // Not a child: the spawner's children are its spawn points.
    spawner->border = BuildBorder(world);
    // Comes after the border is assigned, because the walls are made without a place or size of
    // their own.
    spawner->FitToRaft(kBaseRaftReach);
    return spawner;
}

HookController* BuildOceanHook(eng::World& world) {
    // HookController subscribes to its parabola in OnEnable. If it woke before `parabola` is set
    // below, it would not hear that the flight has ended.
    eng::World::DeferAwakeScope defer(world);
    eng::GameObject* go = world.CreateObject("HookController");
    eng::Transform& t = go->GetTransform();

    eng::GameObject* root = world.CreateObject("HookPath", &t);
    // Point 0 stays at the root, which each throw moves to the hand. BeginThrow places point 1 as
    // the control point and point 2 as the landing point, so all three must exist.
    for (int i = 0; i < 3; ++i) world.CreateObject("Point" + std::to_string(i), &root->GetTransform());

    eng::GameObject* fly = world.CreateObject("HookFly", &t);
    auto* path = fly->AddComponent<ParabolaController>();
    path->ParabolaRoot = root;
    path->Speed = kHookFlightSpeed;
    // A child of the flying object, so hiding or tilting the mesh leaves the object that carries
    // the path and the catch alone.
    eng::GameObject* mesh = world.CreateObject("HookMesh", &fly->GetTransform());
    eng::ProceduralArt::AddRenderer(*mesh, "Hook");
    mesh->SetActive(false);

    eng::GameObject* ropeObject = world.CreateObject("Rope", &t);
    auto* rope = ropeObject->AddComponent<eng::LineRenderer>();
    // One end for the hand and one for the hook; LateUpdate writes positions 0 and 1.
    rope->SetPositionCount(2);
    rope->SetWidth(kRopeWidth);
    rope->SetTextureTileLength(kRopeTileLength);
    rope->SetSharedMaterial(eng::ProceduralArt::TextureMaterial(kRopeTexture));
    // Hidden until a throw shows it, since its ends are not placed before then.
    rope->SetEnabled(false);

    auto* source = go->AddComponent<eng::AudioSource>();
    // The reel sound repeats until EndHookThrow stops it; the clip is set when reeling begins.
    source->SetLoop(true);

    // startHook and worldCam are not set here. Until there is a startHook, BeginThrow returns
    // without throwing.
    auto* hook = go->AddComponent<HookController>();
    hook->hookTr = fly;
    hook->hookMesh = mesh;
    hook->lineRope = rope;
    hook->parabola = path;
    hook->distToReturn = kHookDistToReturn;
    hook->itemsCount = kHookItemsCount;
    hook->layerItems = eng::LayerBit(kDebrisLayer);
    hook->layerBuild = eng::LayerBit(kBuildingLayer);
    hook->ropeSource = source;
    hook->clipRope = RopeClip();
    hook->clipEndHook = EndHookClip();
    return hook;
}

// Can be called again, for example with another camera or once the hand's mesh exists: the hand
// made the first time is kept and moved under the new camera.
void ConnectHookToPlayer(HookController& hook, eng::Camera& worldCam, eng::GameObject* hookPlayerMesh) {
    eng::GameObject* hand = hook.startHook.Get();
    if (!hand) {
        hand = hook.GetWorld().CreateObject("HookStart", &worldCam.GetTransform());
        hook.startHook = hand;
    }
    hand->GetTransform().SetParent(&worldCam.GetTransform(), false);
    // Set after the parent, because the offset is measured in the camera's frame. The hand then
    // follows the view, and with it the start and heading of a throw.
    hand->GetTransform().SetLocalPositionAndRotation(kHandOffset, glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    hook.worldCam = &worldCam;
    hook.hookPlayerMesh = hookPlayerMesh;
}

OceanObjects BuildOcean(eng::World& world) {
    RegisterDebrisTemplates();
    ConfineDebrisCollisions(world);
    OceanObjects ocean;
    ocean.objController = BuildOceanPools(world);
    ocean.boxItemController = BuildOceanDebris(world, *ocean.objController);
    ocean.hookController = BuildOceanHook(world);
    // Without a main camera the hook stays unconnected, and ConnectHookToPlayer has to be called
    // before a throw can begin. The null mesh means no hook in the hand is hidden or shown yet.
    if (eng::Camera* cam = eng::Camera::Main()) ConnectHookToPlayer(*ocean.hookController, *cam, nullptr);
    return ocean;
}

}  // namespace Tarnwick
