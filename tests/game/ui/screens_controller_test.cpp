/*
 * Checks how a screens controller finds, shows, hides, stacks and orders the screens under one UI
 * root. Tests add screens as children of the root, call Build to hand them over before the
 * controller wakes, and run a frame where the screens must first have been hidden by its start.
 * The screens count their callbacks, which separates being shown or hidden from being told about
 * it. Draw order is read from the root's children, where later ones lie on top.
 */
#include "game/ui/screen_framework/screens_controller.h"

#include <string>
#include <typeindex>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_system.h"

namespace {

// Screens that count what the framework tells them.
class CountingScreen : public GUIScreen {
public:
    int shows = 0;
    int hides = 0;
    int listenerUpdates = 0;
    void OnShow() override { ++shows; }
    void OnHide() override { ++hides; }
    void UpdateListener() override { ++listenerUpdates; }
};
// The classes are empty on purpose: the controller looks screens up by type, so each one only has
// to be distinct.
class ScreenInventory : public CountingScreen {};
class ScreenCraft : public CountingScreen {};
class ScreenSettings : public CountingScreen {};
class ScreenCraftStation : public ScreenCraft {};  // derived: never found as ScreenCraft

class Screens : public ::testing::Test {
protected:
    template <class T>
    T& AddScreen(const std::string& name, ScreenLayer layer) {
        T* screen = world.CreateObject(name, &root->GetTransform())->AddComponent<T>();
        screen->guiLayer = layer;
        // Kept in the order of adding, which Build passes on unless it is given another.
        pending.emplace_back(screen);
        return *screen;
    }

    // The controller's object is the UI root, as in the game scene; the
    // screens are set before it wakes up.
    void Build(const std::vector<CountingScreen*>& order = {}) {
        // Without this scope the controller would wake inside AddComponent, while currentScreens
        // is still empty. Waking is put off until the scope ends, after the list has been filled.
        eng::World::DeferAwakeScope scope(world);
        controller = root->AddComponent<ScreensController>();
        if (order.empty()) {
            controller->currentScreens = pending;
        } else {
            for (CountingScreen* s : order) controller->currentScreens.emplace_back(s);
        }
    }

    // One tick lets a pending start run and delivers an OnShow asked for in the frame before.
    void Frame() { world.Tick(1.0 / 60.0); }

    std::vector<std::string> ChildOrder() const {
        std::vector<std::string> names;
        for (const eng::Transform* t : root->GetTransform().Children())
            names.push_back(t->GetGameObject().Name());
        return names;
    }

    eng::World world;
    // The initializer uses world, so world has to stay declared above it.
    eng::GameObject* root = world.CreateObject("UI");
    std::vector<eng::Ref<GUIScreen>> pending;
    ScreensController* controller = nullptr;
};

TEST_F(Screens, TheInstanceIsTheFirstControllerOrANewOneNamedAfterTheClass) {
    // No controller exists yet, so asking for the instance creates one together with its object.
    ScreensController* made = ScreensController::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetGameObject().Name(), "ScreensController");
    EXPECT_EQ(ScreensController::Instance(), made);

    // A controller added later is an ordinary component and does not take over as the instance.
    ScreensController* later = world.CreateObject("Other")->AddComponent<ScreensController>();
    EXPECT_NE(later, made);
    EXPECT_EQ(ScreensController::Instance(), made);
}

TEST_F(Screens, StartHidesEveryScreenWithoutTellingIt) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    Build();
    // Waking has already filled the controller's own list, but the screens stay active until the
    // first frame.
    EXPECT_EQ(controller->screens.size(), 1u);
    EXPECT_TRUE(inv.GetGameObject().ActiveSelf());
    Frame();
    EXPECT_FALSE(inv.GetGameObject().ActiveSelf());
    EXPECT_FALSE(inv.IsShowed());
    // Hiding at start skips OnHide, so the counts in the other tests begin at zero even after a
    // frame.
    EXPECT_EQ(inv.hides, 0);
}

TEST_F(Screens, FindsTheFirstScreenOfExactlyTheClass) {
    CountingScreen& station = AddScreen<ScreenCraftStation>("station", ScreenLayer::Main);
    CountingScreen& first = AddScreen<ScreenInventory>("first", ScreenLayer::Main);
    AddScreen<ScreenInventory>("second", ScreenLayer::Main);
    Build();
    // The station derives from ScreenCraft and was added first, so a lookup that accepted derived
    // classes would return it here.
    EXPECT_EQ(controller->FoundScreen<ScreenCraft>(), nullptr);
    EXPECT_EQ(controller->FoundScreen<ScreenCraftStation>(), &station);
    EXPECT_EQ(controller->FoundScreen<ScreenInventory>(), &first);
    EXPECT_EQ(controller->FoundScreen(std::type_index(typeid(ScreenInventory))), &first);
    // Every screen derives from GUIScreen, yet none is exactly that class.
    EXPECT_EQ(controller->FoundScreen<GUIScreen>(), nullptr);
}

TEST_F(Screens, OnShowComesOneFrameAfterShow) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    Build();
    Frame();
    // The screen is active and counts as shown within the call; only its OnShow waits for the next
    // frame.
    controller->ShowScreen<ScreenInventory>(false);
    EXPECT_TRUE(inv.IsShowed());
    EXPECT_TRUE(inv.GetGameObject().ActiveSelf());
    EXPECT_EQ(inv.shows, 0);
    Frame();
    EXPECT_EQ(inv.shows, 1);
    // A further frame checks that OnShow is delivered once and not on every frame.
    Frame();
    EXPECT_EQ(inv.shows, 1);

    controller->HideScreen<ScreenInventory>();
    EXPECT_FALSE(inv.IsShowed());
    EXPECT_FALSE(inv.GetGameObject().ActiveSelf());
    // Hiding has no such wait: OnHide has run by the time the call returns.
    EXPECT_EQ(inv.hides, 1);
}

TEST_F(Screens, HidingBeforeTheNextFrameCancelsOnShowUnlessTheScreenUsesItsCanvas) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    CountingScreen& craft = AddScreen<ScreenCraft>("craft", ScreenLayer::Main);
    // With isCanvas set, showing and hiding switch the canvas on and off and leave the object's
    // active state alone.
    craft.isCanvas = true;
    craft._canvas.Reset(craft.GetGameObject().AddComponent<eng::Canvas>());
    Build();
    Frame();
    // A canvas screen needs its object kept active by other means.
    craft.GetGameObject().SetActive(true);

    controller->ShowScreen<ScreenInventory>(false);
    controller->ShowScreen<ScreenCraft>(false);
    EXPECT_TRUE(craft._canvas->Enabled());
    controller->HideScreen<ScreenInventory>();
    controller->HideScreen<ScreenCraft>();
    EXPECT_FALSE(craft._canvas->Enabled());
    EXPECT_TRUE(craft.GetGameObject().ActiveSelf());
    Frame();
    EXPECT_EQ(inv.shows, 0);
    // The inventory's object went inactive, which cancelled its pending OnShow. The craft screen's
    // object stayed active, so its OnShow arrives even though it is hidden again by then.
    EXPECT_EQ(craft.shows, 1);
}

TEST_F(Screens, ShowingWithHideAllHidesEveryOtherScreenAndEmptiesTheStack) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    CountingScreen& craft = AddScreen<ScreenCraft>("craft", ScreenLayer::Main);
    CountingScreen& settings = AddScreen<ScreenSettings>("settings", ScreenLayer::Popup);
    Build();
    Frame();
    controller->PushScreen<ScreenSettings>(true);
    // Passing false leaves the other screens as they are, so both settings and inventory are shown
    // before the next call.
    controller->ShowScreen<ScreenInventory>(false);

    controller->ShowScreen<ScreenCraft>(true);
    EXPECT_TRUE(controller->screenStack.empty());
    EXPECT_FALSE(inv.IsShowed());
    EXPECT_FALSE(settings.IsShowed());
    EXPECT_TRUE(craft.IsShowed());
    // Each other screen gets its OnHide, shown or not.
    EXPECT_EQ(inv.hides, 1);
    EXPECT_EQ(settings.hides, 1);
    EXPECT_EQ(craft.hides, 0);

    controller->ShowScreen<ScreenCraft>(true);
    // The inventory was already hidden, and hiding all others still calls its OnHide a second
    // time. Screens must therefore expect an OnHide with no OnShow before it.
    EXPECT_EQ(inv.hides, 2);
}

TEST_F(Screens, PushingAndPoppingKeepsAStack) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    CountingScreen& settings = AddScreen<ScreenSettings>("settings", ScreenLayer::Popup);
    CountingScreen& craft = AddScreen<ScreenCraft>("craft", ScreenLayer::Main);
    Build();
    Frame();
    EXPECT_EQ(controller->GetTopPopupScreen(), nullptr);
    controller->PopScreen();  // empty: nothing

    controller->PushScreen<ScreenInventory>(false);
    controller->PushScreen<ScreenSettings>(true);
    Frame();
    EXPECT_TRUE(inv.IsShowed());
    // The top of the stack has offset 0 and the screen below it -1, so the newest is drawn over
    // the older one within a layer.
    EXPECT_EQ(inv.OffsetZ(), -1);
    EXPECT_EQ(settings.OffsetZ(), 0);
    EXPECT_EQ(controller->GetTopPopupScreen(), &settings);

    controller->PopScreen();
    EXPECT_FALSE(settings.IsShowed());
    EXPECT_TRUE(inv.IsShowed());
    Frame();
    EXPECT_EQ(inv.shows, 2);  // shown again as the new top
    // The inventory is on the Main layer and was not pushed as a pop-up; the call returns whatever
    // is on top of the stack.
    EXPECT_EQ(controller->GetTopPopupScreen(), &inv);

    // A screen pushed as not a pop-up hides what is on the stack.
    controller->PushScreen<ScreenCraft>(false);
    EXPECT_FALSE(inv.IsShowed());
    EXPECT_TRUE(craft.IsShowed());
    // The inventory is hidden but stays on the stack below the craft screen, with its offset
    // lowered to -1.
    EXPECT_EQ(controller->screenStack.size(), 2u);
    EXPECT_EQ(inv.OffsetZ(), -1);
    EXPECT_EQ(craft.OffsetZ(), 0);

    controller->HideAll();
    EXPECT_TRUE(controller->screenStack.empty());
    EXPECT_FALSE(craft.IsShowed());
}

TEST_F(Screens, SortingPutsHigherLayersAndOffsetsOnTop) {
    CountingScreen& popup = AddScreen<ScreenSettings>("popup", ScreenLayer::Popup);
    CountingScreen& main = AddScreen<ScreenInventory>("main", ScreenLayer::Main);
    CountingScreen& none = AddScreen<ScreenCraftStation>("none", ScreenLayer::None);
    Build();
    popup.SetOffsetZ(-1);  // still above a Main screen at 0
    controller->SortByLayer();
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"none", "main", "popup"}));
    // The controller's own list is sorted along with the children, so its last entry is the
    // topmost screen.
    EXPECT_EQ(controller->screens[2].Get(), &popup);

    // Within a layer, a higher offset draws later; offsets are hundredths of a layer.
    main.SetOffsetZ(250);
    controller->SortByLayer();
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"none", "popup", "main"}));
    none.SetOffsetZ(-50);
    // Equal offsets move both screens down by half a layer, so they keep their order between
    // themselves and main drops below the pop-up again.
    main.SetOffsetZ(-50);
    controller->SortByLayer();
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"none", "main", "popup"}));
}

// Other children of the UI root (the message columns) keep their slot between
// the screens: over the HUD, under every panel.
TEST_F(Screens, SortingKeepsOtherChildrenInTheirSlotsBetweenTheScreens) {
    CountingScreen& popup = AddScreen<ScreenSettings>("popup", ScreenLayer::Popup);
    // A plain object with no screen on it, second among the children. The order before sorting is
    // popup, messages, main, hud.
    world.CreateObject("messages", &root->GetTransform());
    AddScreen<ScreenInventory>("main", ScreenLayer::Main);
    AddScreen<ScreenCraftStation>("hud", ScreenLayer::None);
    Build();
    controller->SortByLayer();
    // The messages stay at index 1 while the sorted screens fill indices 0, 2 and 3 around them.
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"hud", "messages", "main", "popup"}));
    // Three layers down puts the pop-up under main, but the two only trade indices 2 and 3.
    popup.SetOffsetZ(-300);
    controller->SortByLayer();
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"hud", "messages", "popup", "main"}));
}

TEST_F(Screens, EveryShowAndHideSorts) {
    AddScreen<ScreenSettings>("settings", ScreenLayer::Popup);
    AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    Build();
    Frame();
    // Hiding the screens at start does not sort them, so they are still in the order they were
    // added.
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"settings", "inv"}));
    // The inventory is already hidden, and the call sorts all the same.
    controller->HideScreen<ScreenInventory>();
    EXPECT_EQ(ChildOrder(), (std::vector<std::string>{"inv", "settings"}));
}

TEST_F(Screens, ClassesWithoutAScreenAreIgnored) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    Build();
    Frame();
    // Asks to hide all others, but as no such screen exists nothing is hidden: the class is looked
    // up before anything changes.
    controller->ShowScreen<ScreenCraft>(true);
    controller->PushScreen<ScreenCraft>(false);
    controller->HideScreen<ScreenCraft>();
    // A null screen is ignored in the same way, even with the request to hide all.
    controller->ShowScreen(nullptr, true);
    EXPECT_EQ(inv.hides, 0);
    EXPECT_TRUE(controller->screenStack.empty());
}

TEST_F(Screens, ListenersAreStoredAndAnnounced) {
    CountingScreen& inv = AddScreen<ScreenInventory>("inv", ScreenLayer::Main);
    Build();
    IGuiListener listener;
    inv.SetGuiListener(&listener);
    EXPECT_EQ(inv.gameListener, &listener);
    inv.ClearListener();
    EXPECT_EQ(inv.gameListener, nullptr);
    // Setting and clearing each call UpdateListener once, which makes two.
    EXPECT_EQ(inv.listenerUpdates, 2);
}

}  // namespace
