// Scenes, templates and scene-wide singletons.
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/core/object_template.h"
#include "engine/core/singleton.h"
#include "engine/core/world.h"

namespace {

// Checks that asynchronously loaded scenes and templates are complete before their components
// wake, and that singletons follow their duplicate policy within one world. AwakeProbe records in
// statics because builders create it out of the tests' reach, so a test resets them before it
// loads or instantiates. Scenes are registered as named steps, which LoadSceneAsync spreads over
// ticks. The singleton types register in Awake and unregister in OnDestroy, so an object's life
// decides what Existing returns.
struct AwakeProbe : eng::Component {
    static inline int awakes = 0;
    static inline bool siblingSeenInAwake = false;
    void Awake() override {
        ++awakes;
        // The parent is tested first because a scene's top-level object has none. Two children
        // mean that the sibling made after this one is already there.
        siblingSeenInAwake = GetTransform().Parent() && GetTransform().Parent()->ChildCount() == 2;
    }
};

void RegisterTestScenes() {
    eng::SceneRegistry::Register("TestA", [](eng::SceneSteps& steps) {
        steps.Add("one", [](eng::World& w) { w.CreateObject("a1"); });
        // The probe sits in the middle step, so waking it before the third step has run would show
        // up in the count.
        steps.Add("two", [](eng::World& w) { w.CreateObject("a2")->AddComponent<AwakeProbe>(); });
        steps.Add("three", [](eng::World& w) { w.CreateObject("a3"); });
    });
    eng::SceneRegistry::Register("TestB", [](eng::SceneSteps& steps) {
        steps.Add("only", [](eng::World& w) { w.CreateObject("b1"); });
    });
}

TEST(Scenes, LoadReplacesTheSceneAndKeepsSurvivors) {
    RegisterTestScenes();
    eng::World world;
    ASSERT_TRUE(world.LoadScene("TestA"));
    EXPECT_EQ(world.ActiveSceneName(), "TestA");
    eng::GameObject* keeper = world.CreateObject("keeper");
    world.DontDestroyOnLoad(keeper);
    // Held as a reference, not a raw pointer, because the next load destroys a1 and the test must
    // still be able to ask about it.
    eng::Ref<eng::GameObject> a1 = world.Find("a1");
    ASSERT_TRUE(a1);

    ASSERT_TRUE(world.LoadScene("TestB"));
    EXPECT_FALSE(a1);
    EXPECT_NE(world.Find("b1"), nullptr);
    EXPECT_EQ(world.Find("keeper"), keeper);

    // The failed load must name the missing scene in the log and leave TestB active.
    eng::ScopedLogCapture capture;
    EXPECT_FALSE(world.LoadScene("Nowhere"));
    EXPECT_TRUE(capture.sink.Contains("Nowhere"));
    EXPECT_EQ(world.ActiveSceneName(), "TestB");
}

TEST(Scenes, AsyncLoadStepsOncePerFrameAndWakesOnCompletion) {
    RegisterTestScenes();
    eng::World world;
    // Gives the asynchronous load an old scene whose b1 can be watched until the swap.
    world.LoadScene("TestB");
    AwakeProbe::awakes = 0;
    auto op = world.LoadSceneAsync("TestA");
    ASSERT_TRUE(op);
    std::vector<float> progress;
    while (!op->IsDone()) {
        world.Tick(0.016);
        progress.push_back(op->Progress());
        if (!op->IsDone()) {
            EXPECT_NE(world.Find("b1"), nullptr);  // old scene stays until the new one is complete
            EXPECT_EQ(AwakeProbe::awakes, 0);
        }
        // Ends the loop with a failure if the load never completes.
        ASSERT_LT(progress.size(), 10u);
    }
    // One tick per step gives 1/3, 2/3 and 1. The tick that runs the last step also swaps the
    // scenes and wakes the probe.
    EXPECT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0f / 3.0f, 1e-6f);
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(AwakeProbe::awakes, 1);
    EXPECT_EQ(world.Find("b1"), nullptr);
    EXPECT_EQ(world.ActiveSceneName(), "TestA");
}

TEST(Templates, InstanceAwakesAfterTheWholeTreeExists) {
    eng::TemplateRegistry::Register("Pair", [](eng::World& w, eng::Transform* parent) {
        eng::GameObject* root = w.CreateObject("Pair", parent);
        // The probe is attached before "right" exists, so an immediate Awake would see one child
        // instead of two.
        w.CreateObject("left", &root->GetTransform())->AddComponent<AwakeProbe>();
        w.CreateObject("right", &root->GetTransform());
        return root;
    });
    eng::World world;
    AwakeProbe::awakes = 0;
    AwakeProbe::siblingSeenInAwake = false;
    // The quaternion takes w first, so 1, 0, 0, 0 means no rotation.
    eng::GameObject* pair = world.Instantiate("Pair", glm::vec3(1, 2, 3), glm::quat(1, 0, 0, 0));
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(AwakeProbe::awakes, 1);
    EXPECT_TRUE(AwakeProbe::siblingSeenInAwake);
    EXPECT_EQ(pair->GetTransform().Position(), glm::vec3(1, 2, 3));

    eng::ScopedLogCapture capture;
    EXPECT_EQ(world.Instantiate("Missing"), nullptr);
    EXPECT_TRUE(capture.sink.Contains("Missing"));
}

struct FirstWins : eng::Component, eng::Singleton<FirstWins, eng::DuplicatePolicy::KeepFirst> {
    static constexpr const char* kObjectName = "FirstWins";
    void Awake() override { RegisterInstance(); }
    void OnDestroy() override { UnregisterInstance(); }
};

struct LaterDies : eng::Component, eng::Singleton<LaterDies, eng::DuplicatePolicy::DestroyDuplicate> {
    static constexpr const char* kObjectName = "LaterDies";
    void Awake() override { RegisterInstance(); }
    void OnDestroy() override { UnregisterInstance(); }
};

TEST(Singletons, PoliciesAndLazyCreation) {
    eng::World world;
    // No instance exists yet, so this call creates an object named after kObjectName and adds the
    // component to it.
    FirstWins* created = FirstWins::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetGameObject().Name(), "FirstWins");
    FirstWins* second = world.CreateObject("other")->AddComponent<FirstWins>();
    EXPECT_EQ(FirstWins::Instance(), created);
    EXPECT_NE(second, created);
    EXPECT_NE(world.Find("other"), nullptr);  // kept, just not the instance

    LaterDies* first = world.CreateObject("keep")->AddComponent<LaterDies>();
    // Adding the component runs Awake, which destroys the whole object before the call returns.
    // Only a reference can safely be asked about it afterwards.
    eng::Ref<eng::GameObject> dup = world.CreateObject("dup");
    dup->AddComponent<LaterDies>();
    EXPECT_FALSE(dup);  // destroyed itself (at once: outside a frame)
    EXPECT_EQ(LaterDies::Instance(), first);

    world.Destroy(&created->GetGameObject());
    // Existing looks without creating, where Instance would make a new object and hide the result.
    // The second FirstWins still lives on "other" but is not promoted.
    EXPECT_EQ(FirstWins::Existing(), nullptr);
}

TEST(Singletons, InstanceIsPerWorld) {
    LaterDies* inFirst;
    {
        // The scope ends the first world before the second is made, so an instance surviving it
        // would be found below.
        eng::World world;
        inFirst = LaterDies::Instance();
        ASSERT_NE(inFirst, nullptr);
    }
    eng::World world;
    // This must come before Instance, which creates an instance when there is none.
    EXPECT_EQ(LaterDies::Existing(), nullptr);
    EXPECT_NE(LaterDies::Instance(), nullptr);
}

}  // namespace
