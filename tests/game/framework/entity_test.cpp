/*
 * Runs entities and components in a small world to check initial channel values, the start pass
 * over a hierarchy, and how a component finds the entity it belongs to. Create builds the object
 * tree, Frame ticks the world once, and each Probe writes its name into the shared list when its
 * OnEntityStart runs. The lookups are mostly read before any Frame, so they must not depend on the
 * start pass having happened.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "game/framework/entity.h"
#include "game/framework/entity_component.h"
#include "game/framework/humanoid.h"
#include "game/framework/humanoid_component.h"
#include "game/framework/player.h"
#include "game/framework/player_component.h"

namespace Vornholt {
namespace {

// Notes its name in a shared log when the entity starts it.
class Probe : public PlayerComponent {
public:
    Probe(std::string name, std::vector<std::string>* log) : m_Name(std::move(name)), m_Log(log) {}
    void OnEntityStart() override { m_Log->push_back(m_Name); }

private:
    std::string m_Name;
    std::vector<std::string>* m_Log;
};

class Plain : public EntityComponent {};

class EntityTest : public ::testing::Test {
protected:
    // A null parent is passed on as a null transform, which gives an object at the top of the
    // hierarchy.
    eng::GameObject* Create(const char* name, eng::GameObject* parent = nullptr) {
        return world.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
    }
    void Frame() { world.Tick(0.02); }

    eng::World world;
    std::vector<std::string> started;
};

TEST_F(EntityTest, PlayerChannelsStartAtTheirInitialValues) {
    Player* player = Create("Player")->AddComponent<Player>();
    EXPECT_TRUE(player->IsGrounded.Get());
    EXPECT_EQ(player->Velocity.Get(), glm::vec3(0.0f));
    EXPECT_EQ(player->LookDirection.Get(), glm::vec3(0.0f));
    EXPECT_EQ(player->MovementSpeedFactor.Get(), 1.0f);
    EXPECT_EQ(player->ActiveEquipmentItem.Get(), nullptr);
    EXPECT_FALSE(player->Interact.Get());
    EXPECT_EQ(player->MoveCycle.Get(), 0.0f);
    EXPECT_EQ(player->MoveInput.Get(), glm::vec2(0.0f));
    EXPECT_EQ(player->LookInput.Get(), glm::vec2(0.0f));
    EXPECT_EQ(player->ScrollValue.Get(), 0.0f);
    for (const Activity* activity :
         {&player->Walk, &player->Jump, &player->Aim, &player->Reload, &player->Sliding})
        EXPECT_FALSE(activity->Active());
    EXPECT_EQ(player->Camera(), nullptr);
    // Someone has to handle item use.
    EXPECT_FALSE(player->UseItem.Try(false, 0));
}

// The probes are added in the order root, eyes, hands, head, which differs from the tree order
// root, head, eyes, hands. The expected list therefore shows that the walk follows the hierarchy
// depth first and not the order in which components were created.
TEST_F(EntityTest, StartHandsItselfToEveryEntityComponentBelowOnceInHierarchyOrder) {
    eng::GameObject* root = Create("Player");
    root->AddComponent<Probe>("root", &started);
    eng::GameObject* head = Create("Head", root);
    eng::GameObject* eyes = Create("Eyes", head);
    eng::GameObject* hands = Create("Hands", root);
    eyes->AddComponent<Probe>("eyes", &started);
    hands->AddComponent<Probe>("hands", &started);
    head->AddComponent<Probe>("head", &started);
    // Switching this branch off shows that inactive objects are part of the start pass too, since
    // "hands" is still expected in the list.
    hands->SetActive(false);
    root->AddComponent<Player>();

    Frame();
    // A second tick would add the names again if the start pass ran more than once.
    Frame();
    EXPECT_EQ(started, (std::vector<std::string>{"root", "head", "eyes", "hands"}));
}

TEST_F(EntityTest, ComponentsFindTheNearestEntityOnThemselvesOrAbove) {
    eng::GameObject* root = Create("Player");
    Player* player = root->AddComponent<Player>();
    eng::GameObject* child = Create("Child", root);
    eng::GameObject* grandchild = Create("Grandchild", child);
    // Has no parent and no entity of its own, so both lookups from it must end in null.
    eng::GameObject* stray = Create("Stray");

    Probe* onRoot = root->AddComponent<Probe>("root", &started);
    Probe* below = grandchild->AddComponent<Probe>("below", &started);
    Probe* outside = stray->AddComponent<Probe>("outside", &started);
    EXPECT_EQ(onRoot->Entity(), player);
    EXPECT_EQ(below->Entity(), player);
    EXPECT_EQ(below->Player(), player);
    EXPECT_EQ(outside->Entity(), nullptr);
    EXPECT_EQ(outside->Player(), nullptr);

    // A switched-off player still owns its parts.
    root->SetActive(false);
    // A new probe has not looked anything up yet, so its result cannot come from the checks made
    // while the player was active.
    Probe* inactive = grandchild->AddComponent<Probe>("inactive", &started);
    EXPECT_EQ(inactive->Player(), player);
    EXPECT_EQ(inactive->Entity(), player);
}

TEST_F(EntityTest, EachLookupOnlyAcceptsItsOwnKindOfEntity) {
    eng::GameObject* root = Create("Creature");
    Humanoid* humanoid = root->AddComponent<Humanoid>();
    eng::GameObject* child = Create("Child", root);
    Probe* playerPart = child->AddComponent<Probe>("part", &started);
    HumanoidComponent* humanoidPart = child->AddComponent<HumanoidComponent>();
    Plain* plain = child->AddComponent<Plain>();

    EXPECT_EQ(playerPart->Entity(), humanoid);
    // Null although an entity sits right above, because a Humanoid is not accepted where a Player
    // is asked for.
    EXPECT_EQ(playerPart->Player(), nullptr);
    EXPECT_EQ(humanoidPart->Humanoid(), humanoid);
    EXPECT_EQ(plain->Entity(), humanoid);

    // The nearest entity of the right kind wins, even past a nearer one of another kind.
    eng::GameObject* top = Create("Top");
    Player* player = top->AddComponent<Player>();
    // The same probe has just answered null for Player. After the move it must find one, so a
    // failed lookup may not be kept as the final answer.
    root->GetTransform().SetParent(&top->GetTransform(), false);
    EXPECT_EQ(playerPart->Player(), player);
    EXPECT_EQ(playerPart->Entity(), humanoid);
}

TEST_F(EntityTest, ADestroyedEntityIsLookedUpAgain) {
    eng::GameObject* top = Create("Top");
    Player* outer = top->AddComponent<Player>();
    eng::GameObject* inner = Create("Inner", top);
    Player* innerPlayer = inner->AddComponent<Player>();
    Probe* probe = inner->AddComponent<Probe>("probe", &started);
    // This first lookup matters: it gives the probe a chance to remember innerPlayer, which the
    // checks below then require it to let go of.
    ASSERT_EQ(probe->Player(), innerPlayer);

    world.Destroy(innerPlayer);
    // Asked before the next tick, so a destroyed entity must be passed over at once. The repeat
    // after Frame shows that the answer stays the same once the world has moved on.
    EXPECT_EQ(probe->Player(), outer);
    Frame();
    EXPECT_EQ(probe->Player(), outer);
}

}  // namespace
}  // namespace Vornholt
