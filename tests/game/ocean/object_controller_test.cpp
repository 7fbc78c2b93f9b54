// The pools: made once at start, handed out in cyclic order, and never
// handing out a member that is away from its holder (carried by the hook).
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/log.h"
#include "game/ocean/pooled_object.h"
#include "ocean_test_support.h"

namespace Tarnwick::ocean_test {
namespace {

class ObjectControllerTest : public OceanTest {
protected:
    // Copies the handles out as raw pointers in table order, so a test can compare them with the
    // order in which members are handed out.
    std::vector<eng::GameObject*> Members(const ObjectController& pools, int index) {
        std::vector<eng::GameObject*> out;
        for (const auto& m : pools.objectsPool[static_cast<size_t>(index)].members) out.push_back(m.Get());
        return out;
    }
};

// Pools(4, 2) fills slots 1 and 2 and leaves slot 0 without a template.
TEST_F(ObjectControllerTest, StartMakesNamedHoldersOfSwitchedOffMembers) {
    ObjectController* pools = Pools(4, 2);
    const eng::Transform& root = pools->GetTransform();
    // Slot 0 gets a holder too, even with nothing in it, so a holder's child index equals its pool
    // index.
    ASSERT_EQ(root.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const eng::Transform* holder = root.GetChild(i);
        EXPECT_EQ(holder->GetGameObject().Name(), "Parent_" + std::to_string(i));
        EXPECT_EQ(pools->objectsPool[static_cast<size_t>(i)].parent.Get(), &holder->GetGameObject());
    }
    EXPECT_EQ(root.GetChild(1)->ChildCount(), 4);
    EXPECT_EQ(root.GetChild(2)->ChildCount(), 2);
    for (eng::GameObject* m : Members(*pools, 1)) {
        EXPECT_FALSE(m->ActiveSelf());
        EXPECT_EQ(m->GetComponent<PooledObject>()->poolIndex, 1);
    }
    // Pools has already called CreatePools, and the controller's own start calls it again on the
    // first frame, so a repeat must not double the members.
    pools->CreatePools();  // a second call makes nothing more
    EXPECT_EQ(root.ChildCount(), 3);
    EXPECT_EQ(root.GetChild(1)->ChildCount(), 4);
}

// The turn moves on whether or not a member is still active: with five members, the sixth call
// takes back member 0 while it floats.
TEST_F(ObjectControllerTest, HandsOutInCyclicOrderEvenWhatIsStillInUse) {
    ObjectController* pools = Pools(5);
    const std::vector<eng::GameObject*> members = Members(*pools, 1);
    std::vector<eng::GameObject*> got;
    for (int i = 0; i < 6; ++i) {
        eng::GameObject* m = pools->GetObjRes(1);
        ASSERT_NE(m, nullptr);
        EXPECT_TRUE(m->ActiveSelf());
        // On the sixth pass member 0 still stood at (0, 0, 3) from the first one, so this shows
        // that handing out puts it back at the origin.
        EXPECT_EQ(m->GetTransform().Position(), glm::vec3(0.0f));
        m->GetTransform().SetPosition({float(i), 0.0f, 3.0f});  // floating somewhere
        got.push_back(m);
    }
    EXPECT_EQ(got, (std::vector<eng::GameObject*>{members[0], members[1], members[2], members[3], members[4],
                                                  members[0]}));
    // got[5] and got[0] are the same object, which holds the position written last, with x = 5.
    EXPECT_EQ(got[5]->GetTransform().Position(), glm::vec3(5.0f, 0.0f, 3.0f));
}

TEST_F(ObjectControllerTest, MemberAwayFromItsHolderIsPassedOverUntilGivenBack) {
    ObjectController* pools = Pools(3);
    const std::vector<eng::GameObject*> members = Members(*pools, 1);
    eng::GameObject* hook = world.CreateObject("hook");
    // This call also moves the turn on, so the search below begins at member 1.
    BoxItem* caught = pools->GetObjRes(1)->GetComponent<BoxItem>();  // member 0
    // Hooking reparents the debris under the hook, and that change of parent is what makes the
    // pool pass it over, not its active flag.
    caught->HookItem(hook->GetTransform());

    std::vector<eng::GameObject*> got;
    for (int i = 0; i < 4; ++i) got.push_back(pools->GetObjRes(1));
    EXPECT_EQ(got, (std::vector<eng::GameObject*>{members[1], members[2], members[1], members[2]}));
    EXPECT_EQ(caught->GetTransform().Parent(), &hook->GetTransform());

    caught->GetComponent<PooledObject>()->ReturnToPool();
    EXPECT_FALSE(caught->GetGameObject().ActiveSelf());
    EXPECT_EQ(caught->GetTransform().Parent(), &pools->objectsPool[1].parent->GetTransform());
    // The last handout was member 2, so the turn has come round to member 0, which is back under
    // its holder and can be taken again.
    EXPECT_EQ(pools->GetObjRes(1), members[0]);
    BoxItem* again = members[0]->GetComponent<BoxItem>();
    // A reused piece must not carry its last catch along: with the hooked flag set or the collider
    // off, it could not be caught afresh.
    EXPECT_FALSE(again->isHooked);
    EXPECT_TRUE(again->col->Enabled());
}

TEST_F(ObjectControllerTest, NothingToHandOut) {
    // The capture has to exist before CreatePools runs, or the message about the missing template
    // would go unrecorded.
    eng::ScopedLogCapture log;
    ObjectController* pools = world.CreateObject("pools")->AddComponent<ObjectController>();
    pools->objectsPool.resize(3);
    pools->objectsPool[1] = {{}, kTestDebris, 1, 0, {}};
    pools->objectsPool[2] = {{}, "NoSuchTemplate", 4, 0, {}};
    pools->CreatePools();
    EXPECT_TRUE(log.sink.Contains("no object template \"NoSuchTemplate\""));

    struct Case {
        const char* name;
        int index;
    };
    // The table has three slots, so 3 is the first index past its end. Slot 2 asked for four
    // members but has none, as its template is not registered.
    for (const Case& c : {Case{"unused slot", 0}, Case{"missing template", 2}, Case{"past the table", 3},
                          Case{"negative", -1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pools->GetObjPool(c.index), nullptr);
    }
    eng::GameObject* hook = world.CreateObject("hook");
    pools->GetObjRes(1)->GetComponent<BoxItem>()->HookItem(hook->GetTransform());
    EXPECT_EQ(pools->GetObjRes(1), nullptr);  // its only member is on the hook
}

// A pool of one makes both calls return the same piece. The speed of 99 lies far outside 0.2 to
// 0.4, so it shows whether a call picked a new speed.
TEST_F(ObjectControllerTest, OnlyGetObjResPreparesDebris) {
    ObjectController* pools = Pools(1);
    BoxItem* item = Members(*pools, 1)[0]->GetComponent<BoxItem>();
    item->speed = 99.0f;
    pools->GetObjPool(1);
    EXPECT_EQ(item->speed, 99.0f);
    pools->GetObjRes(1);
    EXPECT_GE(item->speed, 0.2f);
    EXPECT_LE(item->speed, 0.4f);
}

// CreatePools is not called here: the first frame has to do it. Two children are expected because
// the empty slot 0 has a holder as well.
TEST_F(ObjectControllerTest, StartsItsPoolsWhenTheWorldStartsIt) {
    auto* pools = world.CreateObject("pools")->AddComponent<ObjectController>();
    pools->objectsPool.resize(2);
    pools->objectsPool[1] = {{}, kTestDebris, 2, 0, {}};
    EXPECT_EQ(pools->GetTransform().ChildCount(), 0);
    Frame();
    EXPECT_EQ(pools->GetTransform().ChildCount(), 2);
    EXPECT_EQ(pools->objectsPool[1].members.size(), 2u);
}

}  // namespace
}  // namespace Tarnwick::ocean_test
