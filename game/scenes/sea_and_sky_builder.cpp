/*
 * Creates the sun, the waving sea surface and the sea floor, and sets the colours of sky, fog and
 * water. BuildSeaAndSky returns pointers to the light and the ocean, which the world's objects
 * own. The sea floor is built by a separate call, since it needs the viewer it is to follow.
 */
#include "game/scenes/sea_and_sky_builder.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/math/rotation.h"
#include "engine/render/art/procedural_art.h"
#include "engine/render/light.h"
#include "engine/render/ocean_surface.h"
#include "engine/render/render_system.h"
#include "game/content/sea_floor_art.h"
#include "game/ocean/sea_floor.h"
#include "game/scenes/scene_layers.h"

namespace Tarnwick {

namespace {
// A calm swell: its crests stay below the eyes of a swimmer floating at the
// surface, so the view dips under only when the player dives.
eng::OceanWaves CalmSea() {
    eng::OceanWaves waves;
    // The second number of each wave is its height: 0.06, 0.032, 0.018 and 0.01 add up to 0.12,
    // the most the crests can rise when they all meet.
    waves.waves = {{
        {{0.80f, 0.60f}, 0.06f, 24.0f},
        {{-0.35f, 0.94f}, 0.032f, 11.0f},
        {{0.97f, -0.26f}, 0.018f, 6.2f},
        {{0.20f, 0.98f}, 0.01f, 3.1f},
    }};
    waves.steepness = 0.5f;
    return waves;
}

void SetLook(eng::RenderSettings& s) {
    s.skyZenith = {0.16f, 0.42f, 0.80f};
    s.skyHorizon = {0.72f, 0.85f, 0.94f};
    // Fog takes the horizon's colour, so the distant sea fades into the sky without a visible
    // edge.
    s.fogColor = s.skyHorizon;
    s.fogStart = 50.0f;
    s.fogEnd = 420.0f;
    s.ambientSky = {0.55f, 0.64f, 0.78f};
    s.ambientGround = {0.28f, 0.30f, 0.30f};
    s.waterLevel = 0.0f;
    s.underwaterColor = {0.05f, 0.34f, 0.40f};
    s.underwaterDeepColor = {0.01f, 0.09f, 0.15f};
    s.underwaterVisibility = 28.0f;
}
}  // namespace

SeaAndSky BuildSeaAndSky(eng::World& world) {
    SeaAndSky out;
    eng::GameObject* sun = world.CreateObject("Sun");
    out.sun = sun->AddComponent<eng::Light>();
    out.sun->SetType(eng::LightType::Directional);
    out.sun->SetColor({1.0f, 0.95f, 0.84f, 1.0f});
    out.sun->SetIntensity(1.05f);
    // High in the afternoon sky, behind the player's right shoulder at the start.
    sun->GetTransform().SetRotation(eng::EulerToQuat({45.0f, 30.0f, 0.0f}));

    eng::GameObject* sea = world.CreateObject("Ocean");
    sea->SetLayer(kWaterLayer);
    sea->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
    out.ocean = sea->AddComponent<eng::OceanSurface>();
    out.ocean->Waves() = CalmSea();

    // A world without a render system skips the look but still gets its sun and sea.
    if (eng::RenderSystem* render = eng::RenderSystem::Of(world)) SetLook(render->Settings());
    return out;
}

void BuildSeaFloor(eng::World& world, float depth, eng::Transform& viewer) {
    eng::GameObject* go = world.CreateObject("SeaFloor");
    go->GetTransform().SetPosition({0.0f, -depth, 0.0f});
    eng::ProceduralArt::AddRenderer(*go, "SeaFloor");
    SeaFloor* floor = go->AddComponent<SeaFloor>();
    floor->viewer = &viewer;
    floor->period = art::kSeaFloorPeriod;
    // Must match the y position set above.
    floor->height = -depth;
}

}  // namespace Tarnwick
