// Game tests build parts that show the game's art by name, as the game does
// once it has registered its content at start-up.
#include <gtest/gtest.h>

#include "game/content/register_content.h"

namespace {

class GameContentEnvironment : public ::testing::Environment {
public:
    void SetUp() override { Tarnwick::RegisterContent(); }
};

const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new GameContentEnvironment);

}  // namespace
