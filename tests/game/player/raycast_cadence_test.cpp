// The two rays run at their own rates: the take ray in frames whose number
// is divisible by 3, the interact ray in even frames.
#include <string>
#include <tuple>

#include "tests/game/player/raycast_fixture.h"

namespace raycast_test {
namespace {

// Checks on which frames each ray notices a new target, and that the buttons move in the frames
// between. Cadence puts one target in view after a varying number of frames, then steps one frame
// at a time until the ray under test reports it. A separate fixture test moves targets already
// found and compares the buttons with them after every frame.
enum class Ray { Take, Interact };

inline void PrintTo(Ray r, std::ostream* os) {
    *os << (r == Ray::Take ? "take ray" : "interact ray");
}

// Which ray, and how many frames pass before the target appears.
class Cadence : public RaycastTest, public ::testing::WithParamInterface<std::tuple<Ray, int>> {
protected:
    Ray Which() const { return std::get<0>(GetParam()); }
    int Every() const { return Which() == Ray::Take ? 3 : 2; }
    eng::GameObject* Found() const {
        return Which() == Ray::Take ? ray->targetObj.Get() : ray->targetObjInt.Get();
    }
    eng::GameObject* FoundByTheOther() const {
        return Which() == Ray::Take ? ray->targetObjInt.Get() : ray->targetObj.Get();
    }
    void PutTarget() {
        if (Which() == Ray::Take) {
            Pickup();
        } else {
            Debris();
        }
    }
};

TEST_P(Cadence, ATargetIsFoundInTheNextFrameOfTheRaysRateAndOnlyByThatRay) {
    for (int i = 0; i < std::get<1>(GetParam()); ++i) Frame();
    const int64_t appeared = FrameCount();
    PutTarget();

    int64_t foundAt = -1;
    for (int i = 0; i < 8 && foundAt < 0; ++i) {
        Frame();
        if (Found()) foundAt = FrameCount();
    }
    // A ray that found nothing leaves -1, which stops the test here before the remainder is taken.
    // If the target appears at frame 4, the take ray must find it at 6. If it appears at 3, that
    // frame is already over, so 6 is again right and the gap is the full 3.
    ASSERT_GT(foundAt, appeared);
    EXPECT_EQ(foundAt % Every(), 0);
    EXPECT_LE(foundAt - appeared, Every());

    RunFor(0.5);
    EXPECT_EQ(FoundByTheOther(), nullptr);
}

// Delays 0 to 5 start from every remainder of both 2 and 3, so each ray is tried at every point of
// its cycle.
INSTANTIATE_TEST_SUITE_P(Rays, Cadence,
                         ::testing::Combine(::testing::Values(Ray::Take, Ray::Interact),
                                            ::testing::Range(0, 6)),
                         [](const ::testing::TestParamInfo<std::tuple<Ray, int>>& info) {
                             return std::string(std::get<0>(info.param) == Ray::Take ? "Take" : "Interact") +
                                    "After" + std::to_string(std::get<1>(info.param)) + "Frames";
                         });

TEST_F(RaycastTest, FollowingOnScreenRunsEveryFrame) {
    Tarnwick::ItemPickup* bag = Pickup();
    Tarnwick::BoxItem* box = Debris(1.2f);
    RunFor(0.5);
    ASSERT_TRUE(ray->targetObj.Get());
    ASSERT_TRUE(ray->targetObjInt.Get());
    // Move both without their colliders being looked for again: the buttons follow at once.
    for (int i = 0; i < 3; ++i) {
        // The shifts add up to 0.06. Three frames in a row include one without the take ray and
        // one without the interact ray, so a button moved only by its ray would lag.
        const glm::vec3 step(0.01f * (i + 1), 0.0f, 0.0f);
        bag->GetTransform().SetPosition(bag->GetTransform().Position() + step);
        box->GetTransform().SetPosition(box->GetTransform().Position() + step);
        Frame();
        EXPECT_NEAR(glm::distance(take->ScreenCenter(), OnScreen(bag->GetTransform().Position())), 0.0f,
                    0.5f);
        const glm::vec3 above =
            box->GetTransform().Position() + glm::vec3(0.0f, RaycastManager::kInteractLift, 0.0f);
        EXPECT_NEAR(glm::distance(interact->ScreenCenter(), OnScreen(above)), 0.0f, 0.5f);
    }
}

}  // namespace
}  // namespace raycast_test
