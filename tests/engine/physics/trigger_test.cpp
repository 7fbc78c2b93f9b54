// Trigger enter and exit: once each, to both objects, in a fixed order, and
// an exit when a collider leaves the world while inside.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "physics_fixture.h"

namespace {

using physics_test::PhysicsFixture;

using Events = std::vector<std::string>;

class TriggerLog : public eng::Component {
public:
    Events* events = nullptr;
    void OnTriggerEnter(eng::Collider& other) override { Add("enter", other); }
    void OnTriggerExit(eng::Collider& other) override { Add("exit", other); }

private:
    void Add(const char* what, eng::Collider& other) {
        if (events)
            events->push_back(GetGameObject().Name() + " " + what + " " + other.GetGameObject().Name());
    }
};

class TriggerTest : public PhysicsFixture {
protected:
    // The world outlives `events` and reports exits as it tears down.
    ~TriggerTest() override {
        for (const auto& go : world.Objects())
            if (go)
                if (auto* log = go->GetComponent<TriggerLog>()) log->events = nullptr;
    }

    Events events;

    eng::GameObject* Logged(eng::Collider* c, const std::string& name) {
        eng::GameObject& go = c->GetGameObject();
        go.SetName(name);
        go.AddComponent<TriggerLog>()->events = &events;
        return &go;
    }
    eng::GameObject* Zone(const glm::vec3& p, const glm::vec3& size, const std::string& name) {
        eng::BoxCollider* box = Box(p, size);
        box->SetTrigger(true);
        return Logged(box, name);
    }
};

TEST_F(TriggerTest, BodyFallingThroughZoneEntersAndExitsOnce) {
    Zone({0, 2, 0}, {4, 1, 4}, "zone");
    eng::Rigidbody* ball = BoxBody({0, 4, 0}, glm::vec3(0.5f));
    Logged(ball->GetComponent<eng::Collider>(), "ball");
    for (int i = 0; i < 60; ++i) Step();  // 1.2 s: falls some 7 m
    EXPECT_EQ(events, (Events{"zone enter ball", "ball enter zone", "zone exit ball", "ball exit zone"}));
}

TEST_F(TriggerTest, StaysInsideWithoutRepeats) {
    Zone({0, 0, 0}, {4, 4, 4}, "zone");
    eng::Rigidbody* ball = BoxBody({0, 0, 0}, glm::vec3(0.5f));
    ball->SetUseGravity(false);
    Logged(ball->GetComponent<eng::Collider>(), "ball");
    Step(20);
    EXPECT_EQ(events, (Events{"zone enter ball", "ball enter zone"}));
    EXPECT_EQ(physics.TriggerPairCount(), 1u);
}

TEST_F(TriggerTest, LeavingTheWorldWhileInsideReportsAnExit) {
    struct Case {
        const char* name;
        void (*leave)(eng::World&, eng::GameObject&);
        Events expected;
    };
    const std::vector<Case> cases = {
        {"deactivate",
         [](eng::World&, eng::GameObject& go) { go.SetActive(false); },
         {"zone exit crate", "crate exit zone"}},
        {"disable collider",
         [](eng::World&, eng::GameObject& go) { go.GetComponent<eng::Collider>()->SetEnabled(false); },
         {"zone exit crate", "crate exit zone"}},
        // A destroyed object's own components hear nothing more.
        {"destroy", [](eng::World& w, eng::GameObject& go) { w.Destroy(&go); }, {"zone exit crate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        eng::GameObject* zone = Zone({0, 0, 0}, {4, 4, 4}, "zone");
        eng::Rigidbody* crate = BoxBody({0, 0, 0}, glm::vec3(0.5f));
        crate->SetKinematic(true);
        eng::GameObject* crateObject = Logged(crate->GetComponent<eng::Collider>(), "crate");
        eng::Ref<eng::GameObject> crateAlive(crateObject);
        Step();
        ASSERT_EQ(events.size(), 2u);
        events.clear();
        c.leave(world, *crateObject);
        EXPECT_EQ(events, c.expected);
        events.clear();
        Step(3);
        EXPECT_TRUE(events.empty());
        world.Destroy(zone);
        world.Destroy(crateAlive.Get());
        Step();
    }
}

TEST_F(TriggerTest, DeactivatingTheTriggerItselfReportsExits) {
    eng::GameObject* zone = Zone({0, 0, 0}, {4, 4, 4}, "zone");
    for (const char* name : {"a", "b"}) {
        eng::Rigidbody* body = BoxBody({0, 0, 0}, glm::vec3(0.5f));
        body->SetKinematic(true);
        Logged(body->GetComponent<eng::Collider>(), name);
    }
    Step();
    events.clear();
    zone->SetActive(false);
    EXPECT_EQ(events, (Events{"zone exit a", "a exit zone", "zone exit b", "b exit zone"}));
    events.clear();
    zone->SetActive(true);
    Step();
    EXPECT_EQ(events, (Events{"zone enter a", "a enter zone", "zone enter b", "b enter zone"}));
}

TEST_F(TriggerTest, ExitsComeBeforeEntersInOneStep) {
    Zone({-2, 0, 0}, {1, 1, 1}, "west");
    Zone({2, 0, 0}, {1, 1, 1}, "east");
    eng::Rigidbody* mover = BoxBody({-2, 0, 0}, glm::vec3(0.5f));
    mover->SetKinematic(true);
    Logged(mover->GetComponent<eng::Collider>(), "mover");
    Step();
    events.clear();
    mover->GetTransform().SetPosition({2, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"west exit mover", "mover exit west", "east enter mover", "mover enter east"}));
}

TEST_F(TriggerTest, ControllerAndStaticCollidersReachTriggers) {
    Zone({0, 1, 0}, {1, 2, 1}, "ladder");
    eng::GameObject* player = Place("player", {3, 0, 0});
    auto* controller = player->AddComponent<eng::CharacterController>();
    controller->SetCenter({0, 1, 0});
    player->AddComponent<TriggerLog>()->events = &events;
    Box({0, 2.2f, 0}, {1, 1, 1});  // a static roof that pokes into the ladder zone
    Logged(Box({0, 5, 0}, {1, 1, 1}), "far");
    Step();
    // The roof has no log of its own; the far box does not touch.
    EXPECT_EQ(events, (Events{"ladder enter box"}));
    events.clear();
    player->GetTransform().SetPosition({0.5f, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"ladder enter player", "player enter ladder"}));
    events.clear();
    player->GetTransform().SetPosition({3, 0, 0});
    Step();
    EXPECT_EQ(events, (Events{"ladder exit player", "player exit ladder"}));
}

TEST_F(TriggerTest, DriftingTriggerMeetsOnlyWhatItsExactBoxTouches) {
    // Like floating debris passing a ladder: moved a little every step, so
    // the broadphase keeps a box around it wider than the item; enters,
    // exits and queries must still follow the item's own box.
    constexpr int kItemLayer = 3;
    Zone({0, 0, 0}, {1, 1, 1}, "ladder");
    eng::BoxCollider* box = Box({-3, 0, 0}, {1, 1, 1}, kItemLayer);
    box->SetTrigger(true);
    eng::GameObject* item = Logged(box, "item");
    eng::Transform& t = item->GetTransform();
    const auto beside = [&](float dx) {  // a small probe just off the item's leading face
        return eng::Physics::CheckSphere(t.Position() + glm::vec3(0.5f + dx, 0, 0), 0.01f,
                                         eng::LayerBit(kItemLayer), eng::QueryTriggerInteraction::Collide);
    };
    const auto rayHits = [&](float dx) {  // along z, just off the leading face
        eng::RaycastHit hit;
        return eng::Physics::Raycast(t.Position() + glm::vec3(0.5f + dx, 0, -3), {0, 0, 1}, hit, 6.0f,
                                     eng::LayerBit(kItemLayer), eng::QueryTriggerInteraction::Collide);
    };
    int enters = 0, exits = 0;
    for (int i = 0; i < 860; ++i) {
        t.SetPosition(t.Position() + glm::vec3(0.007f, 0, 0));
        Step();
        for (const std::string& e : events) {
            enters += e == "item enter ladder";
            exits += e == "item exit ladder";
        }
        events.clear();
        const float gap = std::abs(t.Position().x) - 1.0f;  // between the two boxes' faces
        if (std::abs(gap) > 0.02f) {
            ASSERT_EQ(enters > exits, gap < 0.0f) << "at x " << t.Position().x;
        }
        ASSERT_TRUE(beside(-0.03f) && rayHits(-0.03f)) << "at x " << t.Position().x;
        ASSERT_FALSE(beside(0.03f) || rayHits(0.03f)) << "at x " << t.Position().x;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(exits, 1);
}

TEST_F(TriggerTest, TriggerOnABodyRidesWithIt) {
    // A floating item: a solid core and a wider sensing sphere on one body.
    eng::Rigidbody* item = BoxBody({0, 6, 0}, glm::vec3(0.2f));
    item->SetInterpolation(eng::RigidbodyInterpolation::Interpolate);
    auto* sense = item->GetGameObject().AddComponent<eng::SphereCollider>(0.6f);
    sense->SetTrigger(true);
    Logged(sense, "item");
    EXPECT_EQ(sense->AttachedRigidbody(), item);
    Logged(Box({0.5f, 2, 0}, {0.2f, 0.2f, 0.2f}), "post");  // beside the fall line, inside the sphere's reach
    // Frames between steps exercise the interpolated pose; the sensor must
    // follow the simulated one as it falls past.
    for (int i = 0; i < 150; ++i) world.Tick(0.01);
    EXPECT_EQ(events, (Events{"item enter post", "post enter item", "item exit post", "post exit item"}));
}

TEST_F(TriggerTest, CallbackThatDisablesTheOtherSideIsSafe) {
    // Like debris reaching a border: the border switches the debris off.
    struct Border : eng::Component {
        void OnTriggerEnter(eng::Collider& other) override { other.GetGameObject().SetActive(false); }
    };
    eng::BoxCollider* border = Box({0, 0, 0}, {4, 4, 4});
    border->SetTrigger(true);
    border->GetGameObject().AddComponent<Border>();
    std::vector<eng::GameObject*> debris;
    for (int i = 0; i < 3; ++i) {
        eng::Rigidbody* body = BoxBody({float(i) * 0.5f, 0, 0}, glm::vec3(0.3f));
        body->SetKinematic(true);
        debris.push_back(Logged(body->GetComponent<eng::Collider>(), "debris" + std::to_string(i)));
    }
    Step();
    for (eng::GameObject* d : debris) EXPECT_FALSE(d->ActiveSelf());
    EXPECT_EQ(physics.TriggerPairCount(), 0u);
    // Each piece hears its enter, then, after the enters under way, its exit.
    EXPECT_EQ(events, (Events{"debris0 enter box", "debris1 enter box", "debris2 enter box",
                              "debris0 exit box", "debris1 exit box", "debris2 exit box"}));
}

}  // namespace
