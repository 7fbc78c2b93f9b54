/*
 * Exercises object pools through a PoolingManager in a small world, then the surface effects that
 * draw on such pools. The pool tests build their pools from one factory, hand objects out, and
 * judge recycling, release, timed return and loss by destruction from counts and pointer identity.
 * Simulated time moves only while a test ticks the world, so the timed cases are sequences of
 * hand-outs and runs with known due times. The last test puts a SurfaceManager beside the pooling
 * manager, resolves tags to surfaces and spawns effects until a pool is full.
 */
#include "game/equipment/object_pool.h"

#include <limits>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/equipment/surface_manager.h"
#include "game/core/config/surfaces_config.h"

namespace Vornholt::Pooling {
namespace {

// As a pool's release delay this never falls due, so objects come back only through what the test
// itself does.
constexpr float kNever = std::numeric_limits<float>::infinity();

// Factory handed to CreatePool, which supplies the parent. It adds no PoolableObject, so the one
// GetObject returns is not made here.
eng::GameObject* Make(eng::World& world, eng::Transform* parent) {
    return world.CreateObject("Effect", parent);
}

class PoolTest : public ::testing::Test {
protected:
    PoolTest() {
        eng::World::DeferAwakeScope defer(world);
        manager = world.CreateObject("PoolingManager")->AddComponent<PoolingManager>();
    }
    // Summing 0.01f drifts, so the loop stops 1e-4 short of the target: Run(0.5f) makes 50 ticks
    // even if the sum lands just under 0.5, where a plain comparison could add a 51st.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.01f) world.Tick(0.01);
    }
    eng::World world;
    PoolingManager* manager = nullptr;
};

TEST_F(PoolTest, AFullPoolRecyclesItsOldestObjectAndNeverGrowsPastItsMaximum) {
    // Starts with 3 objects and may hold 3. The later request for 9 under the same id changes
    // neither number, as the size check after the recycling shows.
    ObjectPool& pool = manager->CreatePool(Make, 3, 3, true, "hits", kNever);
    EXPECT_EQ(pool.CurrentSize(), 3);
    EXPECT_EQ(&manager->CreatePool(Make, 9, 9, true, "hits", kNever), &pool);  // the same id is the same pool
    PoolableObject* first = pool.GetObject();
    PoolableObject* second = pool.GetObject();
    pool.GetObject();
    EXPECT_EQ(pool.GetObject(), first);  // the fourth hit moves the first
    EXPECT_EQ(pool.GetObject(), second);
    EXPECT_EQ(pool.CurrentSize(), 3);
    EXPECT_EQ(pool.InUseCount(), 3);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());

    // Starts with 1 and may hold 2: the second hand-out finds nothing idle and adds an object, the
    // third finds the pool full and has to recycle.
    ObjectPool& growing = manager->CreatePool(Make, 1, 2, true, "casings", kNever);
    growing.GetObject();
    growing.GetObject();
    EXPECT_EQ(growing.CurrentSize(), 2);
    growing.GetObject();
    EXPECT_EQ(growing.CurrentSize(), 2);
}

TEST_F(PoolTest, OnlyAnObjectInUseComesBackSoNoneIsHandedOutTwice) {
    ObjectPool& pool = manager->CreatePool(Make, 2, 2, true, "hits", kNever);
    PoolableObject* a = pool.GetObject();
    EXPECT_TRUE(manager->ReleaseObject(a));
    EXPECT_FALSE(manager->ReleaseObject(a));  // a double release changes nothing
    // One object came back and one was never handed out. Had the second release counted, the same
    // object could be listed twice and the next two hand-outs could be equal.
    EXPECT_EQ(pool.AvailableCount(), 2);
    PoolableObject* x = pool.GetObject();
    PoolableObject* y = pool.GetObject();
    EXPECT_NE(x, y);
    EXPECT_FALSE(manager->ReleaseObject(nullptr));
    // Another pool's object is not taken.
    ObjectPool& other = manager->CreatePool(Make, 1, 1, true, "other", kNever);
    // The object is in use in its own pool, so the refusal here comes from ownership and not from
    // its being idle.
    EXPECT_FALSE(pool.ReleaseObject(*other.GetObject()));
}

TEST_F(PoolTest, AStaleTimedReleaseDoesNotTakeBackARecycledObject) {
    // With a single object, the second hand-out has to take the one still in use, whose first
    // release is pending.
    ObjectPool& pool = manager->CreatePool(Make, 1, 1, true, "flash", 1.0f);
    PoolableObject* obj = pool.GetObject();
    Run(0.5f);
    EXPECT_EQ(pool.GetObject(), obj);  // recycled at 0.5 s: its own release is due at 1.5 s
    EXPECT_EQ(manager->PendingReleases(), 1u);  // the first hand-out's is dropped, not left to pile up
    // Brings the clock to 1.2 s, past the first due time of 1.0 s and short of the second at 1.5
    // s.
    Run(0.7f);                          // the first hand-out's release (1.0 s) has passed
    EXPECT_TRUE(obj->InUse());
    EXPECT_TRUE(obj->GetGameObject().ActiveSelf());
    // At 1.7 s the release belonging to the second hand-out has run.
    Run(0.5f);
    EXPECT_FALSE(obj->InUse());
    EXPECT_FALSE(obj->GetGameObject().ActiveSelf());
}

TEST_F(PoolTest, TwoReleasesAtTheSameTimeAreSpreadApart) {
    ObjectPool& pool = manager->CreatePool(Make, 2, 2, true, "hits", kNever);
    PoolableObject* a = pool.GetObject();
    PoolableObject* b = pool.GetObject();
    manager->QueueObjectRelease(*a, 1.0f);
    manager->QueueObjectRelease(*b, 1.0f);
    // Both releases were asked for 1.0 s. Stopping at 1.04 s lies before the smallest spread of
    // 0.05 s, so only the first can have happened.
    Run(1.04f);
    EXPECT_FALSE(a->InUse());
    EXPECT_TRUE(b->InUse());  // 0.05 .. 0.5 s later
    // At 1.54 s even the largest spread, 0.5 s, is over.
    Run(0.5f);
    EXPECT_FALSE(b->InUse());
}

TEST_F(PoolTest, AnObjectDestroyedWithItsParentLeavesThePoolAndOneSwitchedOffIsIdleAgain) {
    ObjectPool& pool = manager->CreatePool(Make, 2, 2, true, "arrows", kNever);
    eng::GameObject* wall = world.CreateObject("Wall");
    PoolableObject* stuck = pool.GetObject();
    stuck->GetTransform().SetParent(&wall->GetTransform());
    PoolableObject* taken = pool.GetObject();
    world.Destroy(wall);  // the arrow stuck in it goes too
    // Ticks the world so that the destruction has gone through before the pool is asked again.
    Run(0.02f);
    // Switched off without ReleaseObject; the pool still has to count it as idle and hand it out
    // next.
    taken->GetGameObject().SetActive(false);  // picked up by hand
    EXPECT_EQ(pool.GetObject(), taken);
    // The other object is in use again and the destroyed one no longer counts, so there is room
    // for one more under the maximum of 2.
    PoolableObject* fresh = pool.GetObject();  // made anew in place of the destroyed one
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, taken);
    EXPECT_EQ(pool.CurrentSize(), 2);
    EXPECT_EQ(pool.InUseCount(), 2);
}

TEST(SurfaceManagerTest, ATagFindsItsSurfaceAndEverythingElseTheDefaultWithThreeEffectsEach) {
    eng::World world;
    eng::GameObject* root = world.CreateObject("Effects");
    PoolingManager* pooling = nullptr;
    Surfaces::SurfaceManager* surfaces = nullptr;
    {
        eng::World::DeferAwakeScope defer(world);
        pooling = root->AddComponent<PoolingManager>();
        surfaces = root->AddComponent<Surfaces::SurfaceManager>();
    }
    Tarnwick::SurfacesConfig config;
    // The position in this list is the surface's index: wood 0, water 1, plastic 2. Id 3 is
    // therefore the first one out of range.
    config.surfaces = {{"wood", {"Wood", "BoxItem"}, {}, {}, {}}, {"water", {"Water"}, {}, {}, {}},
                       {"plastic", {"Plastic"}, {}, {}, {}}};
    config.defaultSurface = "plastic";
    surfaces->Init(config, *pooling);

    eng::GameObject* plank = world.CreateObject("Plank");
    eng::RaycastHit hit;
    hit.gameObject = plank;
    const auto surfaceOf = [&](const char* tag) {
        plank->SetTag(tag);
        const Surfaces::SurfaceInfo* s = surfaces->GetSurfaceInfo(hit);
        // A failed lookup becomes the text "none", so it shows as a mismatch instead of a null
        // dereference.
        return s ? s->Name : std::string("none");
    };
    EXPECT_EQ(surfaceOf("Wood"), "wood");
    EXPECT_EQ(surfaceOf("BoxItem"), "wood");
    EXPECT_EQ(surfaceOf("Water"), "water");
    EXPECT_EQ(surfaceOf("Shark"), "plastic");
    EXPECT_EQ(surfaceOf(""), "plastic");
    EXPECT_EQ(surfaceOf("  "), "plastic");
    hit.gameObject = nullptr;
    EXPECT_EQ(surfaces->GetSurfaceInfo(hit)->Name, "plastic");
    EXPECT_EQ(surfaces->GetSurfaceWithId(3), nullptr);

    hit.gameObject = plank;
    plank->SetTag("Wood");
    // The pool id joins the surface's index, 0 for wood, to the effect's name.
    const ObjectPool* pool = pooling->FindPool("0BulletHit");
    ASSERT_NE(pool, nullptr);
    // The spawn counter counts all four requests, while the pool stays at kPoolSize because the
    // extra one reuses an object.
    for (int i = 0; i < 4; ++i) surfaces->SpawnEffect(hit, Equipment::SurfaceEffects::BulletHit, 1.0f);
    EXPECT_EQ(pool->CurrentSize(), Surfaces::SurfaceManager::kPoolSize);
    EXPECT_EQ(surfaces->Surfaces()[0].m_Spawned, 4);
    // Neither an effect without a pool nor id 7, beyond the three surfaces, may raise the counter
    // from 4.
    surfaces->SpawnEffect(hit, Equipment::SurfaceEffects::Slash, 1.0f);  // no pool: nothing
    surfaces->SpawnEffect(7, Equipment::SurfaceEffects::BulletHit, 1.0f, {}, {});
    EXPECT_EQ(surfaces->Surfaces()[0].m_Spawned, 4);

    // Without a default surface an unknown tag shows nothing.
    Surfaces::SurfaceManager* bare = world.CreateObject("Bare")->AddComponent<Surfaces::SurfaceManager>();
    config.defaultSurface.clear();
    bare->Init(config, *pooling);
    plank->SetTag("Shark");
    EXPECT_EQ(bare->GetSurfaceInfo(hit), nullptr);
}

}  // namespace
}  // namespace Vornholt::Pooling
