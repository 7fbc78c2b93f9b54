// Game tests build parts that show the game's art by name, as the game does
// once it has registered its content at start-up. Every UI canvas the tests
// draw is checked for staleness: reused triangles must match a fresh build.
#include <gtest/gtest.h>

#include "engine/ui/ui_renderer.h"
#include "game/content/register_content.h"

namespace {

class GameContentEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        Tarnwick::RegisterContent();
        eng::UIRenderer::SetCheckReuse(true);
    }
    void TearDown() override {
        EXPECT_EQ(eng::UIRenderer::StaleReuses(), 0) << "a UI canvas was drawn stale (see the log)";
    }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameContentEnvironment);

}  // namespace
