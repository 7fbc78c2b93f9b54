/*
 * Checks in 0.1 s ticks that DestroyWithDelay removes its object once the delay has passed, with
 * zero, negative and NaN delays gone by the first tick.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/world.h"
#include "game/core/common/destroy_with_delay.h"

namespace {

TEST(DestroyWithDelay, RemovesItsObjectTheDelayAfterStart) {
    struct Case {
        float delay;
        double aliveAt, goneBy;
    };
    const Case cases[] = {{1.5f, 1.4, 1.7}, {0.0f, 0.0, 0.1}, {-3.0f, 0.0, 0.1}, {NAN, 0.0, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delay);
        eng::World world;
        eng::GameObject* go = world.CreateObject("debris");
        go->AddComponent<Tarnwick::DestroyWithDelay>()->m_Delay = c.delay;
        // The object is destroyed during the loops, so its fate is read through a Ref, not the raw
        // pointer.
        eng::Ref<eng::GameObject> ref(go);
        // Both loops advance the same t: for a delay of 1.5, 14 ticks reach 1.4 and 3 more reach
        // 1.7.
        double t = 0.0;
        for (; t < c.aliveAt - 1e-6; t += 0.1) world.Tick(0.1);
        if (c.aliveAt > 0.0) {
            EXPECT_TRUE(ref.Alive());
        }
        for (; t < c.goneBy - 1e-6; t += 0.1) world.Tick(0.1);
        EXPECT_FALSE(ref.Get());
    }
}

}  // namespace
