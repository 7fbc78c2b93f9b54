// Call order of the component life cycle, including objects created and
// destroyed while a frame runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace {

using Events = std::vector<std::string>;

class Recorder : public eng::Component {
public:
    Events* events = nullptr;
    std::string id = "r";

    void Log(const char* what) {
        if (events) events->push_back(id + "." + what);
    }
    void Awake() override { Log("Awake"); }
    void OnEnable() override { Log("OnEnable"); }
    void Start() override { Log("Start"); }
    void FixedUpdate() override { Log("FixedUpdate"); }
    void Update() override { Log("Update"); }
    void LateUpdate() override { Log("LateUpdate"); }
    void OnDisable() override { Log("OnDisable"); }
    void OnDestroy() override { Log("OnDestroy"); }
};

// Deferring Awake lets the test wire the recorder before its first call.
Recorder* AddRecorder(eng::World& world, Events& events, const std::string& id,
                      eng::Transform* parent = nullptr) {
    eng::World::DeferAwakeScope defer(world);
    Recorder* r = world.CreateObject(id, parent)->AddComponent<Recorder>();
    r->events = &events;
    r->id = id;
    return r;
}

TEST(Lifecycle, FullOrderForOneComponent) {
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    Recorder* r = AddRecorder(world, events, "a");
    EXPECT_EQ(events, (Events{"a.Awake", "a.OnEnable"}));
    events.clear();

    world.Tick(0.02);  // exactly one fixed step
    EXPECT_EQ(events, (Events{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    events.clear();

    world.Destroy(&r->GetGameObject());  // outside a frame: at once
    EXPECT_EQ(events, (Events{"a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
    struct Spawner : eng::Component {
        Events* events;
        bool spawned = false;
        void Update() override {
            if (spawned) return;
            spawned = true;
            events->push_back("spawn");
            AddRecorder(GetWorld(), *events, "child");
        }
    };
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    world.CreateObject("spawner")->AddComponent<Spawner>()->events = &events;
    world.Tick(0.01);
    // Awake/OnEnable at once, but no Update in the frame it was made.
    EXPECT_EQ(events, (Events{"spawn", "child.Awake", "child.OnEnable"}));
    events.clear();
    world.Tick(0.01);
    EXPECT_EQ(events, (Events{"child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"}));
}

TEST(Lifecycle, DestroyDuringUpdateIsDeferredToEndOfFrame) {
    struct Killer : eng::Component {
        eng::Ref<eng::GameObject> victim;
        bool victimAliveAfterDestroy = false;
        bool victimRefAliveAfterDestroy = true;
        void Update() override {
            if (!victim) return;
            GetWorld().Destroy(victim.Get());
            victimAliveAfterDestroy = victim.Get() != nullptr;  // still in memory this frame
            victimRefAliveAfterDestroy = victim.Alive();        // but marked
        }
    };
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    Killer* killer = world.CreateObject("killer")->AddComponent<Killer>();
    Recorder* victim = AddRecorder(world, events, "v");
    killer->victim = &victim->GetGameObject();
    eng::Ref<Recorder> victimRef = victim;
    world.Tick(0.01);  // killer updates before the victim
    EXPECT_TRUE(killer->victimAliveAfterDestroy);
    EXPECT_FALSE(killer->victimRefAliveAfterDestroy);
    EXPECT_FALSE(victimRef);  // freed at the end of the frame
    // Marked in the killer's Update, so the victim gets no Update or
    // LateUpdate that frame; disable and destroy still arrive.
    EXPECT_EQ(events, (Events{"v.Awake", "v.OnEnable", "v.Start", "v.OnDisable", "v.OnDestroy"}));
}

TEST(Lifecycle, DeactivationPropagatesAndReenables) {
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    Recorder* parent = AddRecorder(world, events, "p");
    AddRecorder(world, events, "c", &parent->GetTransform());
    world.Tick(0.01);
    events.clear();

    parent->GetGameObject().SetActive(false);
    EXPECT_EQ(events, (Events{"c.OnDisable", "p.OnDisable"}));  // children first on the way down
    world.Tick(0.01);
    events.clear();
    world.Tick(0.01);
    EXPECT_TRUE(events.empty());  // inactive objects get no calls

    parent->GetGameObject().SetActive(true);
    EXPECT_EQ(events, (Events{"p.OnEnable", "c.OnEnable"}));  // parents first on the way up
}

TEST(Lifecycle, ComponentOnInactiveObjectAwakesWhenActivated) {
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    eng::GameObject* go = world.CreateObject("sleeper");
    go->SetActive(false);
    Recorder* r = go->AddComponent<Recorder>();
    r->events = &events;
    r->id = "s";
    world.Tick(0.02);
    EXPECT_TRUE(events.empty());
    go->SetActive(true);
    world.Tick(0.02);
    EXPECT_EQ(events,
              (Events{"s.Awake", "s.OnEnable", "s.Start", "s.FixedUpdate", "s.Update", "s.LateUpdate"}));
}

TEST(Lifecycle, DisabledComponentSkipsStartUntilEnabled) {
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    Recorder* r;
    {
        eng::World::DeferAwakeScope defer(world);
        r = world.CreateObject("d")->AddComponent<Recorder>();
        r->events = &events;
        r->id = "d";
        r->SetEnabled(false);
    }
    world.Tick(0.01);
    EXPECT_EQ(events, (Events{"d.Awake"}));
    events.clear();
    r->SetEnabled(true);
    world.Tick(0.01);
    EXPECT_EQ(events, (Events{"d.OnEnable", "d.Start", "d.FixedUpdate", "d.Update", "d.LateUpdate"}));
}

TEST(Lifecycle, FixedStepsFollowTheAccumulatorAndCap) {
    struct Counter : eng::Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    eng::World world;
    Counter* c = world.CreateObject("c")->AddComponent<Counter>();
    struct Case {
        double dt;
        int expectedTotal;
    };
    // 0.03 -> 1 step (0.01 left), 0.03 -> 2 steps, 0.005 -> none, 0.3 -> 15 due,
    // capped at maxFixedStepsPerFrame (8).
    for (Case k : {Case{0.03, 1}, Case{0.03, 3}, Case{0.005, 3}, Case{0.3, 11}}) {
        world.Tick(k.dt);
        EXPECT_EQ(c->steps, k.expectedTotal) << "after dt " << k.dt;
    }
    world.Time().maxFixedStepsPerFrame = 3;
    world.Tick(0.2);
    EXPECT_EQ(c->steps, 14);  // backlog beyond the cap is dropped
}

TEST(Lifecycle, DestroyedComponentAlone) {
    Events events;  // outlives the world, whose teardown still reports
    eng::World world;
    Recorder* r = AddRecorder(world, events, "x");
    eng::GameObject& go = r->GetGameObject();
    world.Tick(0.01);
    events.clear();
    world.Destroy(r);
    EXPECT_EQ(go.GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(events, (Events{"x.OnDisable", "x.OnDestroy"}));
    world.Tick(0.01);  // the object lives on without it
    EXPECT_EQ(world.Find("x"), &go);
}

TEST(Lifecycle, DelayedDestroyUsesScaledTime) {
    eng::World world;
    eng::GameObject* go = world.CreateObject("later");
    eng::Ref<eng::GameObject> ref = go;
    world.Destroy(go, 0.5f);
    world.Time().timeScale = 0.0f;
    for (int i = 0; i < 60; ++i) world.Tick(0.1);
    EXPECT_TRUE(ref);
    world.Time().timeScale = 1.0f;
    for (int i = 0; i < 6; ++i) world.Tick(0.1);
    EXPECT_FALSE(ref);
}

}  // namespace
