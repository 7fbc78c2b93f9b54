/*
 * Builds the pistol and the bow as inactive items in the player's hands, with the pools and
 * surface effects their shots draw on. The tuning is filled into one RangedItemsData component on
 * the player, and the weapon components keep raw pointers into it. Loose objects such as arrows,
 * tracers and casings come from functions registered as templates, which the settings refer to by
 * name. BuildRangedItems fixes the order: templates, pools, settings, clips, the two weapons, then
 * the link to the sea. The player must exist beforehand, and so must the "Ocean" object if shots
 * are to meet the water.
 */
#include "game/scenes/ranged_items_builder.h"

#include <string>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/object_template.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "game/content/ranged_art.h"
#include "game/core/config/surfaces_config.h"
#include "game/equipment/equipment_controller.h"
#include "game/equipment/equipment_physics_handler.h"
#include "game/equipment/light_effect.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/shafted_projectile.h"
#include "game/equipment/surface_manager.h"
#include "game/equipment/weapon_corrector.h"
#include "game/equipment/weapon_item.h"
#include "game/equipment/weapon_recoil.h"
#include "game/equipment/weapon_vfx.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/pickup_layer.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/hand_items_builder.h"
#include "game/scenes/hand_items_parts.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {

namespace {

using namespace Vornholt::Equipment;
namespace T = RangedTemplates;

// A tracer streak flies on from the muzzle until it has covered the way to the hit.
// Owns the settings the ranged items point at, for as long as the scene lives.
class RangedItemsData : public eng::Component {
public:
    // The items, recoil and effect components store the addresses of these fields, so this
    // component has to outlive both weapons and its fields must not be moved elsewhere after the
    // build.
    GunInfo pistol;
    LauncherInfo bow;
    ProjectileWeaponRecoilInfo pistolRecoil, bowRecoil;
    ProjectileWeaponVFXInfo pistolFx;
    EquipmentAnimationInfo pistolAnimations, bowAnimations;
};

// What a round or an arrow meets: the sea is no collider and is met as a plane.
constexpr eng::LayerMask kShotLayers = eng::LayerBit(kDefaultLayer) | eng::LayerBit(kBuildingLayer) |
                                       eng::LayerBit(kSharkLayer) | eng::LayerBit(kDebrisLayer);

// Unlit, so the streak or flash keeps its full brightness whatever the scene's light. A null
// renderer is passed over, which lets callers hand in the result of GetComponent unchecked.
void Glow(eng::MeshRenderer* r, eng::BlendMode blend) {
    if (!r) return;
    auto m = r->Material();
    m->SetShader(eng::ShaderKind::Unlit);
    m->SetBlend(blend);
}

// An empty mesh name gives a bare node without a renderer. The muzzle, the ejection port, the
// round slots and the rigs use that form as mere points to attach to or spawn from.
eng::GameObject* Part(eng::World& world, const char* name, eng::Transform* parent, std::string_view mesh, int layer) {
    eng::GameObject* go = world.CreateObject(name, parent);
    go->SetLayer(layer);
    if (!mesh.empty()) eng::ProceduralArt::AddRenderer(*go, mesh);
    return go;
}

// Builds the arrow that flies, sticks and can be picked up again as one "Arrow" item. It is a
// separate object from the nocked arrow that BuildBow shows in the hands.
eng::GameObject* MakeArrow(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = world.CreateObject(T::kArrow, parent);
    go->SetLayer(kPickupLayer);
    // The object's origin is the arrow's tip: the mesh sits behind it.
    eng::GameObject* look = Part(world, "ArrowModel", &go->GetTransform(), "Arrow", kPickupLayer);
    look->GetTransform().SetLocalPosition({0.0f, 0.0f, -0.36f});
    // The box is 0.7 long and centred 0.36 behind the origin, so it spans z from -0.71 to -0.01
    // and ends just short of the tip. Move it together with the mesh offset above.
    auto* collider = go->AddComponent<eng::BoxCollider>(glm::vec3(0.08f, 0.08f, 0.7f), glm::vec3(0.0f, 0.0f, -0.36f));
    auto* pickup = go->AddComponent<ItemPickup>("Arrow", 1);
    auto* source = go->AddComponent<eng::AudioSource>();
    source->SetSpatialBlend(1.0f);
    // The projectile works through the collider, pickup and audio source on its own object, so
    // those are added first and their pointers handed over here.
    auto* arrow = go->AddComponent<Vornholt::ShaftedProjectile>();
    arrow->m_Mask = kShotLayers;
    arrow->m_PenetrationOffset = 0.12f;
    arrow->m_Collider = collider;
    arrow->m_Pickup = pickup;
    arrow->m_AudioSource = source;
    arrow->m_TwangSettings.Audio = Sound({SynthSound::ArrowThunk}, {0.7f, 0.9f});
    return go;
}

// The root carries no mesh; the star hangs below it as a child, so the glow goes on the child's
// renderer. Both are on the view model layer, which is drawn over the world together with the gun.
eng::GameObject* MakeMuzzleFlash(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = Part(world, T::kMuzzleFlash, parent, "", kViewModelLayer);
    eng::GameObject* star = Part(world, "Star", &go->GetTransform(), "MuzzleFlash", kViewModelLayer);
    Glow(star->GetComponent<eng::MeshRenderer>(), eng::BlendMode::Additive);
    return go;
}

// Unlike the muzzle flash, the streak is on the default layer, because it crosses the world and
// has to be hidden by things standing in front of it.
eng::GameObject* MakeTracer(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = Part(world, T::kTracer, parent, "Tracer", kDefaultLayer);
    Glow(go->GetComponent<eng::MeshRenderer>(), eng::BlendMode::Additive);
    go->AddComponent<TracerFlight>();
    return go;
}

// Shared by the casing and the magazine: a mesh with a box and a rigidbody, so physics carries it
// once it is thrown out. It lies on the default layer, as it leaves the view model and falls into
// the world.
eng::GameObject* MakeBody(eng::World& world, const char* name, eng::Transform* parent, std::string_view mesh,
                          glm::vec3 box, float mass) {
    eng::GameObject* go = Part(world, name, parent, mesh, kDefaultLayer);
    go->AddComponent<eng::BoxCollider>(box);
    auto* body = go->AddComponent<eng::Rigidbody>();
    body->SetMass(mass);
    return go;
}

eng::GameObject* MakeRound(eng::World& world, eng::Transform* parent) {
    eng::GameObject* go = Part(world, T::kRound, parent, "Round", kViewModelLayer);
    auto* c = go->AddComponent<CartridgeObject>();
    // The component is given the renderer, not the whole object, as the thing to switch, so a
    // spent round can vanish from the window while its object stays in its slot.
    c->m_ObjectToDisable = go->GetComponent<eng::MeshRenderer>();
    return go;
}

// Taking out, putting away and aiming, alike for every ranged weapon but for
// the ammunition, how soon the aim counts and its sound.
void CommonRanged(ProjectileWeaponInfo& w, const char* ammo, float aimThreshold,
                  Vornholt::SoundPlayer aimSound) {
    // Runs first, so the ammunition and aim values set below stand whatever the shared setup
    // wrote.
    CommonToggle(w);
    w.AmmoItem = ammo;
    w.Aiming.Enabled = true;
    w.Aiming.AimThreshold = aimThreshold;
    w.Aiming.AimMovementSpeedMod = 0.6f;
    w.Aiming.AimSounds = std::move(aimSound);
}

// Fills three blocks of the pistol's settings: handling, recoil and effects. Nothing is built
// here; BuildPistol later hands out pointers to these same blocks.
void FillPistol(RangedItemsData& d) {
    GunInfo& g = d.pistol;
    CommonRanged(g, "Bullet", 0.2f, Sound({SynthSound::AimRaise}, {0.4f, 0.5f}));
    g.General.MovementSpeedMod = 0.95f;
    g.General.CanStopReloading = false;
    // The same constant sets how many round slots BuildPistol creates in the window, so magazine
    // and display cannot drift apart.
    g.Shooting.MagazineSize = art::kPistolRoundSlots;
    g.Shooting.FireDuration = 0.3f;
    g.Shooting.HasDryFireAnim = true;
    g.Shooting.ShootAudio = Sound({SynthSound::GunShot}, {0.85f, 1.0f}, {0.92f, 1.06f});
    g.Shooting.DryShootAudio = Sound({SynthSound::DryFire}, {0.6f, 0.7f});
    g.Shooting.CasingDropAudio = {{0.45f, Sound({SynthSound::CasingDrop}, {0.3f, 0.45f})}};
    g.Shooting.HandlingCamForces = {{0.0f, Vornholt::SpringForce({-1.0f, 0.0f, 0.0f}, 2)}};
    g.Reloading.EmptyReloadDuration = 1.6f;
    // The leading numbers are moments within the reload. These, 0.25 and 0.9, and the camera
    // forces at 0.3 and 1.2 all fall inside the duration of 1.6; shift them too if that is
    // shortened.
    g.Reloading.EmptyReloadSounds = {{0.25f, Sound({SynthSound::MagazineOut}, {0.6f, 0.7f})},
                                     {0.9f, Sound({SynthSound::MagazineIn}, {0.6f, 0.7f})}};
    g.Reloading.EmptyReloadLoopCamForces = {{0.3f, Vornholt::SpringForce({1.0f, 0.0f, 0.5f}, 4)},
                                            {1.2f, Vornholt::SpringForce({-1.5f, 0.0f, 0.0f}, 3)}};
    g.Projectile.RaySpread = 0.6f;
    g.Projectile.RayImpact.m_MaxDistance = 150.0f;

    ProjectileWeaponRecoilInfo& r = d.pistolRecoil;
    r.ViewModelRecoil.SpringData = {{glm::vec3(0.12f), glm::vec3(0.4f)}, {glm::vec3(0.1f), glm::vec3(0.35f)}};
    // Firing from the hip kicks harder than aimed fire: the first component is -60 here against
    // -35 below, and the backward push -15 against -10.
    r.ViewModelRecoil.ShootForce = Kick({-60.0f, 8.0f, 12.0f}, {0.0f, 1.5f, -15.0f}, 1);
    r.ViewModelRecoil.AimShootForce = Kick({-35.0f, 4.0f, 4.0f}, {0.0f, 1.0f, -10.0f}, 1);
    r.ViewModelRecoil.DryFireForce = Kick({-2.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -0.3f}, 1);
    r.CameraRecoil.AimMultiplier = 0.6f;
    r.CameraRecoil.SpringData = {{glm::vec3(0.1f), glm::vec3(0.35f)}, {glm::vec3(0.1f), glm::vec3(0.35f)}};
    r.CameraRecoil.ShootForce = Kick({-2.5f, 0.6f, 0.4f}, {0.0f, 0.0f, -0.3f}, 2);
    r.CameraRecoil.ShootShake.PositionAmplitude = {0.004f, 0.004f, 0.002f};
    r.CameraRecoil.ShootShake.RotationAmplitude = {0.5f, 0.3f, 0.3f};
    // A straight fall from 1 to 0, so the shake is strongest at the shot and has died away at its
    // end.
    r.CameraRecoil.ShootShake.Decay = eng::AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    r.CameraRecoil.ShootShake.Duration = 0.2f;

    ProjectileWeaponVFXInfo& fx = d.pistolFx;
    // Effects are named, not pointed to. A name used here needs a matching entry in
    // RegisterRangedTemplates, or there is nothing to spawn from it.
    fx.ParticleEffects.MuzzleFlashTemplate = T::kMuzzleFlash;
    fx.ParticleEffects.MuzzleFlashRandomScale = {0.6f, 0.9f};
    fx.ParticleEffects.MuzzleFlashRandomRot = {0.0f, 0.0f, 180.0f};
    fx.ParticleEffects.TracerTemplate = T::kTracer;
    fx.ParticleEffects.TracerOffset = {0.0f, 0.0f, 0.05f};
    fx.CasingEjection.CasingTemplate = T::kCasing;
    fx.CasingEjection.SpawnDelay = 0.03f;
    fx.CasingEjection.SpawnVelocity = {2.0f, 1.6f, -0.3f};
    fx.CasingEjection.Spin = 15.0f;
    fx.MagazineEjection.MagazineTemplate = T::kMagazine;
    // Slightly after the magazine-out sound at 0.25, so the falling magazine appears once it has
    // been heard to come loose.
    fx.MagazineEjection.SpawnDelay = 0.3f;
    fx.MagazineEjection.MagazineVelocity = {0.0f, -1.5f, 0.3f};
    fx.MagazineEjection.MagazineAngularVelocity = {3.0f, 0.0f, 1.0f};
}

// The bow differs from the pistol in launching a projectile object instead of casting a ray, and
// in having no effects block: no flash, tracer or casing.
void FillBow(RangedItemsData& d) {
    LauncherInfo& b = d.bow;
    CommonRanged(b, "Arrow", 0.25f, Sound({SynthSound::BowDraw}, {0.5f, 0.6f}));
    // One arrow at a time, so each shot empties the bow and the next needs a reload.
    b.Shooting.MagazineSize = 1;
    b.Shooting.FireDuration = 0.6f;
    b.Shooting.ShootAudio = Sound({SynthSound::BowTwang}, {0.8f, 0.95f});
    b.Shooting.HandlingAudio = {{0.02f, Sound({SynthSound::ArrowWhoosh}, {0.4f, 0.5f})}};
    b.Shooting.DryShootAudio = Sound({SynthSound::ToolSwing}, {0.2f, 0.3f}, {1.3f, 1.4f});
    b.Reloading.ReloadDuration = 1.0f;
    b.Reloading.ReloadSounds = {{0.35f, Sound({SynthSound::BowDraw}, {0.45f, 0.55f})}};
    b.Reloading.ReloadLoopCamForces = {{0.3f, Vornholt::SpringForce({0.6f, 0.0f, 0.0f}, 4)}};
    // Names the template made by MakeArrow. At a launch speed of 35 an arrow needs roughly a
    // second for a target 35 units away, where the pistol's ray arrives at once.
    b.Launching.Projectile = T::kArrow;
    b.Launching.SpawnOffset = {0.0f, -0.05f, 0.3f};
    b.Launching.LaunchSpeed = 35.0f;
    b.Launching.LaunchDelay = 0.08f;
    // Half of the reload duration of 1.0, so the arrow in the hands comes back midway through the
    // movement and not at its start.
    b.Launching.EnableFPProjectileReloadDelay = 0.5f;
    // No dry fire force, camera springs or shake are set for the bow, so these keep the defaults
    // of their types.
    ProjectileWeaponRecoilInfo& r = d.bowRecoil;
    r.ViewModelRecoil.SpringData = {{glm::vec3(0.1f), glm::vec3(0.35f)}, {glm::vec3(0.1f), glm::vec3(0.35f)}};
    r.ViewModelRecoil.ShootForce = Kick({-10.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 6.0f}, 1);
    r.ViewModelRecoil.AimShootForce = Kick({-6.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 4.0f}, 1);
    r.CameraRecoil.ShootForce = Kick({-0.8f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, 2);
}

// Picks a controller and appends pairs of original clip and replacement. An empty list leaves the
// controller's own clips in use. The pairs are added to what is already in the set, so a second
// call on the same set would keep the earlier swaps too.
void SetAnimations(AnimationOverrideClips& set, const eng::AnimationLibrary& lib, std::string_view controller,
                   std::initializer_list<std::pair<std::string_view, std::string_view>> swaps) {
    set.m_Controller = lib.FindController(controller);
    for (const auto& [original, replacement] : swaps)
        set.m_Clips.emplace_back(lib.FindClip(original), lib.FindClip(replacement));
}

// An item under the hands' motion: its own "Rig" carries the arms, so the
// arms' clips move the whole weapon ("Arms") for aiming and reloading.
WeaponItem* MakeItem(eng::World& world, const HandItemsRig& rig, EquipmentController& hands, const char* name,
                     WeaponType type, EquipmentItemInfo& info, EquipmentAnimationInfo& animations,
                     float damage, Arms& arms) {
    // Hanging the item under the physics controller lets it follow the hands' sway; without one it
    // goes straight under the view model root.
    eng::Transform* motion = hands.physController ? &hands.physController->GetTransform() : rig.viewModelRoot;
    eng::GameObject* itemObject = Part(world, name, motion, "", rig.layer);
    auto* item = itemObject->AddComponent<WeaponItem>();
    item->weaponName = name;
    item->wpnType = type;
    item->equipmentInfo = &info;
    item->animationsInfo = &animations;
    item->damageAmount = damage;
    item->iconWpn = rig.icon ? rig.icon(name) : eng::SpriteRef{};
    item->eController = &hands;
    item->targetFOV = rig.viewModelFov;
    item->delayEquip = 0.25f;
    item->rayMask = kShotLayers;
    // The bare hands' physics settings are shared, so "Unarmed" has to be in the hands before the
    // ranged items are built. If it is absent, physInfo keeps its default.
    if (const WeaponItem* hand = hands.GetWeaponByName("Unarmed")) item->physInfo = hand->physInfo;
    eng::GameObject* pivot = Part(world, "PivotPoint", &itemObject->GetTransform(), "", rig.layer);
    pivot->GetTransform().SetLocalPosition({0.2f, -0.22f, 0.5f});
    item->pivotPhys = &pivot->GetTransform();
    eng::GameObject* rigObject = Part(world, "Rig", &itemObject->GetTransform(), "", rig.layer);
    // The arms go back to the caller through the reference, since the weapon's own meshes are then
    // attached to arms.handR.
    arms = BuildArms(world, *rigObject, rig.layer);
    item->animatorArms = rigObject->AddComponent<eng::Animator>();
    // Listed among the weapons yet switched off, so the item starts put away and shows once the
    // hands take it out.
    hands.weapons.push_back(item);
    itemObject->SetActive(false);
    return item;
}

// The recoil component sits on the weapon's mesh object, while the item keeps a pointer to it. The
// info is stored by address and must outlive both.
void AddRecoil(eng::GameObject& weapon, const ProjectileWeaponRecoilInfo& info, WeaponItem& item) {
    auto* recoil = weapon.AddComponent<ProjectileWeaponRecoil>();
    recoil->m_RecoilInfo = &info;
    item.weaponRecoil = recoil;
}

// Nests hand, grip, gun and then the gun's points, so moving the hand carries the whole weapon
// along. The points are placed in the gun's own frame, using the positions that belong to its
// mesh.
void BuildPistol(eng::World& world, const HandItemsRig& rig, EquipmentController& hands, RangedItemsData& d,
                 Vornholt::Pooling::PoolingManager& pooling) {
    Arms arms;
    WeaponItem* item = MakeItem(world, rig, hands, "Pistol", WeaponType::Projectile, d.pistol,
                                d.pistolAnimations, 25.0f, arms);
    const int layer = rig.layer;
    eng::GameObject* grip = Part(world, "Grip", arms.handR, "", layer);
    grip->GetTransform().SetLocalPosition({-0.01f, 0.0f, -0.02f});
    eng::GameObject* gun = Part(world, "Gun", &grip->GetTransform(), "Pistol", layer);
    // The scale reaches every child of the gun, so slide, muzzle, port, well and round slots stay
    // lined up with the mesh when it changes.
    gun->GetTransform().SetLocalScale(glm::vec3(1.15f));
    Part(world, "Slide", &gun->GetTransform(), "PistolSlide", layer);
    item->animatorWeapon = gun->AddComponent<eng::Animator>();
    eng::Transform& g = gun->GetTransform();
    eng::GameObject* muzzle = Part(world, "Muzzle", &g, "", layer);
    muzzle->GetTransform().SetLocalPosition(art::kPistolMuzzle);
    eng::GameObject* port = Part(world, "EjectionPort", &g, "", layer);
    port->GetTransform().SetLocalPosition(art::kPistolEjectionPort);
    eng::GameObject* well = Part(world, "MagazineWell", &g, "", layer);
    well->GetTransform().SetLocalPosition(art::kPistolMagazineWell);
    // The muzzle light: a warm point light that flashes with each shot.
    eng::GameObject* lightObject = Part(world, "MuzzleLight", &muzzle->GetTransform(), "", layer);
    auto* light = lightObject->AddComponent<eng::Light>();
    light->SetType(eng::LightType::Point);
    light->SetColor({1.0f, 0.8f, 0.45f, 1.0f});
    light->SetRange(6.0f);
    auto* flash = lightObject->AddComponent<Vornholt::LightEffect>();
    flash->m_Intensity = 2.5f;
    flash->m_Range = 6.0f;
    flash->m_FadeOutTime = 0.08f;
    flash->m_Pulse.Duration = 0.05f;

    AddRecoil(*gun, d.pistolRecoil, *item);
    auto* vfx = gun->AddComponent<ProjectileWeaponVFX>();
    vfx->m_VFXInfo = &d.pistolFx;
    vfx->m_Muzzle = &muzzle->GetTransform();
    vfx->m_CasingEjectionPoint = &port->GetTransform();
    vfx->m_MagazineEjectionPoint = &well->GetTransform();
    vfx->m_LightEffect = flash;
    vfx->m_Pooling = &pooling;
    vfx->m_CameraAnchor = rig.useTransform;
    item->weaponVFX = vfx;
    auto* corrector = gun->AddComponent<WeaponCorrector>();
    corrector->m_CartridgeCorrector.CartridgeTemplate = T::kRound;
    // Slot 0 sits at the window position itself and each further slot one step on, so slot 3 is
    // three steps away. The transforms are pushed in that same order, which ties a list index to
    // its place in the window.
    for (int i = 0; i < art::kPistolRoundSlots; ++i) {
        eng::GameObject* slot = Part(world, "RoundSlot", &g, "", layer);
        slot->GetTransform().SetLocalPosition(art::kPistolRoundWindow + art::kPistolRoundStep * static_cast<float>(i));
        corrector->m_CartridgeCorrector.CartridgeTransforms.push_back(&slot->GetTransform());
    }
    item->weaponCorrector = corrector;
}

void BuildBow(eng::World& world, const HandItemsRig& rig, EquipmentController& hands, RangedItemsData& d) {
    Arms arms;
    WeaponItem* item =
        MakeItem(world, rig, hands, "Bow", WeaponType::Bow, d.bow, d.bowAnimations, 35.0f, arms);
    const int layer = rig.layer;
    eng::GameObject* grip = Part(world, "Grip", arms.handR, "", layer);
    grip->GetTransform().SetLocalRotation(eng::EulerToQuat({0.0f, 0.0f, -20.0f}));
    eng::GameObject* bow = Part(world, "BowBody", &grip->GetTransform(), "ToolBow", layer);
    // The string and the nocked arrow shrink along with the bow: the arrow's offset of 0.22 below
    // becomes about 0.136 in the grip's frame.
    bow->GetTransform().SetLocalScale(glm::vec3(0.62f));
    // A bare node for the string's movement. The arrow is its child, so it is drawn back and let
    // go with the string.
    eng::GameObject* string = Part(world, "String", &bow->GetTransform(), "", layer);
    eng::GameObject* nocked = Part(world, "NockedArrow", &string->GetTransform(), "Arrow", layer);
    nocked->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.22f});
    // This arrow is for show in the hands; the one that flies is spawned from the kArrow template.
    item->FPProjectile = nocked;
    item->animatorWeapon = bow->AddComponent<eng::Animator>();
    AddRecoil(*bow, d.bowRecoil, *item);
}

}  // namespace

// Makers whose signature already fits are registered directly. The casing and the magazine need a
// lambda to supply the mesh, box size and mass that MakeBody asks for.
void RegisterRangedTemplates() {
    eng::TemplateRegistry::Register(T::kArrow, MakeArrow);
    eng::TemplateRegistry::Register(T::kMuzzleFlash, MakeMuzzleFlash);
    eng::TemplateRegistry::Register(T::kTracer, MakeTracer);
    eng::TemplateRegistry::Register(T::kCasing, [](eng::World& world, eng::Transform* parent) {
        return MakeBody(world, T::kCasing, parent, "Casing", {0.014f, 0.014f, 0.02f}, 0.01f);
    });
    eng::TemplateRegistry::Register(T::kMagazine, [](eng::World& world, eng::Transform* parent) {
        return MakeBody(world, T::kMagazine, parent, "Magazine", {0.04f, 0.13f, 0.05f}, 0.15f);
    });
    eng::TemplateRegistry::Register(T::kRound, MakeRound);
}

void BuildRangedItems(eng::World& world, const HandItemsRig& rig, const eng::AnimationLibrary& lib,
                      EquipmentController& hands, const SurfacesConfig* surfaces) {
    RegisterRangedTemplates();
    eng::GameObject* fx = world.CreateObject(Vornholt::Pooling::PoolingManager::kObjectName);
    auto* pooling = fx->AddComponent<Vornholt::Pooling::PoolingManager>();
    auto* surfaceManager = fx->AddComponent<Vornholt::Surfaces::SurfaceManager>();
    // Without surfaces the manager still exists and is linked below, but stays without its setup,
    // so callers need no second path.
    if (surfaces) surfaceManager->Init(*surfaces, *pooling);
    hands.pooling = pooling;
    hands.surfaces = surfaceManager;
    hands.links.spawnEffect = {surfaceManager, &Vornholt::Surfaces::SurfaceManager::SpawnHitEffect};

    // Placed on the player's object so the settings live as long as it does. rig.player is used
    // unchecked and must be set.
    auto* data = rig.player->GetGameObject().AddComponent<RangedItemsData>();
    FillPistol(*data);
    FillBow(*data);
    SetAnimations(data->pistolAnimations.m_FPArmsClips, lib, "fp_ranged_arms", {});
    SetAnimations(data->pistolAnimations.m_EquipmentClips, lib, "fp_ranged_tool", {});
    // Both weapons share the same controllers, and the bow swaps in its own clips where it
    // differs. Its dry fire maps to the idle clip, so the arms stay still when there is no arrow.
    SetAnimations(data->bowAnimations.m_FPArmsClips, lib, "fp_ranged_arms",
                  {{"ranged_reload", "bow_reload"}, {"ranged_dry_fire", "ranged_idle"}});
    SetAnimations(data->bowAnimations.m_EquipmentClips, lib, "fp_ranged_tool",
                  {{"gun_idle", "bow_idle"}, {"gun_slide", "bow_release"}});
    BuildPistol(world, rig, hands, *data, *pooling);
    BuildBow(world, rig, hands, *data);

    // The sea has no collider: the hitscan and the arrows meet it as a plane.
    eng::GameObject* sea = world.Find("Ocean");
    if (sea) sea->SetTag("Water");
    // Has to follow both builds, as it finds the new weapons through the hands' list. Null entries
    // and weapons that are not ranged are skipped; with no "Ocean" in the world, seaSurface is set
    // to null.
    for (WeaponItem* w : hands.weapons)
        if (w && w->IsRanged()) w->seaSurface = sea;
}

}  // namespace Tarnwick
