/*
 * Builds a fixed scene in a world and hands back pointers to the few parts a caller may want to
 * steer. The raft is a parent object, so everything standing on it is given in raft space, while
 * debris, shark, hook and rope are placed straight in the world. Two cameras share the picture:
 * the world camera skips one layer, and a second camera parented to it draws that layer alone.
 * Meshes are asked for by name, so the art must be registered before the scene is built. The
 * camera pose is kept apart from the building, so it can be switched later without a rebuild.
 */
#include "game/content/render_showcase.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ocean_surface.h"
#include "engine/render/particle_system.h"
#include "game/content/particle_presets.h"
#include "game/content/register_content.h"

namespace Tarnwick {

using namespace eng;

namespace {

// Side of one square raft tile. The raft's 4 x 3 tiles cover x -4.2 to 4.2 and z -3.15 to 3.15.
constexpr float kTile = 2.1f;
constexpr float kDeck = 0.2f;  // raft floor origin height above the sea

// The mesh name also becomes the object's name. Position and rotation are local, so with a parent
// they count from the parent's origin.
GameObject* Place(World& world, std::string_view mesh, const glm::vec3& pos, const glm::vec3& euler,
                  Transform* parent = nullptr) {
    GameObject* go = world.CreateObject(std::string(mesh), parent);
    go->GetTransform().SetLocalPosition(pos);
    go->GetTransform().SetLocalRotation(EulerToQuat(euler));
    ProceduralArt::AddRenderer(*go, mesh);
    return go;
}

// The settings are taken by value and moved into the component, so the caller's preset is not
// shared between effects.
ParticleSystem* Effect(World& world, ParticleSettings settings, const glm::vec3& pos, Transform* parent) {
    GameObject* go = world.CreateObject("Effect", parent);
    go->GetTransform().SetLocalPosition(pos);
    auto* ps = go->AddComponent<ParticleSystem>(std::move(settings));
    return ps;
}

}  // namespace

// Fills the struct as it goes. The camera and bubbles must both exist before the closing
// PlaceShowcaseCamera call can be relied on for either pose.
RenderShowcase BuildRenderShowcase(World& world) {
    RenderShowcase s;

    GameObject* sun = world.CreateObject("Sun");
    auto* light = sun->AddComponent<Light>();
    light->SetType(LightType::Directional);
    light->SetColor({1.0f, 0.95f, 0.85f, 1.0f});
    light->SetIntensity(0.9f);
    // Positive pitch points downward in this convention, so 42 degrees sends the light down onto
    // the sea at a slant.
    sun->GetTransform().SetRotation(EulerToQuat({42.0f, -35.0f, 0.0f}));

    GameObject* sea = world.CreateObject("Ocean");
    sea->SetLayer(RenderShowcase::kWaterLayer);
    sea->AddComponent<OceanSurface>();

    // A 4 x 3 raft: logs under the middle, planks round them.
    s.raft = world.CreateObject("Raft");
    Transform* raft = &s.raft->GetTransform();
    // Children sit at local y 0.1 or so, which puts them at 0.3 in the world once the raft's 0.2
    // is added.
    raft->SetPosition({0.0f, kDeck, 0.0f});
    // The half-tile shift centres four columns on zero: x = -2 gives -1.5 * 2.1 = -3.15 and x = 1
    // gives 3.15.
    for (int x = -2; x <= 1; ++x)
        for (int z = -1; z <= 1; ++z) {
            // True for two of the twelve tiles, the middle pair of the centre row.
            bool core = (x == -1 || x == 0) && z == 0;
            Place(world, core ? "Foundation" : "FloorPlank",
                  {(static_cast<float>(x) + 0.5f) * kTile, 0.0f, static_cast<float>(z) * kTile}, {0, 0, 0},
                  raft);
        }
    // Walls and a door along the right edge, a pillar, a fishnet off the front.
    const float right = 2.0f * kTile;
    // The edge pieces sit at z -2.1, 0 and 2.1, one for each row of tiles.
    Place(world, "Wall", {right, 0.1f, -kTile}, {0, 180, 0}, raft);
    Place(world, "DoorFrame", {right, 0.1f, 0.0f}, {0, 180, 0}, raft);
    // Turned 70 degrees away from the frame's 180, and shifted along the edge from the frame's
    // centre.
    Place(world, "Door", {right, 0.1f, -0.49f}, {0, 110, 0}, raft);
    Place(world, "Wall", {right, 0.1f, kTile}, {0, 180, 0}, raft);
    // Pulled in 0.12 on both axes from the deck corner at (4.2, 3.15).
    Place(world, "Pillar", {right - 0.12f, 0.1f, 1.5f * kTile - 0.12f}, {0, 0, 0}, raft);
    // Centred half a tile beyond the front edge: 4.2 against 3.15.
    Place(world, "Fishnet", {-0.5f * kTile, 0.0f, 2.0f * kTile}, {0, 0, 0}, raft);
    // Hangs 0.05 outside the left edge, with its origin 1.4 below sea level once the raft height
    // is added.
    Place(world, "Ladder", {-2.0f * kTile - 0.05f, -1.6f, 0.0f}, {0, 0, 0}, raft);

    // Stations and furniture on the deck.
    Place(world, "Workbench", {2.6f, 0.1f, 2.3f}, {0, 180, 0}, raft);
    Place(world, "Furnace", {3.3f, 0.1f, -0.9f}, {0, -90, 0}, raft);
    // Kept in a variable because the flames, smoke and light are parented to it and move with it.
    GameObject* fire = Place(world, "Campfire", {0.4f, 0.1f, 0.6f}, {0, 15, 0}, raft);
    Effect(world, ParticlePresets::Flames(), {0.0f, 0.12f, 0.0f}, &fire->GetTransform());
    Effect(world, ParticlePresets::Smoke(), {0.0f, 0.6f, 0.0f}, &fire->GetTransform());
    // The light has its own object so that it can hang 0.5 above the base of the fire.
    GameObject* fireLight = world.CreateObject("FireLight", &fire->GetTransform());
    fireLight->GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    auto* pl = fireLight->AddComponent<Light>();
    pl->SetType(LightType::Point);
    pl->SetColor({1.0f, 0.6f, 0.25f, 1.0f});
    pl->SetIntensity(1.6f);
    pl->SetRange(4.5f);
    Place(world, "Cauldron", {-1.2f, 0.1f, 2.2f}, {0, 30, 0}, raft);
    Place(world, "StorageChest", {3.5f, 0.1f, -2.6f}, {0, -90, 0}, raft);
    Place(world, "GardenBed", {-3.3f, 0.1f, 1.2f}, {0, 90, 0}, raft);
    Place(world, "Bed", {1.8f, 0.1f, -2.3f}, {0, 90, 0}, raft);
    Place(world, "Table", {-1.6f, 0.1f, -0.4f}, {0, 10, 0}, raft);
    Place(world, "Chair", {-1.5f, 0.1f, 0.5f}, {0, 170, 0}, raft);
    Place(world, "ItemBag", {0.9f, 0.28f, -0.8f}, {0, 40, 0}, raft);

    // Debris drifting past.
    struct Drift {
        const char* mesh;
        // World position, since the debris gets no parent; heights stay close to the sea level of
        // 0.
        glm::vec3 pos;
        float yaw;
    };
    const Drift drift[] = {
        {"Barrel", {5.5f, 0.05f, 9.0f}, 30.0f},        {"Crate", {-3.0f, 0.1f, 12.5f}, 20.0f},
        {"DebrisPlank", {3.0f, 0.02f, 7.5f}, 60.0f},   {"DebrisPlank", {-2.5f, 0.02f, 8.2f}, -20.0f},
        {"PlasticBottle", {1.2f, 0.03f, 6.8f}, 80.0f}, {"Leaves", {4.5f, 0.03f, 6.2f}, 10.0f},
        {"SupplyChest", {9.0f, 0.1f, 14.0f}, -30.0f},  {"Barrel", {-8.0f, 0.05f, 16.0f}, -60.0f},
        {"Leaves", {-5.0f, 0.03f, 7.5f}, 140.0f},      {"Boat", {8.5f, 0.1f, 4.0f}, -20.0f},
    };
    // Without a parent these pieces stay put when the raft is moved.
    for (const Drift& d : drift) Place(world, d.mesh, d.pos, {0.0f, d.yaw, 0.0f});

    // Below the surface, nose tipped slightly down and turned so that it swims roughly along +X,
    // side-on to the front of the raft.
    s.shark = Place(world, "Shark", {-2.0f, -1.6f, 4.5f}, {5.0f, 100.0f, 0.0f});

    // The hook lying out on the water, its rope back to the raft edge.
    GameObject* hook = Place(world, "Hook", {0.6f, 0.05f, 9.5f}, {-10.0f, 200.0f, 0.0f});
    // The rope is an object of its own and its ends are worked out once. Moving the hook or raft
    // later leaves the line where it was.
    GameObject* rope = world.CreateObject("Rope");
    auto* line = rope->AddComponent<LineRenderer>();
    line->SetSharedMaterial(ProceduralArt::TextureMaterial(kRopeTexture));
    line->SetWidth(0.035f);
    // The ends are about 11.1 apart, so a tile of 0.25 repeats the texture about 45 times instead
    // of stretching it.
    line->SetTextureTileLength(0.25f);
    line->SetPosition(0, {-1.2f, kDeck + 1.2f, -1.6f});
    line->SetPosition(1, hook->GetTransform().Position() + glm::vec3(0.0f, 0.0f, -0.2f));

    GameObject* bubbles = world.CreateObject("Bubbles");
    bubbles->GetTransform().SetPosition({0.0f, -2.5f, 4.0f});
    s.bubbles = bubbles->AddComponent<ParticleSystem>(ParticlePresets::Bubbles());

    GameObject* cam = world.CreateObject("Main Camera");
    cam->SetTag("MainCamera");
    s.camera = cam->AddComponent<Camera>();
    s.camera->SetFieldOfView(60.0f);
    s.camera->SetFarClipPlane(900.0f);
    // Clears one bit of the mask. Without this the arms would be drawn by the world camera as well
    // as by their own.
    s.camera->SetCullingMask(Camera::kEverything & ~(1u << RenderShowcase::kViewModelLayer));

    // The held view: arms and the hook, on their own layer and camera.
    GameObject* vm = world.CreateObject("ViewModelCamera", &cam->GetTransform());
    s.viewModel = vm->AddComponent<Camera>();
    s.viewModel->SetDepth(1.0f);
    // Clearing depth but not colour keeps the world picture and lets the arms cover it, so a
    // nearby wall can't cut into them.
    s.viewModel->SetClearFlags(CameraClearFlags::Depth);
    s.viewModel->SetCullingMask(1u << RenderShowcase::kViewModelLayer);
    // The tool sits about half a unit from the eye, so a close near plane keeps it from being
    // clipped.
    s.viewModel->SetNearClipPlane(0.01f);
    s.viewModel->SetFarClipPlane(10.0f);
    s.viewModel->SetFieldOfView(55.0f);
    GameObject* arms = Place(world, "Arms", {0.0f, 0.0f, 0.0f}, {0, 0, 0}, &vm->GetTransform());
    // Place leaves the layer alone, so it is set here; this camera's mask would skip the arms
    // otherwise.
    arms->SetLayer(RenderShowcase::kViewModelLayer);
    GameObject* tool =
        Place(world, "ToolHook", {0.25f, -0.29f, 0.58f}, {55.0f, -8.0f, -10.0f}, &vm->GetTransform());
    tool->SetLayer(RenderShowcase::kViewModelLayer);

    PlaceShowcaseCamera(s, false);
    return s;
}

// Sets world poses outright, so it can be called repeatedly. The view-model camera follows as a
// child. Going back above water leaves the bubbles where the dive put them.
void PlaceShowcaseCamera(RenderShowcase& s, bool underwater) {
    Transform& t = s.camera->GetTransform();
    if (underwater) {
        t.SetPosition({-0.5f, -4.0f, 9.0f});
        // Yaw 185 looks back along -Z toward the shark and raft, and the negative pitch tilts the
        // view up.
        t.SetRotation(EulerToQuat({-28.0f, 185.0f, 0.0f}));
        s.bubbles->GetTransform().SetPosition({-0.8f, -4.4f, 7.5f});
        // Restarted after the move, so the stream begins again from its new place in front of the
        // camera.
        s.bubbles->Restart();
    } else {
        // Near the back left corner of the deck, 1.75 above the raft's origin, looking diagonally
        // across it and slightly down.
        t.SetPosition({-3.3f, kDeck + 1.75f, -2.7f});
        t.SetRotation(EulerToQuat({20.0f, 32.0f, 0.0f}));
    }
}

}  // namespace Tarnwick
