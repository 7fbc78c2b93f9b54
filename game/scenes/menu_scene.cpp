/*
 * Registers the menu scene as three build steps that run in order: the sea, then the raft with its
 * camera and buttons, then the loader. The camera is framed relative to the raft, and the menu
 * manager receives the camera's dolly zoom, so the raft must exist before the camera and the
 * camera before the interface. The loader comes last and is linked to the manager by looking it up
 * in the world, since the steps share no variables.
 */
#include "game/scenes/menu_scene.h"

#include "game/core/common/accessibility.h"

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"
#include "engine/math/animation_curve.h"
#include "engine/math/rotation.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/common/sound_bank.h"
#include "game/core/dolly_zoom.h"
#include "game/core/loader.h"
#include "game/core/menu_manager.h"
#include "game/core/raft_menu.h"
#include "game/core/scene_names.h"
#include "game/scenes/loader_builder.h"
#include "game/scenes/sea_and_sky_builder.h"
#include "game/scenes/starting_raft_builder.h"
#include "game/ui/hud_icons.h"
#include "game/ui/panel_maker.h"

namespace Tarnwick {

namespace {

using glm::vec2;
using glm::vec3;
namespace style = panel_style;

constexpr int kClickSound = 1;  // in the UI sounds
// Handed to the menu manager as the panel's end position; it is negative and larger than the
// buttons' reach from the left edge.
constexpr float kPanelAway = -1100.0f;

// Four plank floors on their barrels, with a crate aboard. Planks only: the
// log foundation beside them read as a second raft stacked on the first.
eng::Transform& BuildMenuRaft(eng::World& world) {
    eng::GameObject* raft = world.CreateObject("RaftMenu");
    raft->GetTransform().SetPosition({0.0f, kRaftHeight, 0.0f});
    for (int x = 0; x < 2; ++x)
        for (int z = 0; z < 2; ++z) {
            eng::GameObject* piece = world.CreateObject("MenuFloor", &raft->GetTransform());
            // Centres the two-by-two grid on the raft's origin: indices 0 and 1 become -0.5 and
            // +0.5 of a tile, so the floors meet edge to edge with no gap.
            piece->GetTransform().SetLocalPosition({(static_cast<float>(x) - 0.5f) * kRaftTileSize, 0.0f,
                                                    (static_cast<float>(z) - 0.5f) * kRaftTileSize});
            eng::ProceduralArt::AddRenderer(*piece, "FloorPlank");
            // Barrels are children of their floor, so one pair of offsets serves all four floors
            // and the whole raft rocks as one.
            for (float side : {-0.55f, 0.55f}) {
                eng::GameObject* barrel = world.CreateObject("MenuFloat", &piece->GetTransform());
                barrel->GetTransform().SetLocalPosition({side, -0.46f, 0.0f});
                eng::ProceduralArt::AddRenderer(*barrel, "Barrel");
            }
        }
    eng::GameObject* crate = world.CreateObject("MenuCrate", &raft->GetTransform());
    crate->GetTransform().SetLocalPosition({0.6f, 0.45f, 0.5f});
    crate->GetTransform().SetLocalRotation(eng::EulerToQuat({0.0f, 20.0f, 0.0f}));
    eng::ProceduralArt::AddRenderer(*crate, "Crate");
    RaftMenu* rock = raft->AddComponent<RaftMenu>();
    // One full swing: 0, up to 7, back through 0, down to -7 and home. The first and last keys
    // agree in value and in slope (28, which is 7 over a quarter of the time), so the curve can
    // repeat without a jump or a kink.
    rock->curve = eng::AnimationCurve({{0.0f, 0.0f, 28.0f, 28.0f},
                                       {0.25f, 7.0f},
                                       {0.5f, 0.0f, -28.0f, -28.0f},
                                       {0.75f, -7.0f},
                                       {1.0f, 0.0f, 28.0f, 28.0f}});
    return raft->GetTransform();
}

// Position and aim are both offsets from the raft, so moving the raft keeps the picture the same.
// The position must be set before the rotation, which is worked out from where the camera already
// stands.
DollyZoom& BuildMenuCamera(eng::World& world, eng::Transform& raft) {
    eng::GameObject* go = world.CreateObject("MenuCamera");
    go->SetTag("MainCamera");
    // Far enough back that the whole raft stays in view on a 16:9 screen as
    // on a 20:9 one. Aimed left of the raft, so the raft rocks on the right
    // and the buttons have open sea.
    go->GetTransform().SetPosition(raft.Position() + vec3(-3.55f, 2.47f, -8.7f));
    const vec3 aim = raft.Position() + vec3(-1.65f, 0.27f, 0.82f);
    go->GetTransform().SetRotation(eng::LookRotation(aim - go->GetTransform().Position()));
    eng::Camera* camera = go->AddComponent<eng::Camera>();
    camera->SetFieldOfView(38.0f);
    camera->SetFarClipPlane(600.0f);
    DollyZoom* dolly = go->AddComponent<DollyZoom>();
    dolly->cam = camera;
    // The dolly zoom gets the raft as its target, and the camera whose field of view was set
    // above.
    dolly->target = &raft.GetGameObject();
    dolly->dollySpeed = 2.2f;
    dolly->zoomDuration = 1.6f;
    return *dolly;
}

void BuildMenuUi(eng::World& world, DollyZoom& dolly) {
    hud_icons::DefineHudIcons();
    // The manager is added before its buttons and panel exist, so its Awake is held back until
    // this function returns and they are all set. Its loader is still missing then and arrives in
    // a later step.
    eng::World::DeferAwakeScope defer(world);
    PanelMaker make(world);
    eng::GameObject* root = world.CreateObject("MenuCanvas");
    root->AddComponent<eng::Canvas>();
    eng::Transform& ui = root->GetTransform();
    MenuManager* menu = root->AddComponent<MenuManager>();
    menu->dolly = &dolly;
    menu->privacyAddress = kPrivacyPolicyAddress;
    menu->endPanel = kPanelAway;
    eng::AudioSource* click = root->AddComponent<eng::AudioSource>();
    // The index must stay within the bank of UI sounds; reordering that bank changes what a click
    // sounds like.
    click->SetClip(SoundBank::UI()[kClickSound]);
    menu->sourceUI = click;

    // The buttons sit on the left third, over open sea; the raft rocks on the right.
    eng::RectTransform& panel =
        make.Rect(ui, "panelBtns", vec2(0.0f), vec2(0.0f), vec2(0.0f), vec2(1920.0f, 1080.0f));
    menu->panelBtns = &panel;
    eng::Transform& p = panel.GetTransform();
    make.Label(make.Rect(p, "txtTitle", vec2(0.0f, 1.0f), vec2(0.0f, 1.0f), vec2(110.0f, -120.0f),
                         vec2(900.0f, 150.0f)),
               "TARNWICK", 132.0f, eng::TextAnchor::MiddleLeft, style::kTitle);
    make.Label(make.Rect(p, "txtSubtitle", vec2(0.0f, 1.0f), vec2(0.0f, 1.0f), vec2(116.0f, -270.0f),
                         vec2(900.0f, 60.0f)),
               "Adrift on a raft. Hook, craft, build, survive.", 40.0f, eng::TextAnchor::MiddleLeft);
    const vec2 size{620.0f, 140.0f};
    menu->btnStart = &make.TextButton(p, "btnStart", "New Game", vec2(0.0f, 1.0f), vec2(420.0f, -480.0f),
                                      size, style::kButtonGood);
    // Sits 170 below the start button; with buttons 140 high that leaves a gap of 30. Keep the
    // step larger than the height if the size changes.
    menu->btnContinue =
        &make.TextButton(p, "btnContinue", "Continue", vec2(0.0f, 1.0f), vec2(420.0f, -650.0f), size);
    menu->btnPrivacy = &make.TextButton(p, "btnPrivacy", "Privacy Policy", vec2(0.0f, 0.0f),
                                        vec2(290.0f, 90.0f), vec2(380.0f, 90.0f), style::kButtonQuiet);
}

}  // namespace

// Only stores the steps under the scene's name; nothing is built until the scene is loaded.
void RegisterMenuScene() {
    eng::SceneRegistry::Register(kMenuSceneName, [](eng::SceneSteps& steps) {
        steps.Add("sea", [](eng::World& world) { BuildSeaAndSky(world); });
        steps.Add("menu", [](eng::World& world) {
            // Settings are loaded before any of the menu's interface is made.
            Accessibility::Load();
            eng::Transform& raft = BuildMenuRaft(world);
            // The inner call runs first, so the camera is complete before the interface takes its
            // dolly zoom.
            BuildMenuUi(world, BuildMenuCamera(world, raft));
        });
        steps.Add("loader", [](eng::World& world) {
            // May return a loader that outlived an earlier scene, so the link to this scene's new
            // manager has to be made each time.
            Loader& loader = EnsureLoader(world);
            if (MenuManager* menu = world.FindObjectOfType<MenuManager>(true)) menu->loader = &loader;
        });
    });
}

}  // namespace Tarnwick
