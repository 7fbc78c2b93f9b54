#include "game/scenes/hand_items_builder.h"
#include "game/scenes/hand_items_parts.h"

#include <array>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/hand_art.h"
#include "game/content/sound_synth.h"
#include "game/equipment/camera_physics_handler.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/equipment_physics_handler.h"
#include "game/equipment/player_audio.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/player.h"

namespace Tarnwick {

namespace {

using namespace Vornholt::Equipment;
using SwingData = MeleeWeaponInfo::SwingData;

constexpr std::array<std::string_view, 6> kItemNames = {"Unarmed", "Hook",    "Hammer",
                                                        "Axe",     "Machete", "Spear"};

// Owns the settings the items point at, for as long as the scene lives.
class HandItemsData : public eng::Component {
public:
    UnarmedInfo hands;
    std::array<MeleeWeaponInfo, 4> tools;  // hook, hammer, axe, machete
    ThrowingWeaponInfo spear;
    std::array<EquipmentAnimationInfo, 6> animations;
    EquipmentPhysicsInfo motion;
};

}  // namespace

Vornholt::SoundPlayer Sound(std::initializer_list<SynthSound> clips, glm::vec2 volume,
                            glm::vec2 pitch) {
    std::vector<eng::AudioClipPtr> made;
    for (SynthSound s : clips) made.push_back(SoundSynth::Make(s));
    return Vornholt::SoundPlayer(std::move(made), volume, pitch);
}

Vornholt::RecoilForce Kick(glm::vec3 rotation, glm::vec3 positionHundredths, int distribution) {
    Vornholt::RecoilForce f;
    f.m_RotForce = rotation;
    f.m_PosForce = positionHundredths;
    f.Distribution = distribution;
    f.JitterForce = {0.2f, 0.3f, 0.2f};
    return f;
}

namespace {

SwingData Swing(int index, float cooldown, float castDelay, SynthSound swingSound, SynthSound hitSound,
                Vornholt::RecoilForce swingKick) {
    SwingData s;
    s.AnimationIndex = index;
    s.Cooldown = cooldown;
    s.CastDelay = castDelay;
    s.SwingAudio = {0.05f, Sound({swingSound}, {0.55f, 0.7f})};
    s.HitAudio = {0.0f, Sound({hitSound}, {0.8f, 1.0f}, {0.85f, 1.05f})};
    s.SwingCamForces = swingKick;
    s.HitCamForces = Kick({-1.5f, 0.6f, 0.8f}, {0.0f, 0.0f, -0.4f}, 2);
    return s;
}

}  // namespace

void CommonToggle(EquipmentItemInfo& info) {
    info.Equipping.Duration = 0.35f;
    info.Equipping.Audio = {{0.05f, Sound({SynthSound::ToolSwing}, {0.25f, 0.35f}, {1.2f, 1.35f})}};
    info.Equipping.CameraForces = {{0.05f, Vornholt::SpringForce({1.2f, -0.4f, 0.0f}, 3)}};
    info.Unequipping.Duration = 0.25f;
    info.Unequipping.AnimationSpeed = 1.2f;
}

namespace {

void FillSettings(HandItemsData& d) {
    CommonToggle(d.hands);
    d.hands.MeleeSettings.ImpactEffect = SurfaceEffects::Hit;
    d.hands.MeleeSettings.ResetSwingsIfNotUsed = true;
    d.hands.MeleeSettings.SwingSelection = Vornholt::ItemSelection::Method::Sequence;
    d.hands.MeleeSettings.Swings = {Swing(0, 0.5f, 0.2f, SynthSound::ToolSwing, SynthSound::HammerHit,
                                          Kick({-1.0f, -0.6f, 0.0f}, {0, 0, 0.3f}, 2)),
                                    Swing(1, 0.5f, 0.2f, SynthSound::ToolSwing, SynthSound::HammerHit,
                                          Kick({-1.0f, 0.6f, 0.0f}, {0, 0, 0.3f}, 2))};
    d.hands.UnarmedSettings.ArmsShowDuration = 4.0f;
    d.hands.UnarmedSettings.ShowArmsAudio = {0.0f,
                                             Sound({SynthSound::ToolSwing}, {0.2f, 0.3f}, {1.3f, 1.4f})};
    // Hook, hammer, axe, machete.
    const std::array<SwingData, 4> swings = {
        Swing(0, 1.0f, 0.42f, SynthSound::HookThrow, SynthSound::HammerHit,
              Kick({-3.0f, 1.0f, 0.0f}, {0, 0, 0.5f}, 4)),
        Swing(0, 0.5f, 0.28f, SynthSound::ToolSwing, SynthSound::HammerHit,
              Kick({-2.0f, 0.0f, 0.0f}, {0, 0, 0.3f}, 3)),
        Swing(0, 0.8f, 0.34f, SynthSound::ToolSwing, SynthSound::Chop,
              Kick({-3.0f, 1.2f, -1.0f}, {0, -0.3f, 0.5f}, 4)),
        Swing(1, 0.65f, 0.34f, SynthSound::ToolSwing, SynthSound::Chop,
              Kick({-1.0f, 3.0f, 1.5f}, {0.3f, 0, 0.4f}, 4))};
    for (size_t i = 0; i < d.tools.size(); ++i) {
        CommonToggle(d.tools[i]);
        d.tools[i].MeleeSettings.Swings = {swings[i]};
    }
    // The spear is thrown from the raft, overhand.
    CommonToggle(d.spear);
    d.spear.Throwing.Cooldown = 0.9f;
    d.spear.Throwing.ThrowAudio = {{0.3f, Sound({SynthSound::HookThrow}, {0.55f, 0.7f}, {1.1f, 1.25f})}};
    d.spear.Throwing.HitAudio = {0.0f, Sound({SynthSound::Chop}, {0.8f, 1.0f}, {0.85f, 1.05f})};
    d.tools[0].Equipping.Audio = {{0.05f, Sound({SynthSound::ReelClick}, {0.35f, 0.45f})}};

    EquipmentPhysicsInfo& m = d.motion;
    m.Sway.MaxLookInput = 12.0f;
    m.Sway.LookPositionSway = {0.08f, 0.08f, 0.03f};
    m.Sway.LookRotationSway = {0.8f, 0.8f, 0.6f};
    m.Sway.StrafePositionSway = {0.6f, 0.2f, 0.5f};
    m.Sway.StrafeRotationSway = {0.4f, 0.6f, 0.8f};
    m.Sway.FallSway = {1.2f, 0.0f, 0.0f};
    m.Jump = {true, Vornholt::SpringForce({0.0f, -2.5f, 0.0f}, 4),
              Vornholt::SpringForce({8.0f, 0.0f, 0.0f}, 4)};
    m.WalkStepForce = {true, Vornholt::SpringForce({0.0f, -25.0f, 0.0f}, 3),
                       Vornholt::SpringForce({60.0f, 0.0f, 20.0f}, 3)};
    m.IdleState.SpringSettings = {{glm::vec3(0.08f), glm::vec3(0.3f)}, {glm::vec3(0.1f), glm::vec3(0.35f)}};
    m.IdleState.Bob = {true, 1.0f, {20.0f, 30.0f, 0.0f}, {5.0f, 4.0f, 4.0f}};
    m.WalkState = m.IdleState;
    m.WalkState.Bob = {true, 1.0f, {180.0f, 260.0f, 0.0f}, {50.0f, 35.0f, 35.0f}};
    m.WalkState.PosEnterForce = Vornholt::SpringForce({0.0f, -0.004f, 0.0f}, 3);
    m.AimState = m.IdleState;
}

}  // namespace

// Arms from the shoulders: the animated "ArmR"/"ArmL" rest at zero under a
// fixed shoulder, so clips move them by offsets.
Arms BuildArms(eng::World& world, eng::GameObject& item, int layer) {
    eng::GameObject* arms = world.CreateObject("Arms", &item.GetTransform());
    eng::Transform* handR = nullptr;
    for (float side : {1.0f, -1.0f}) {
        const bool right = side > 0.0f;
        const glm::vec3 elbow = right ? art::kElbowR : art::MirrorX(art::kElbowR);
        const glm::vec3 wrist = right ? art::kWristR : art::MirrorX(art::kWristR);
        eng::GameObject* shoulder =
            world.CreateObject(right ? "ShoulderR" : "ShoulderL", &arms->GetTransform());
        shoulder->GetTransform().SetLocalPosition(elbow);
        eng::GameObject* arm = world.CreateObject(right ? "ArmR" : "ArmL", &shoulder->GetTransform());
        eng::ProceduralArt::AddRenderer(*arm, right ? "FPForearmR" : "FPForearmL");
        eng::GameObject* hand = world.CreateObject(right ? "HandR" : "HandL", &arm->GetTransform());
        hand->GetTransform().SetLocalPosition(wrist - elbow + glm::normalize(wrist - elbow) * 0.06f);
        eng::ProceduralArt::AddRenderer(*hand, right ? "FPHandR" : "FPHandL");
        if (right) handR = &hand->GetTransform();
        for (eng::GameObject* go : {shoulder, arm, hand}) go->SetLayer(layer);
    }
    arms->SetLayer(layer);
    return {arms, handR};
}

namespace {

struct ToolLook {
    std::string_view mesh;
    glm::vec3 gripEuler;
    float scale;
};

// Hook, hammer, axe, machete, spear: the handle along the grip's +Y.
constexpr std::array<ToolLook, 5> kToolLooks = {{{"ToolHook", {30.0f, -10.0f, -12.0f}, 0.42f},
                                                 {"ToolHammer", {40.0f, -10.0f, -10.0f}, 0.8f},
                                                 {"ToolAxe", {40.0f, -10.0f, -10.0f}, 0.8f},
                                                 {"", {45.0f, -10.0f, -10.0f}, 0.9f},
                                                 {"ToolSpear", {80.0f, -6.0f, 0.0f}, 0.7f}}};

// Which of the base clips an item plays its own way.
struct ClipSwap {
    std::string_view original, replacement;
};

void SetAnimations(AnimationOverrideClips& set, const eng::AnimationLibrary& lib, std::string_view controller,
                   std::initializer_list<ClipSwap> swaps) {
    set.m_Controller = lib.FindController(controller);
    for (const ClipSwap& s : swaps)
        set.m_Clips.emplace_back(lib.FindClip(s.original), lib.FindClip(s.replacement));
}

}  // namespace

EquipmentController* BuildHandItems(eng::World& world, const HandItemsRig& rig,
                                    const eng::AnimationLibrary& lib) {
    const int layer = rig.layer;
    const auto icons = [&rig](std::string_view name) { return rig.icon ? rig.icon(name) : eng::SpriteRef{}; };
    if (!rig.viewModelRoot || !rig.player || !lib.FindController("fp_arms") ||
        !lib.FindController("fp_hands") || !lib.FindController("fp_tool"))
        return nullptr;
    eng::GameObject& playerObject = rig.player->GetGameObject();
    auto* data = playerObject.AddComponent<HandItemsData>();
    FillSettings(*data);
    SetAnimations(data->animations[0].m_FPArmsClips, lib, "fp_hands", {});
    SetAnimations(data->animations[1].m_FPArmsClips, lib, "fp_arms", {{"arms_chop", "arms_hook_throw"}});
    SetAnimations(data->animations[1].m_EquipmentClips, lib, "fp_tool", {{"tool_swing", "tool_hook_swing"}});
    SetAnimations(data->animations[2].m_FPArmsClips, lib, "fp_arms", {{"arms_chop", "arms_hammer"}});
    SetAnimations(data->animations[3].m_FPArmsClips, lib, "fp_arms", {});
    SetAnimations(data->animations[4].m_FPArmsClips, lib, "fp_arms", {});
    SetAnimations(data->animations[5].m_FPArmsClips, lib, "fp_arms", {{"arms_chop", "arms_thrust"}});
    for (size_t i = 2; i < 6; ++i) SetAnimations(data->animations[i].m_EquipmentClips, lib, "fp_tool", {});

    eng::GameObject* motionObject = world.CreateObject("EquipmentMotion", rig.viewModelRoot);
    motionObject->SetLayer(layer);
    auto* motion = motionObject->AddComponent<EquipmentPhysicsHandler>();

    auto* controller = playerObject.AddComponent<EquipmentController>();
    controller->physController = motion;
    controller->camPhys = rig.cameraMotion;
    controller->_player = rig.player;
    controller->m_ItemUseTransform = rig.useTransform;
    controller->m_FPCamera = rig.viewModelCamera;
    controller->hookSprite = icons("Hook");
    for (auto* source : {&controller->m_AudioSource, &controller->m_PersistentAudioSource}) {
        auto* s =
            world.CreateObject("HandsAudio", &playerObject.GetTransform())->AddComponent<eng::AudioSource>();
        s->SetSpatialBlend(0.0f);
        source->Reset(s);
    }

    for (size_t i = 0; i < kItemNames.size(); ++i) {
        eng::GameObject* itemObject =
            world.CreateObject(std::string(kItemNames[i]), &motionObject->GetTransform());
        itemObject->SetLayer(layer);
        auto* item = itemObject->AddComponent<WeaponItem>();
        item->weaponName = kItemNames[i];
        item->iconWpn = icons(kItemNames[i]);
        item->eController = controller;
        item->physInfo = &data->motion;
        item->animationsInfo = &data->animations[i];
        item->rayMask = rig.meleeMask;
        item->targetFOV = rig.viewModelFov;
        item->delayEquip = 0.25f;
        eng::GameObject* pivot = world.CreateObject("PivotPoint", &itemObject->GetTransform());
        pivot->GetTransform().SetLocalPosition({0.22f, -0.25f, 0.45f});
        item->pivotPhys = &pivot->GetTransform();
        const Arms arms = BuildArms(world, *itemObject, layer);
        item->animatorArms = arms.root->AddComponent<eng::Animator>();
        if (i == 0) {
            item->wpnType = WeaponType::Unarmed;
            item->equipmentInfo = &data->hands;
            item->damageAmount = 4.0f;
            item->hitDistance = 1.6f;
        } else {
            const ToolLook& look = kToolLooks[i - 1];
            const bool spear = i == 5;
            item->wpnType = i == 1   ? WeaponType::Hook
                            : i == 2 ? WeaponType::Hammer
                            : spear  ? WeaponType::Throwable
                                     : WeaponType::Melee;
            item->equipmentInfo = spear ? static_cast<const EquipmentItemInfo*>(&data->spear) : &data->tools[i - 1];
            item->damageAmount = spear ? 20.0f : i == 3 ? 15.0f : 12.0f;
            // A throw reaches a shark circling the raft.
            item->hitDistance = spear ? 12.0f : 2.2f;
            item->castRadius = spear ? 0.3f : item->castRadius;
            eng::GameObject* grip = world.CreateObject("Grip", arms.handR);
            grip->GetTransform().SetLocalRotation(eng::EulerToQuat(look.gripEuler));
            eng::GameObject* tool = world.CreateObject("Tool", &grip->GetTransform());
            tool->GetTransform().SetLocalScale(glm::vec3(look.scale));
            eng::ProceduralArt::AddRenderer(*tool, look.mesh);
            grip->SetLayer(layer);
            tool->SetLayer(layer);
            item->animatorWeapon = tool->AddComponent<eng::Animator>();
        }
        controller->weapons.push_back(item);
        itemObject->SetActive(false);
    }
    return controller;
}

Vornholt::PlayerAudio* AddPlayerAudio(eng::World& world, Vornholt::Player& player, eng::LayerMask ground) {
    eng::GameObject& root = player.GetGameObject();
    auto* audio = root.AddComponent<Vornholt::PlayerAudio>();
    auto* source = world.CreateObject("StepsAudio", &root.GetTransform())->AddComponent<eng::AudioSource>();
    source->SetSpatialBlend(0.0f);
    audio->m_AudioSource = source;
    auto& steps = audio->m_PlayerFootsteps;
    steps.GroundMask = ground;
    steps.Ground =
        Sound({SynthSound::FootstepWood, SynthSound::FootstepPlastic}, {0.45f, 0.6f}, {0.9f, 1.1f});
    steps.Water = Sound({SynthSound::SwimStroke, SynthSound::FootstepWater}, {0.4f, 0.55f}, {0.9f, 1.1f});
    audio->m_PlayerMovementAudio.JumpAudio = Sound({SynthSound::Jump}, {0.5f, 0.6f});
    return audio;
}

const Vornholt::CameraPhysicsPreset& PlayerCameraMotion() {
    static const Vornholt::CameraPhysicsPreset preset = [] {
        Vornholt::CameraPhysicsPreset p;
        p.Sway.MaxLookInput = 12.0f;
        p.Sway.LookRotationSway = {0.0f, 0.0f, 0.25f};
        p.Sway.StrafeRotationSway = {0.0f, 0.0f, 0.6f};
        p.Sway.FallSway = {0.6f, 0.0f, 0.0f};
        p.Jump = {true, Vornholt::SpringForce({0.0f, -1.2f, 0.0f}, 4),
                  Vornholt::SpringForce({6.0f, 0.0f, 0.0f}, 4)};
        p.FallImpact.FallImpactRange = {3.0f, 9.0f};
        p.FallImpact.PosForce = Vornholt::SpringForce({0.0f, -0.06f, 0.0f}, 3);
        p.FallImpact.RotForce = Vornholt::SpringForce({5.0f, 0.0f, 1.0f}, 4);
        p.CameraShakes.ShakeSpringSettings = {{glm::vec3(0.15f), glm::vec3(0.3f)},
                                              {glm::vec3(0.15f), glm::vec3(0.3f)}};
        p.CameraShakes.ExplosionShake.PositionAmplitude = {0.02f, 0.02f, 0.01f};
        p.CameraShakes.ExplosionShake.RotationAmplitude = {1.5f, 1.0f, 1.0f};
        p.CameraShakes.ExplosionShake.Decay = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
        p.IdleState.SpringSettings = {{glm::vec3(0.1f), glm::vec3(0.3f)}, {glm::vec3(0.1f), glm::vec3(0.3f)}};
        p.WalkState = p.IdleState;
        p.WalkState.Bob = {true, 1.0f, {4.0f, 7.0f, 0.0f}, {12.0f, 6.0f, 5.0f}};
        p.WalkState.StepForce = {true, Vornholt::SpringForce({0.0f, -8.0f, 0.0f}, 3),
                                 Vornholt::SpringForce({20.0f, 0.0f, 0.0f}, 3)};
        p.AimState.Bob = {true, 1.5f, {0.0f, 1.5f, 0.0f}, {6.0f, 3.0f, 0.0f}};
        return p;
    }();
    return preset;
}

}  // namespace Tarnwick
