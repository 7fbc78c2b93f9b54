/*
 * Builds the player's hands and held items as a tree of objects and wires them to one equipment
 * controller. BuildHandItems resolves every item's clips into a component on the player, then
 * makes a motion node under the view model root, the controller, and one inactive item per config
 * entry under that node. Each item gets its own arms and, unless it is unarmed, a tool hung on the
 * right hand. Items keep plain pointers into the config and the resolved clips, so neither may
 * move or die while the items live. AddPlayerAudio stands apart and needs only the player.
 */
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
#include "game/equipment/hand_items_config.h"
#include "game/equipment/player_audio.h"
#include "game/equipment/weapon_item.h"
#include "game/framework/player.h"

namespace Tarnwick {

namespace {

using namespace Vornholt::Equipment;

// The clips each item plays, resolved once from the library; lives as long as
// the scene.
class HandItemsData : public eng::Component {
public:
    // One entry per config item, at the same index. The vector gets its full size before any item
    // takes the address of an entry; growing it later could move the entries and leave the items'
    // animationsInfo dangling.
    std::vector<EquipmentAnimationInfo> animations;
};

}  // namespace

// Makes each clip in the order given and hands the finished list over to the player by move.
// Volume and pitch are {low, high} pairs, such as {0.45, 0.6}.
Vornholt::SoundPlayer Sound(std::initializer_list<SynthSound> clips, glm::vec2 volume,
                            glm::vec2 pitch) {
    std::vector<eng::AudioClipPtr> made;
    for (SynthSound s : clips) made.push_back(SoundSynth::Make(s));
    return Vornholt::SoundPlayer(std::move(made), volume, pitch);
}

// Stores the numbers as given, without converting units: a push of 2 hundredths stays 2 and does
// not become 0.02. The jitter is the same for every kick, so callers who want another must set it
// on the result.
Vornholt::RecoilForce Kick(glm::vec3 rotation, glm::vec3 positionHundredths, int distribution) {
    Vornholt::RecoilForce f;
    f.m_RotForce = rotation;
    f.m_PosForce = positionHundredths;
    f.Distribution = distribution;
    f.JitterForce = {0.2f, 0.3f, 0.2f};
    return f;
}

// Assigns whole lists rather than appending to them, so an item that wants its own sound or camera
// force must set it after this call, or it is overwritten.
void CommonToggle(EquipmentItemInfo& info) {
    info.Equipping.Duration = 0.35f;
    info.Equipping.Audio = {{0.05f, Sound({SynthSound::ToolSwing}, {0.25f, 0.35f}, {1.2f, 1.35f})}};
    info.Equipping.CameraForces = {{0.05f, Vornholt::SpringForce({1.2f, -0.4f, 0.0f}, 3)}};
    info.Unequipping.Duration = 0.25f;
    info.Unequipping.AnimationSpeed = 1.2f;
}

// Arms from the shoulders: the animated "ArmR"/"ArmL" rest at zero under a
// fixed shoulder, so clips move them by offsets.
Arms BuildArms(eng::World& world, eng::GameObject& item, int layer) {
    eng::GameObject* arms = world.CreateObject("Arms", &item.GetTransform());
    eng::Transform* handR = nullptr;
    // The right side comes first and the left is its mirror image across X, so only the right
    // elbow and wrist have to be kept in the art.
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
        // The hand is a child of the arm, whose origin is the elbow, so the wrist is given
        // relative to the elbow and then pushed 0.06 further along the forearm. A forearm 0.25
        // long puts the hand 0.31 from the elbow. Elbow and wrist must differ, since a zero-length
        // vector cannot be normalised.
        hand->GetTransform().SetLocalPosition(wrist - elbow + glm::normalize(wrist - elbow) * 0.06f);
        eng::ProceduralArt::AddRenderer(*hand, right ? "FPHandR" : "FPHandL");
        // Only the right hand is handed back, because tools hang from that one.
        if (right) handR = &hand->GetTransform();
        for (eng::GameObject* go : {shoulder, arm, hand}) go->SetLayer(layer);
    }
    arms->SetLayer(layer);
    return {arms, handR};
}

namespace {

// Clip pairs are appended, so a set must be filled once; a second call would add its pairs after
// the first ones.
void SetAnimations(AnimationOverrideClips& set, const eng::AnimationLibrary& lib, const HandItemClips& clips) {
    set.m_Controller = lib.FindController(clips.controller);
    for (const auto& [original, replacement] : clips.replace)
        set.m_Clips.emplace_back(lib.FindClip(original), lib.FindClip(replacement));
}

}  // namespace

EquipmentController* BuildHandItems(eng::World& world, const HandItemsRig& rig, const eng::AnimationLibrary& lib,
                                    const HandItemsConfig& config) {
    const int layer = rig.layer;
    // The icon callback is optional. Calling an empty std::function throws, so without one every
    // icon is an empty sprite reference.
    const auto icons = [&rig](std::string_view name) { return rig.icon ? rig.icon(name) : eng::SpriteRef{}; };
    // Tested before anything is created, so a refused call leaves the world and the player's
    // object as they were.
    if (!rig.viewModelRoot || !rig.player || config.items.empty()) return nullptr;
    eng::GameObject& playerObject = rig.player->GetGameObject();
    auto* data = playerObject.AddComponent<HandItemsData>();
    data->animations.resize(config.items.size());
    for (size_t i = 0; i < config.items.size(); ++i) {
        SetAnimations(data->animations[i].m_FPArmsClips, lib, config.items[i].arms);
        SetAnimations(data->animations[i].m_EquipmentClips, lib, config.items[i].tool);
    }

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
    // Two separate 2D sources, one for each of the controller's slots, so the sound on one does
    // not depend on what the other is playing. A spatial blend of 0 keeps the volume independent
    // of distance.
    for (auto* source : {&controller->m_AudioSource, &controller->m_PersistentAudioSource}) {
        auto* s =
            world.CreateObject("HandsAudio", &playerObject.GetTransform())->AddComponent<eng::AudioSource>();
        s->SetSpatialBlend(0.0f);
        source->Reset(s);
    }

    for (size_t i = 0; i < config.items.size(); ++i) {
        const HandItemConfig& itemConfig = config.items[i];
        eng::GameObject* itemObject = world.CreateObject(itemConfig.name, &motionObject->GetTransform());
        itemObject->SetLayer(layer);
        auto* item = itemObject->AddComponent<WeaponItem>();
        item->weaponName = itemConfig.name;
        item->wpnType = itemConfig.kind;
        item->iconWpn = icons(itemConfig.name);
        item->eController = controller;
        // Every item shares this one motion block inside the config, so changing it there changes
        // all of them. The equipment info below is also borrowed, and the config still owns it.
        item->physInfo = &config.itemMotion;
        item->animationsInfo = &data->animations[i];
        item->equipmentInfo = itemConfig.info.get();
        item->rayMask = rig.meleeMask;
        item->targetFOV = rig.viewModelFov;
        item->delayEquip = itemConfig.delayEquip;
        item->damageAmount = itemConfig.damage;
        item->hitDistance = itemConfig.reach;
        item->castRadius = itemConfig.castRadius;
        eng::GameObject* pivot = world.CreateObject("PivotPoint", &itemObject->GetTransform());
        pivot->GetTransform().SetLocalPosition({0.22f, -0.25f, 0.45f});
        item->pivotPhys = &pivot->GetTransform();
        const Arms arms = BuildArms(world, *itemObject, layer);
        item->animatorArms = arms.root->AddComponent<eng::Animator>();
        // Bare hands get no grip and no tool, and their animatorWeapon is not set here.
        if (itemConfig.kind != WeaponType::Unarmed) {
            // The tool in the right hand, its handle along the grip's +Y.
            eng::GameObject* grip = world.CreateObject("Grip", arms.handR);
            grip->GetTransform().SetLocalRotation(eng::EulerToQuat(itemConfig.grip));
            eng::GameObject* tool = world.CreateObject("Tool", &grip->GetTransform());
            // The scale sits on the tool and not on the grip, so the grip stays a pure rotation.
            // The tool's animator is on this same scaled object.
            tool->GetTransform().SetLocalScale(glm::vec3(itemConfig.scale));
            eng::ProceduralArt::AddRenderer(*tool, itemConfig.mesh);
            grip->SetLayer(layer);
            tool->SetLayer(layer);
            item->animatorWeapon = tool->AddComponent<eng::Animator>();
        }
        // Pushed in config order, so an index into weapons is also the index of the item's config
        // entry and of its clips.
        controller->weapons.push_back(item);
        // Switched off only once it is fully wired. All items start this way, so no hands show
        // until one is activated.
        itemObject->SetActive(false);
    }
    return controller;
}

// Adds a new component and a new source on every call, so call it once per player. The source is
// 2D because the steps are the listener's own.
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

}  // namespace Tarnwick
