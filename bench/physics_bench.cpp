// Physics on a game-sized scene: a raft of 2,000 static box pieces, 100
// bodies floating around it and a walking character controller. Measures
// one physics step, each query kind, and heap allocations per step; and a
// step of 200 bodies piled in contact with a controller among them.
#include <benchmark/benchmark.h>

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "engine/core/world.h"
#include "engine/math/random_generator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace {

// Running totals that are not reset: a reading is the difference between two moments, taken with
// AllocationCount. Constant initialisation means they already hold zero when a static constructor
// elsewhere allocates through the operator new below.
std::atomic<long> g_Allocations{0};
std::atomic<long> g_BulletAllocations{0};

// Goes straight to malloc instead of operator new, so a Bullet allocation adds to its own counter
// and not to g_Allocations as well. Blocks from here must go back through BulletFree, which pairs
// with malloc.
void* CountedBulletAlloc(size_t size) {
    ++g_BulletAllocations;
    return std::malloc(size);
}
void BulletFree(void* p) {
    std::free(p);
}

}  // namespace

// Every C++ heap allocation of the process counts too.
void* operator new(size_t size) {
    ++g_Allocations;
    // malloc(0) may return null, which would be taken for out of memory here, while operator new
    // has to return a usable pointer even for size 0. Hence at least one byte is requested.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Counts for itself instead of forwarding to the scalar form, so an array allocation adds one and
// not two. The standard nothrow forms call these replacements, so they are counted too.
void* operator new[](size_t size) {
    ++g_Allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
// Sized forms, which compilers call from C++14 on when they know the size. They have to be
// replaced along with the plain ones so that memory from malloc ends in free; the size itself is
// not needed.
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, size_t) noexcept {
    std::free(p);
}

namespace {

constexpr int kRaftSide = 45;  // 45 x 45 floor pieces minus a few for the ladder well
constexpr int kPieces = 2000;
constexpr int kFloaters = 100;
constexpr int kRays = 300;
constexpr int kOverlaps = 50;
constexpr int kRaftLayer = 9;
constexpr int kDebrisLayer = 10;

// Buoyancy with a slow swell, so the debris never falls asleep.
class Floater : public eng::Component {
public:
    eng::Rigidbody* body = nullptr;
    float phase = 0.0f;
    // Pushes up in proportion to depth, capped at half a metre: 0.25 below the surface gives 0.25
    // * 40 = 10 upward, and anything from 0.5 down gives 20. Above the surface no force is added
    // and the body simply falls back. The surface itself moves within 0.15 of y = 0, shifted by
    // phase so that the ring does not bob in unison. body must be set before the first tick.
    void FixedUpdate() override {
        glm::vec3 p = body->Position();
        float surface = 0.15f * std::sin(eng::Time::Now() * 1.3f + phase);
        float depth = surface - p.y;
        if (depth > 0.0f)
            body->AddForce({0.3f, std::min(depth, 0.5f) * 40.0f, 0.1f}, eng::ForceMode::Acceleration);
    }
};

class Walker : public eng::Component {
public:
    eng::CharacterController* controller = nullptr;
    float angle = 0.0f;
    // Turning 0.5 rad/s at 2.5 m/s asks for a circle of radius 2.5 / 0.5 = 5, one lap in about
    // 12.6 s. Starting with angle 0 it heads along +x, so the circle's middle lies 5 towards +z
    // from the start.
    void Update() override {
        angle += eng::Time::DeltaTime() * 0.5f;
        glm::vec3 motion(std::cos(angle) * 2.5f * eng::Time::DeltaTime(), -1.0f,
                         std::sin(angle) * 2.5f * eng::Time::DeltaTime());
        // The vertical part is a displacement per call, not scaled by time: 1.0 down while
        // grounded, to keep pressing onto the floor, and 0.2 down in the air, which is 10 m/s at
        // 50 ticks a second.
        if (!controller->IsGrounded()) motion.y = -0.2f;
        controller->Move(motion);
    }
};

// Member order matters: physics is created by calling into world, so world has to be declared
// first, and random must exist before the constructor body draws from it. The fixed seed gives the
// same build the same queries on each run.
struct Scene {
    eng::World world;
    eng::PhysicsWorld& physics = world.AddSystem<eng::PhysicsWorld>();
    eng::RandomGenerator random{1234};
    std::vector<glm::vec3> rayOrigins, rayDirections, overlapCenters;

    Scene() {
        int placed = 0;
        // Both loops stop at kPieces: 44 full rows make 1980, and the last row gets the remaining
        // 20 of its 45. Integer halving of 45 gives 22, so the centres run from -33 to 33 and the
        // outer edge lies at 33.75. Pieces are 0.1 thick and centred at -0.05, which puts the
        // deck's top at y = 0.
        for (int x = 0; x < kRaftSide && placed < kPieces; ++x)
            for (int z = 0; z < kRaftSide && placed < kPieces; ++z, ++placed) {
                eng::GameObject* piece = world.CreateObject("Floor");
                piece->SetLayer(kRaftLayer);
                piece->GetTransform().SetPosition(
                    {(x - kRaftSide / 2) * 1.5f, -0.05f, (z - kRaftSide / 2) * 1.5f});
                piece->AddComponent<eng::BoxCollider>(glm::vec3(1.5f, 0.1f, 1.5f));
            }
        // 45 * 0.75 is half the raft's width, 33.75; with 3 more the debris ring has radius 36.75
        // and starts clear of the deck.
        const float edge = kRaftSide * 0.75f + 3.0f;
        for (int i = 0; i < kFloaters; ++i) {
            float a = float(i) / kFloaters * 6.2831853f;
            eng::GameObject* debris = world.CreateObject("Debris");
            debris->SetLayer(kDebrisLayer);
            debris->GetTransform().SetPosition({std::cos(a) * edge, 0.0f, std::sin(a) * edge});
            // Alternates the shapes, giving 50 boxes and 50 spheres, so that the step covers both
            // kinds of contact.
            if (i % 2)
                debris->AddComponent<eng::BoxCollider>(glm::vec3(0.6f));
            else
                debris->AddComponent<eng::SphereCollider>(0.35f);
            auto* rb = debris->AddComponent<eng::Rigidbody>();
            rb->SetDrag(1.0f);
            rb->SetAngularDrag(1.0f);
            rb->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
            auto* floater = debris->AddComponent<Floater>();
            floater->body = rb;
            floater->phase = a;
        }
        eng::GameObject* player = world.CreateObject("Player");
        player->GetTransform().SetPosition({0, 0.1f, 0});
        auto* controller = player->AddComponent<eng::CharacterController>();
        controller->SetCenter({0, 1, 0});
        // Walker uses the pointer without a null check, so it has to be set before the first Tick
        // below.
        player->AddComponent<Walker>()->controller = controller;

        for (int i = 0; i < kRays; ++i) {
            // Look rays from eye height in all directions, and down rays.
            rayOrigins.push_back(
                {random.Range(-30.0f, 30.0f), random.Range(0.5f, 2.0f), random.Range(-30.0f, 30.0f)});
            // A third of the rays, 100 of 300, point straight down. Origins stay within 30 of the
            // middle, inside the deck, and at most 2 above it, so even the shortest ray length
            // benchmarked, 2, can reach the floor.
            rayDirections.push_back(i % 3 == 0
                                        ? glm::vec3(0, -1, 0)
                                        : glm::vec3(random.Range(-1.0f, 1.0f), random.Range(-0.6f, 0.2f),
                                                    random.Range(-1.0f, 1.0f)));
        }
        // Centres spread out to the debris ring's radius, so the overlaps fall on deck, open water
        // and floating bodies alike.
        for (int i = 0; i < kOverlaps; ++i)
            overlapCenters.push_back(
                {random.Range(-edge, edge), random.Range(-0.2f, 1.0f), random.Range(-edge, edge)});
        for (int i = 0; i < 200; ++i) world.Tick(0.02);  // settle into a steady state
    }
};

// Builds the raft on the first call and hands the same one to later callers. The allocator is
// swapped before the first Bullet object exists, because a block taken from one allocator and
// released through the other would corrupt the heap. Ticks from one benchmark carry over, so the
// queries see the bodies wherever earlier steps left them.
Scene& SharedScene() {
    static std::unique_ptr<Scene> scene = [] {
        btAlignedAllocSetCustom(CountedBulletAlloc, BulletFree);
        return std::make_unique<Scene>();
    }();
    return *scene;
}

// Declaring one is the snapshot: the default initialisers read the counters at that moment. It
// therefore belongs after scene setup and any reserve, directly before the measured loop.
struct AllocationCount {
    long cpp = g_Allocations;
    long bullet = g_BulletAllocations;
};

// C++ allocations (ours and the engine's) and Bullet's own, per iteration.
void ReportAllocations(benchmark::State& state, AllocationCount before) {
    // Call after the loop, when iterations() holds the full count. Rare allocations show up as
    // fractions: 5 in 1000 iterations reads 0.005.
    double n = double(state.iterations());
    state.counters["new/iter"] = double(g_Allocations - before.cpp) / n;
    state.counters["bullet/iter"] = double(g_BulletAllocations - before.bullet) / n;
}

// One frame of exactly one fixed step: sync, Bullet step, pose write-back,
// triggers, the buoyancy FixedUpdates, the controller's Move and
// interpolation of the 100 bodies.
void BM_PhysicsStep(benchmark::State& state) {
    Scene& s = SharedScene();
    AllocationCount before;
    for (auto _ : state) s.world.Tick(0.02);
    ReportAllocations(state, before);
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

void BM_Raycast(benchmark::State& state) {
    Scene& s = SharedScene();
    // The argument is the ray length, comparing short reach rays (2) with ones that cross the
    // whole raft (100).
    const float length = float(state.range(0));
    eng::RaycastHit hit;
    AllocationCount before;
    int found = 0;
    for (auto _ : state)
        for (int i = 0; i < kRays; ++i)
            found += eng::Physics::Raycast(s.rayOrigins[size_t(i)], s.rayDirections[size_t(i)], hit, length,
                                           eng::kAllLayers);
    benchmark::DoNotOptimize(found);
    // An iteration casts the whole set of 300, so the time shown is for the set; the item count
    // adds a rate per single ray.
    state.SetItemsProcessed(state.iterations() * kRays);
    ReportAllocations(state, before);
}
BENCHMARK(BM_Raycast)->Arg(2)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_SphereCast(benchmark::State& state) {
    Scene& s = SharedScene();
    eng::RaycastHit hit;
    AllocationCount before;
    int found = 0;
    for (auto _ : state)
        for (int i = 0; i < kRays; ++i)
            found += eng::Physics::SphereCast(s.rayOrigins[size_t(i)], 0.2f, s.rayDirections[size_t(i)], hit,
                                              1.5f, eng::kAllLayers);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kRays);
    ReportAllocations(state, before);
}
BENCHMARK(BM_SphereCast)->Unit(benchmark::kMicrosecond);

void BM_OverlapSphere(benchmark::State& state) {
    Scene& s = SharedScene();
    std::vector<eng::Collider*> found;
    // clear() keeps the capacity, so reserving before the snapshot keeps the result list's own
    // growth out of the count for up to 64 hits.
    found.reserve(64);
    AllocationCount before;
    for (auto _ : state)
        for (const glm::vec3& c : s.overlapCenters) {
            found.clear();
            eng::Physics::OverlapSphere(c, 1.5f, found, eng::kAllLayers);
        }
    state.SetItemsProcessed(state.iterations() * kOverlaps);
    ReportAllocations(state, before);
}
BENCHMARK(BM_OverlapSphere)->Unit(benchmark::kMicrosecond);

void BM_CheckBox(benchmark::State& state) {
    Scene& s = SharedScene();
    // About 23 degrees around the vertical, so the box is not aligned with the floor grid and the
    // test has to handle a rotated shape.
    const glm::quat turned = glm::angleAxis(0.4f, glm::vec3(0, 1, 0));
    AllocationCount before;
    int found = 0;
    for (auto _ : state)
        for (const glm::vec3& c : s.overlapCenters)
            found += eng::Physics::CheckBox(c, {0.75f, 0.4f, 0.75f}, turned, eng::kAllLayers);
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * kOverlaps);
    ReportAllocations(state, before);
}
BENCHMARK(BM_CheckBox)->Unit(benchmark::kMicrosecond);

// The step plus the query load of a busy frame: 300 rays and 50 overlaps.
void BM_StepWithQueries(benchmark::State& state) {
    Scene& s = SharedScene();
    std::vector<eng::Collider*> found;
    found.reserve(64);
    eng::RaycastHit hit;
    AllocationCount before;
    for (auto _ : state) {
        // Ticks first, so the queries run against bodies that have just moved, as they would in a
        // frame, and not against an unchanged world.
        s.world.Tick(0.02);
        for (int i = 0; i < kRays; ++i)
            eng::Physics::Raycast(s.rayOrigins[size_t(i)], s.rayDirections[size_t(i)], hit, 10.0f,
                                  eng::kAllLayers);
        for (const glm::vec3& c : s.overlapCenters) {
            found.clear();
            eng::Physics::OverlapSphere(c, 0.35f, found, eng::kAllLayers);
        }
    }
    ReportAllocations(state, before);
}
BENCHMARK(BM_StepWithQueries)->Unit(benchmark::kMicrosecond);

// A kinematic bar sweeping back and forth keeps a pile of bodies stirred.
class Sweeper : public eng::Component {
public:
    eng::Rigidbody* body = nullptr;
    void FixedUpdate() override {
        // The bar's centre swings 7 either way, one cycle in about 7.9 s. With its half width of
        // 0.25 it turns at 7.25, leaving 2.75 to the wall's inner face at 10, more than a 0.6
        // crate needs.
        float x = 7.0f * std::sin(eng::Time::Now() * 0.8f);
        body->MovePosition({x, 0.5f, 0});
    }
};

// 200 boxes tumbling in a pen, all in contact, and a controller among them.
struct PileScene {
    eng::World world;
    eng::PhysicsWorld& physics = world.AddSystem<eng::PhysicsWorld>();

    PileScene() {
        auto wall = [&](const glm::vec3& p, const glm::vec3& size) {
            eng::GameObject* go = world.CreateObject("Wall");
            go->GetTransform().SetPosition(p);
            go->AddComponent<eng::BoxCollider>(size);
        };
        // The floor's top is at y = 0 and the walls' inner faces are at 10 on each side, enclosing
        // 20 x 20 up to a height of 4. Crates start within 9 of the middle, clear of the walls.
        wall({0, -0.5f, 0}, {20, 1, 20});
        wall({10.5f, 2, 0}, {1, 4, 20});
        wall({-10.5f, 2, 0}, {1, 4, 20});
        wall({0, 2, 10.5f}, {20, 4, 1});
        wall({0, 2, -10.5f}, {20, 4, 1});
        eng::RandomGenerator random{99};
        for (int i = 0; i < 200; ++i) {
            eng::GameObject* crate = world.CreateObject("Crate");
            crate->GetTransform().SetPositionAndRotation(
                {random.Range(-9.0f, 9.0f), random.Range(0.5f, 4.0f), random.Range(-9.0f, 9.0f)},
                random.RotationUniform());
            crate->AddComponent<eng::BoxCollider>(glm::vec3(0.6f));
            crate->AddComponent<eng::Rigidbody>()->SetMass(2.0f);
        }
        eng::GameObject* bar = world.CreateObject("Sweeper");
        bar->GetTransform().SetPosition({0, 0.5f, 0});
        bar->AddComponent<eng::BoxCollider>(glm::vec3(0.5f, 1, 18));
        auto* barBody = bar->AddComponent<eng::Rigidbody>();
        // Kinematic, so that the bar follows Sweeper's positions and neither gravity nor the
        // crates push it off course. It is 18 long in a pen of 20, which leaves 1 free at both
        // ends.
        barBody->SetKinematic(true);
        bar->AddComponent<Sweeper>()->body = barBody;
        eng::GameObject* player = world.CreateObject("Player");
        player->GetTransform().SetPosition({0, 0.1f, 5});
        auto* controller = player->AddComponent<eng::CharacterController>();
        controller->SetCenter({0, 1, 0});
        player->AddComponent<Walker>()->controller = controller;
        // Two simulated seconds for the crates to drop and pile up, so the fall from their random
        // start is not part of the measurement.
        for (int i = 0; i < 100; ++i) world.Tick(0.02);
    }
};

void BM_PileStep(benchmark::State& state) {
    SharedScene();  // installs the counting allocator
    // Static because the library may call this function several times while it looks for an
    // iteration count; the pile is built once and keeps its state between calls. It has to come
    // after SharedScene(), since its Bullet objects must be allocated and freed by the same pair
    // of functions.
    static PileScene pile;
    AllocationCount before;
    for (auto _ : state) pile.world.Tick(0.02);
    ReportAllocations(state, before);
}
BENCHMARK(BM_PileStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
