// The bow's arrows and the hit effects at their busiest: 100 arrows always
// in flight over the sea towards a row of wooden walls, each with its
// look-ahead ray every physics step (the sea plane and the colliders); one
// that sticks or lands goes back to its pool and is launched again at once.
// Beside them 50 wood hit effects (sound and chips) keep playing, one
// restarted each frame. The pools are warm before timing starts; reports the
// cost and the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/allocation_counter.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/particle_system.h"
#include "game/content/register_content.h"
#include "game/core/config/surfaces_config.h"
#include "game/equipment/object_pool.h"
#include "game/equipment/shafted_projectile.h"
#include "game/equipment/surface_manager.h"
#include "game/ocean/ocean_layers.h"
#include "game/scenes/ranged_items_builder.h"
#include "game/scenes/scene_layers.h"

namespace {

using namespace Tarnwick;
namespace Pool = Vornholt::Pooling;
namespace Surf = Vornholt::Surfaces;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kArrows = 100;
constexpr int kEffects = 50;
constexpr float kWallDistance = 30.0f;

struct ArrowScene {
    std::shared_ptr<const SurfacesConfig> surfaces;
    eng::World world;
    Pool::PoolingManager* pooling = nullptr;
    Surf::SurfaceManager* surfaceManager = nullptr;
    eng::GameObject* sea = nullptr;
    std::vector<Vornholt::ShaftedProjectile*> arrows;
    std::vector<Surf::SurfaceEffect*> effects;
    int launched = 0, nextEffect = 0;

    ArrowScene() {
        RegisterContent();
        surfaces = LoadSurfacesConfig().config;
        RegisterRangedTemplates();
        world.AddSystem<eng::PhysicsWorld>();
        eng::GameObject* fx = world.CreateObject(Pool::PoolingManager::kObjectName);
        pooling = fx->AddComponent<Pool::PoolingManager>();
        surfaceManager = fx->AddComponent<Surf::SurfaceManager>();
        surfaceManager->Init(*surfaces, *pooling);
        sea = world.CreateObject("Ocean");
        sea->SetTag("Water");
        // A row of wooden walls across the arrows' way, 30 m out.
        for (int i = 0; i < 20; ++i) {
            eng::GameObject* wall = world.CreateObject("Wall");
            wall->SetLayer(kBuildingLayer);
            wall->SetTag("Wood");
            wall->GetTransform().SetPosition({static_cast<float>(i - 10) * 2.0f, 1.5f, kWallDistance});
            wall->AddComponent<eng::BoxCollider>(glm::vec3(2.0f, 3.0f, 0.1f));
        }
        // Room for every arrow at once: the template's own pool stops at 30.
        const eng::TemplateBuilder* arrow = eng::TemplateRegistry::Find(RangedTemplates::kArrow);
        pooling->CreatePool(*arrow, kArrows, kArrows, false, RangedTemplates::kArrow,
                            std::numeric_limits<float>::infinity());
        const Surf::SurfaceInfo* wood = surfaceManager->GetSurfaceByTag("Wood");
        pooling->CreatePool(
            [wood](eng::World& w, eng::Transform* parent) {
                eng::GameObject* go = w.CreateObject("BenchHit", parent);
                go->AddComponent<Surf::SurfaceEffect>()->Init(wood->BulletHitEffect.AudioEffect,
                                                              wood->BulletHitEffect.VisualEffect);
                return go;
            },
            kEffects, kEffects, false, "BenchHits", std::numeric_limits<float>::infinity());
        world.Tick(kFrame);
        for (int i = 0; i < kEffects; ++i) {
            Pool::PoolableObject* o =
                pooling->GetObject("BenchHits", {static_cast<float>(i % 10), 0.5f, static_cast<float>(i / 10)},
                                   glm::quat(1, 0, 0, 0));
            effects.push_back(o->GetComponent<Surf::SurfaceEffect>());
            effects.back()->Play(1.0f);
        }
        arrows.resize(kArrows, nullptr);
        for (auto*& a : arrows) a = Launch();
    }

    // From one of 100 places along the deck, level or a little up: the higher ones drop into the sea short of
    // the walls or clear them, the rest stick into them.
    Vornholt::ShaftedProjectile* Launch() {
        const int k = launched++;
        const glm::vec3 at{static_cast<float>(k % 20 - 10), 1.6f, static_cast<float>(k % 5) * 0.5f};
        const glm::vec3 velocity{0.0f, static_cast<float>(k % 7) * 1.5f, 40.0f};
        Pool::PoolableObject* o = pooling->GetObjectFromTemplate(RangedTemplates::kArrow, at, glm::quat(1, 0, 0, 0));
        auto* arrow = o ? o->GetComponent<Vornholt::ShaftedProjectile>() : nullptr;
        if (!arrow) return nullptr;
        arrow->m_Pooling = pooling;
        arrow->m_Surfaces = surfaceManager;
        arrow->m_Sea = sea;
        arrow->Launch(velocity);
        return arrow;
    }

    void Frame() {
        world.Tick(kFrame);
        for (auto*& a : arrows)
            if (!a || a->Done()) {
                if (a) pooling->ReleaseObject(a->GetGameObject().GetComponent<Pool::PoolableObject>());
                a = Launch();
            }
        effects[static_cast<size_t>(nextEffect++ % kEffects)]->Play(1.0f);
    }

    int Flying() const {
        int n = 0;
        for (const auto* a : arrows) n += a && a->Launched() && !a->Done();
        return n;
    }
    int EffectsPlaying() const {
        int n = 0;
        for (const auto* e : effects)
            for (const eng::ParticleSystem* p : e->Particles()) n += p->ParticleCount() > 0;
        return n;
    }
};

void BM_HundredArrowsAndFiftyEffects(benchmark::State& state) {
    ArrowScene scene;
    for (int i = 0; i < 600; ++i) scene.Frame();  // ten seconds: every arrow launched many times, pools at size
    uint64_t allocations = 0;
    int64_t frames = 0, flying = 0, playing = 0;
    const int launchedBefore = scene.launched;
    for (auto _ : state) {
        bench::AllocationScope scope;
        scene.Frame();
        allocations += scope.Count();
        state.PauseTiming();
        flying += scene.Flying();
        playing += scene.EffectsPlaying();
        state.ResumeTiming();
        ++frames;
    }
    const double n = static_cast<double>(frames);
    state.counters["arrows_flying"] = static_cast<double>(flying) / n;
    state.counters["effects_with_particles"] = static_cast<double>(playing) / n;
    state.counters["launches_per_frame"] = static_cast<double>(scene.launched - launchedBefore) / n;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / n;
}
BENCHMARK(BM_HundredArrowsAndFiftyEffects)->Unit(benchmark::kMicrosecond)->Iterations(3600);

}  // namespace

BENCHMARK_MAIN();
