// The whole way of an item bag into the backpack: the ray finds the bag, the
// take button grows on it, a press of the button takes the bag as the game
// controller does, and the bag flies into the view.
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/inventory/item_pickup.h"
#include "game/inventory/pickup_layer.h"
#include "game/player/raycast_manager.h"
#include "game/ui/hud_builder.h"
#include "game/ui/screen_gameplay.h"
#include "tests/game/inventory/inventory_fixture.h"

namespace inventory_test {
namespace {

using Tarnwick::ItemPickup;
using Tarnwick::RaycastManager;

constexpr double kFrame = 1.0 / 60.0;

class TakeButton : public InventoryTest {
protected:
    // The game controller's part: its loop advances the ray, its take
    // operation moves what the ray offers into the backpack.
    class Controller : public eng::Component {
    public:
        RaycastManager* ray = nullptr;
        InventoryController* inventory = nullptr;
        int takes = 0;
        void Update() override { ray->UpdRaycast(); }
        void TakeItem() {
            ++takes;
            ItemPickup& p = ray->GetItem();
            if (p.isTake || p.countItems <= 0) return;
            const bool all = inventory->AddItem(inventory->FindItemByName(p.nameItem), p.countItems, &p);
            p.isTake = true;
            if (all) {
                p.TakeObj();
            } else {
                p.TakeForce();
            }
        }
    };

    TakeButton() {
        world.AddSystem<eng::PhysicsWorld>();
        // The backpack is hidden during play; its cells still hold the items.
        screen->GetGameObject().SetActive(false);
        hud = Tarnwick::BuildHud(world, &canvas->GetTransform());

        eng::GameObject* player = world.CreateObject("Player");
        eng::GameObject* head = world.CreateObject("WorldCamera", &player->GetTransform());
        head->SetTag("MainCamera");
        head->GetTransform().SetPosition({0.0f, 1.6f, 0.0f});
        head->GetTransform().SetEulerAngles({30.0f, 0.0f, 0.0f});
        eng::Camera* cam = head->AddComponent<eng::Camera>();
        cam->SetNearClipPlane(0.05f);
        ray = player->AddComponent<RaycastManager>();
        ray->worldCam = cam;
        ray->layerMask = Tarnwick::kPickupMask;
        ray->Init(hud.screen->BtnTake(), hud.screen->BtnInteract());
        controller = player->AddComponent<Controller>();
        controller->ray = ray;
        controller->inventory = inventory;
        hud.screen->links.takeItem = {controller, &Controller::TakeItem};

        eng::GameObject* deck = world.CreateObject("Deck");
        deck->GetTransform().SetPosition({0.0f, 0.5f, 0.0f});
        deck->AddComponent<eng::BoxCollider>(glm::vec3(4.0f, 0.2f, 4.0f));
    }

    ItemPickup& DropBag(const char* name, int32_t count) {
        eng::GameObject* go =
            world.Instantiate(Tarnwick::kBagTemplate, {0.0f, 1.0f, 0.85f}, glm::quat(1, 0, 0, 0));
        ItemPickup* bag = go->GetComponent<ItemPickup>();
        bag->Init(count, name);
        return *bag;
    }

    std::string Press() {
        std::string why = eng::UISystem::Of(world)->Events().PressButton("btnTake");
        world.Tick(kFrame);
        return why;
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) world.Tick(kFrame);
    }

    Tarnwick::HudRefs hud;
    RaycastManager* ray = nullptr;
    Controller* controller = nullptr;
};

TEST_F(TakeButton, ABagFallsOntoTheDeckIsTakenWithTheButtonAndFliesIntoTheView) {
    ItemPickup& bag = DropBag("Rope", 6);
    EXPECT_NE(Press(), "");  // nothing targeted: the button is not there to press

    RunFor(1.5);  // the bag lands on the deck and the button grows on it
    EXPECT_GT(bag.GetTransform().Position().y, 0.5f);
    EXPECT_LT(bag.GetTransform().Position().y, 1.0f);
    ASSERT_EQ(&ray->GetItem(), &bag);

    EXPECT_EQ(Press(), "");
    EXPECT_EQ(controller->takes, 1);
    EXPECT_EQ(Cells()[0], (CellState{"Rope", 6}));
    ASSERT_EQ(msgs.size(), 1u);
    EXPECT_EQ(msgs[0].first, 6);
    EXPECT_TRUE(bag.isUpd);

    RunFor(0.5);
    EXPECT_FALSE(bag.GetGameObject().ActiveSelf());
}

TEST_F(TakeButton, ABagThatDoesNotFitKeepsTheRestAndTheFullMessageShows) {
    SetCells({{"Rope", 20}, {"Rope", 20}, {"Plank", 20}, {"Rope", 17}});
    ItemPickup& bag = DropBag("Rope", 10);
    RunFor(1.5);

    EXPECT_EQ(Press(), "");

    EXPECT_EQ(bag.countItems, 7);
    EXPECT_TRUE(bag.isTake);
    EXPECT_FALSE(bag.isUpd);
    ASSERT_EQ(infos.size(), 1u);
    EXPECT_EQ(infos[0].first, "Inventory is Full");
    RunFor(1.0);
    EXPECT_TRUE(bag.GetGameObject().ActiveSelf());
}

}  // namespace
}  // namespace inventory_test
