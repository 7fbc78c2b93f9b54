/*
 * Drives particle systems by hand with fixed time steps and checks how many particles live, where
 * they are and what they draw. Each fixture test starts from the settings of Quiet, switches on
 * the one or two features it needs, creates the component with Make and advances it with Run. One
 * test goes through World::Tick instead, to show that the component also updates by itself. The
 * last test covers the colour gradient without any particles.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"

namespace eng {
namespace {

// Emits nothing by itself: no automatic start, no rate, and a fixed lifetime of one second so that
// counts can be predicted. The capacity of 100 also caps whatever a test adds.
ParticleSettings Quiet() {
    ParticleSettings s;
    s.playOnAwake = false;
    s.rateOverTime = 0.0f;
    s.startLifetime = {1.0f, 1.0f};
    s.maxParticles = 100;
    return s;
}

class Particles : public ::testing::Test {
protected:
    ParticleSystem* Make(ParticleSettings s) {
        GameObject* go = world.CreateObject("Effect");
        return go->AddComponent<ParticleSystem>(std::move(s));
    }
    static void Run(ParticleSystem* ps, float seconds, float dt = 1.0f / 60.0f) {
        // Takes whole steps only, so 0.65 seconds at 0.1 runs seven steps, 0.7 in all. The small
        // slack keeps rounding in t from adding a step when seconds is a multiple of dt.
        for (float t = 0; t < seconds - 1e-6f; t += dt) ps->Simulate(dt);
    }
    World world;
};

TEST_F(Particles, EmitsAtItsRateOverTime) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 30.0f;
    s.startLifetime = {10.0f, 10.0f};
    ParticleSystem* ps = Make(s);
    ps->Play();
    Run(ps, 2.0f);
    // 30 per second for two seconds gives 60; the ten second lifetime lets none die, and one
    // either way allows for rounding of the steps.
    EXPECT_NEAR(ps->ParticleCount(), 60, 1);
}

TEST_F(Particles, BurstsFireOncePerCycle) {
    struct Case {
        bool looping;
        float seconds;
        int expected;
    };
    // Without looping, 7 fire at the start and 5 more at 0.5, and by 3.5 all have outlived their
    // 1.2 seconds with no second cycle. Looping for 2.7 seconds passes three starts and three
    // halves, 3 * 7 + 3 * 5 = 36, and the longer lifetime keeps them all.
    const Case cases[] = {{false, 0.3f, 7}, {false, 0.65f, 12}, {false, 3.5f, 0}, {true, 2.65f, 36}};
    for (const Case& c : cases) {
        ParticleSettings s = Quiet();
        s.duration = 1.0f;
        s.looping = c.looping;
        s.bursts = {{0.0f, 7}, {0.5f, 5}};
        s.startLifetime = {c.looping ? 10.0f : 1.2f, c.looping ? 10.0f : 1.2f};
        ParticleSystem* ps = Make(s);
        ps->Play();
        Run(ps, c.seconds, 0.1f);
        EXPECT_EQ(ps->ParticleCount(), c.expected) << "looping " << c.looping << " after " << c.seconds;
    }
}

TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSettings s = Quiet();
    s.startLifetime = {0.5f, 0.5f};
    ParticleSystem* ps = Make(s);
    // Emit works without Play, and Simulate ages the particles even though the system is not
    // playing.
    ps->Emit(10);
    Run(ps, 0.45f, 0.05f);
    EXPECT_EQ(ps->ParticleCount(), 10);
    Run(ps, 0.1f, 0.05f);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, APlayedOneShotStopsPlayingWhenItsLastParticleDies) {
    ParticleSettings s = Quiet();
    s.duration = 0.2f;
    s.looping = false;
    s.bursts = {{0.0f, 4}};
    ParticleSystem* ps = Make(s);
    EXPECT_FALSE(ps->IsPlaying());
    ps->Play();
    Run(ps, 0.5f, 0.05f);
    // Emission ended at 0.2, but the burst lives for a full second, so the system still counts as
    // playing at 0.5.
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsEmitting());
    Run(ps, 1.0f, 0.05f);
    EXPECT_FALSE(ps->IsPlaying());
    // Restart plays it again from the beginning.
    ps->Restart();
    Run(ps, 0.05f, 0.05f);
    EXPECT_EQ(ps->ParticleCount(), 4);
}

TEST_F(Particles, StopKeepsOrClearsTheLiveParticles) {
    ParticleSettings s = Quiet();
    s.rateOverTime = 100.0f;
    ParticleSystem* ps = Make(s);
    ps->Play();
    Run(ps, 0.2f);
    int live = ps->ParticleCount();
    ASSERT_GT(live, 0);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    Run(ps, 0.1f);
    // The oldest particle is about 0.3 seconds old here, well under its one second of life, so the
    // count can change only through new emission.
    EXPECT_EQ(ps->ParticleCount(), live) << "no new particles after Stop";
    ps->Stop(true);
    EXPECT_EQ(ps->ParticleCount(), 0);
}

TEST_F(Particles, NeverMoreThanItsCapacity) {
    ParticleSettings s = Quiet();
    s.maxParticles = 25;
    s.rateOverTime = 1000.0f;
    s.bursts = {{0.0f, 100}};
    ParticleSystem* ps = Make(s);
    ps->Play();
    Run(ps, 1.0f);
    EXPECT_EQ(ps->ParticleCount(), 25);
    // A huge step neither hangs nor overflows.
    ps->Simulate(1e6f);
    EXPECT_LE(ps->ParticleCount(), 25);
}

TEST_F(Particles, WorldSpaceParticlesStartAtTheEmitterAndFall) {
    ParticleSettings s = Quiet();
    s.shape = ParticleShape::Point;
    s.startSpeed = {0.0f, 0.0f};
    s.gravityModifier = 1.0f;
    ParticleSystem* ps = Make(s);
    ps->GetTransform().SetPosition({5, 10, -2});
    ps->Emit(3);
    for (const Particle& p : ps->Particles()) EXPECT_EQ(p.position, glm::vec3(5, 10, -2));
    Run(ps, 0.5f, 0.01f);
    for (const Particle& p : ps->Particles()) {
        // Starting at rest under a pull of about 9.8, half a second is a fall of roughly 1.2
        // units, just over the one asked for.
        EXPECT_LT(p.position.y, 10.0f - 1.0f);
        EXPECT_NEAR(p.position.x, 5.0f, 1e-4f);
    }
    // Moving the emitter afterwards leaves world-space particles where they are.
    float y = ps->Particles()[0].position.y;
    ps->GetTransform().SetPosition({0, 0, 0});
    EXPECT_EQ(ps->Particles()[0].position.y, y);
}

TEST_F(Particles, ConeEmitsUpwardWithinItsAngle) {
    ParticleSettings s = Quiet();
    s.shape = ParticleShape::Cone;
    s.coneAngle = 20.0f;
    s.shapeRadius = 0.5f;
    ParticleSystem* ps = Make(s);
    ps->Emit(50);
    for (const Particle& p : ps->Particles()) {
        glm::vec3 d = glm::normalize(p.velocity);
        // The cone opens along +Y, so a direction within 20 degrees of it has a y of at least cos
        // 20, about 0.94.
        EXPECT_GE(d.y, std::cos(glm::radians(20.0f)) - 1e-4f);
        EXPECT_LE(glm::length(glm::vec2(p.position.x, p.position.z)), 0.5f + 1e-4f);
    }
}

TEST_F(Particles, BillboardsAreSixVerticesEachWithTheLifetimeColour) {
    ParticleSettings s = Quiet();
    s.startColor = {1, 1, 1, 1};
    s.colorOverLifetime = {{0.0f, {1, 0, 0, 1}}, {1.0f, {0, 0, 1, 0}}};
    s.startSize = {2.0f, 2.0f};
    s.shape = ParticleShape::Point;
    s.startSpeed = {0, 0};
    ParticleSystem* ps = Make(s);
    ps->Emit(3);
    std::vector<DynamicVertex> verts;
    // Each quad is two separate triangles without shared vertices, so three particles add 3 * 6
    // vertices, and the call returns how many it added.
    EXPECT_EQ(ps->AppendBillboards({0, 0, -10}, {1, 0, 0}, {0, 1, 0}, verts), 18u);
    ASSERT_EQ(verts.size(), 18u);
    EXPECT_EQ(verts[0].color, glm::vec4(1, 0, 0, 1));
    // A quad two units wide facing the camera.
    EXPECT_NEAR(verts[1].position.x - verts[0].position.x, 2.0f, 1e-5f);
    EXPECT_NEAR(verts[2].position.y - verts[1].position.y, 2.0f, 1e-5f);
    ps->Simulate(0.5f);
    // AppendBillboards adds to the end, so without this verts[0] would still be the colour from
    // before the step.
    verts.clear();
    ps->AppendBillboards({0, 0, -10}, {1, 0, 0}, {0, 1, 0}, verts);
    // Half of the one second lifetime is over, so red has gone from 1 to 0.5 and alpha likewise.
    EXPECT_NEAR(verts[0].color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(verts[0].color.a, 0.5f, 1e-4f);
}

TEST_F(Particles, PlayOnAwakeAndDisableClears) {
    ParticleSettings s = Quiet();
    s.playOnAwake = true;
    s.rateOverTime = 50.0f;
    ParticleSystem* ps = Make(s);
    EXPECT_TRUE(ps->IsPlaying());
    world.Tick(0.2);
    EXPECT_GT(ps->ParticleCount(), 0) << "Update advances the simulation";
    ps->GetGameObject().SetActive(false);
    // Deactivating the object takes effect at once, with no tick in between.
    EXPECT_EQ(ps->ParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST(ColorGradient, BlendsBetweenSortedKeysAndHoldsTheEnds) {
    // The keys are given last first; the gradient has to sort them before it can blend.
    ColorGradient g{{1.0f, {0, 0, 1, 1}}, {0.0f, {1, 0, 0, 1}}};
    EXPECT_EQ(g.Evaluate(-1.0f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.5f), glm::vec4(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(g.Evaluate(2.0f), glm::vec4(0, 0, 1, 1));
    // NaN compares false with every key time, so it needs a defined answer, here the first key's
    // colour.
    EXPECT_EQ(g.Evaluate(NAN), glm::vec4(1, 0, 0, 1));
    ColorGradient none{};
    EXPECT_EQ(none.Evaluate(0.3f), glm::vec4(1.0f));
}

}  // namespace
}  // namespace eng
