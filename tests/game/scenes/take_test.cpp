// Taking an item bag with the take button, through the game controller's
// own take operation in the whole Game scene: the ray finds the bag on the
// deck, the button grows on it, the items go into the backpack with their
// message, and the bag flies into the view; a bag that does not fit keeps
// the rest and can be taken again once there is room.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/render/camera.h"
#include "game/inventory/inventory_controller.h"
#include "game/inventory/item_pickup.h"
#include "game/player/raycast_manager.h"
#include "tests/game/scenes/game_module_fixture.h"

namespace Tarnwick::scene_test {
namespace {

class TakeTest : public GameModuleTest {
protected:
    TakeTest() {
        Load();
        Run("teleport 0 0.46 0");
        Run("look 0 20");
        Frames(5);
    }

    // A bag dropped ahead of the camera, as the drop command throws it; the
    // ray meets it in the air, so the take button shows on it.
    ItemPickup& DropBag(const char* name, int32_t count) {
        Run(std::string("drop ") + name + " " + std::to_string(count));
        Frames(6);
        ItemPickup& bag = Part<RaycastManager>().GetItem();
        EXPECT_EQ(bag.nameItem, name);
        return bag;
    }

    int Count(const char* name) {
        int n = 0;
        const nlohmann::json state = State();
        for (const nlohmann::json& cell : state["inventory"]["cells"])
            if (cell["name"] == name) n += cell["count"].get<int>();
        return n;
    }
    InventoryController& Inventory() { return *Game().inventory; }
    void LookAt(const glm::vec3& at) {
        const glm::vec3 from = Part<RaycastManager>().WorldCam()->GetTransform().Position();
        const glm::vec3 d = at - from;
        const float yaw = glm::degrees(std::atan2(d.x, d.z));
        const float pitch = glm::degrees(std::atan2(-d.y, std::hypot(d.x, d.z)));
        Run("look " + std::to_string(yaw) + " " + std::to_string(pitch));
    }
};

TEST_F(TakeTest, AWholeBagGoesIntoTheBackpackAndFliesIntoTheView) {
    ItemPickup& bag = DropBag("Rope", 6);

    ASSERT_EQ(Press("btnTake"), "");
    EXPECT_EQ(Count("Rope"), 6);
    const nlohmann::json state = State();
    const nlohmann::json& rows = state["messages"]["items"];
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0]["name"], "Rope");
    EXPECT_EQ(rows[0]["count"], 6);
    EXPECT_TRUE(bag.isTake);
    EXPECT_TRUE(bag.isUpd);

    Seconds(0.6);
    EXPECT_FALSE(bag.GetGameObject().ActiveSelf()) << "back in its pool";
}

TEST_F(TakeTest, ABagThatDoesNotFitKeepsTheRestAndIsTakenOnceThereIsRoom) {
    // Room for exactly three ropes.
    const Item* plank = Inventory().FindItemByName("Plank");
    const Item* rope = Inventory().FindItemByName("Rope");
    const int cells = static_cast<int>(State()["inventory"]["cells"].size());
    Inventory().AddItem(plank, (cells - 1) * plank->stackSize, nullptr);
    Inventory().AddItem(rope, rope->stackSize - 3, nullptr);
    ItemPickup& bag = DropBag("Rope", 10);

    ASSERT_EQ(Press("btnTake"), "");
    EXPECT_EQ(bag.countItems, 7);
    EXPECT_FALSE(bag.isTake) << "what is left can still be taken";
    EXPECT_FALSE(bag.isUpd);
    bool full = false;
    const nlohmann::json state = State();
    for (const nlohmann::json& row : state["messages"]["info"])
        full = full || row["text"] == "Inventory is Full";
    EXPECT_TRUE(full);
    Seconds(1.0);
    EXPECT_TRUE(bag.GetGameObject().ActiveSelf());

    // It lies on the deck ahead; stepping up to it shows the button on it again.
    Inventory().ClearItems();
    const glm::vec3 at = bag.GetTransform().Position();
    Run("teleport " + std::to_string(at.x) + " 0.46 " + std::to_string(at.z - 0.6f));
    Frame();
    LookAt(at);
    Frames(20);
    ASSERT_EQ(&Part<RaycastManager>().GetItem(), &bag);
    ASSERT_EQ(Press("btnTake"), "");
    EXPECT_EQ(Count("Rope"), 7);
    EXPECT_TRUE(bag.isTake);
}

TEST_F(TakeTest, WithNothingInViewTheTakeTakesNothing) {
    EXPECT_NE(Press("btnTake"), "") << "the button only shows on a bag";
    Game().TakeItem();
    Frame();
    EXPECT_EQ(Count("Rope") + Count("Plank"), 0);
    EXPECT_TRUE(State()["messages"]["items"].empty());
}

}  // namespace
}  // namespace Tarnwick::scene_test
