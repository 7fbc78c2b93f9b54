/*
 * Checks how Value stores, filters, compares and reports what it is given. A set value goes
 * through the filter first and is then stored, with the old value kept as the previous one, and
 * listeners are told afterwards if the two differ. FloatValueTest starts at 2 with one listener
 * attached, so its received list shows exactly which sets were reported.
 */
#include "game/framework/value.h"

#include <gtest/gtest.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cmath>
#include <limits>
#include <vector>

namespace Vornholt {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

template <class T>
struct Listener {
    std::vector<T> received;
    void OnChange(T value) { received.push_back(value); }
};

class FloatValueTest : public ::testing::Test {
protected:
    FloatValueTest() { value.AddChangeListener({&listener, &Listener<float>::OnChange}); }

    Value<float> value{2.0f};
    Listener<float> listener;
};

TEST(Value, StartsAtTheDefaultOrTheInitialValue) {
    EXPECT_FALSE(Value<bool>().Get());
    EXPECT_EQ(Value<float>().Get(), 0.0f);
    EXPECT_EQ(Value<glm::vec3>().Get(), glm::vec3(0.0f));
    EXPECT_EQ(Value<int*>().Get(), nullptr);

    Value<int> initial(5);
    EXPECT_EQ(initial.Get(), 5);
    EXPECT_EQ(initial.GetPreviousValue(), 5);
}

TEST_F(FloatValueTest, SetNotifiesOnlyRealChangesButAlwaysShiftsThePreviousValue) {
    value.Set(2.0f);
    EXPECT_TRUE(listener.received.empty());

    value.Set(3.0f);
    // Current and previous go from 3 and 2 to 3 and 3: the repeated set is not reported, but it
    // still shifts the previous value.
    value.Set(3.0f);
    EXPECT_EQ(listener.received, std::vector<float>{3.0f});
    EXPECT_EQ(value.Get(), 3.0f);
    EXPECT_EQ(value.GetPreviousValue(), 3.0f);
}

TEST_F(FloatValueTest, ListenersSeeTheNewValueAlreadyStored) {
    struct Reader {
        Value<float>* value;
        float seen = 0.0f;
        void OnChange(float) { seen = value->Get(); }
    } reader{&value};
    value.AddChangeListener({&reader, &Reader::OnChange});
    value.Set(9.0f);
    EXPECT_EQ(reader.seen, 9.0f);
}

TEST_F(FloatValueTest, ForceUpdateAlwaysNotifiesAndDontUpdateNever) {
    // The value is already 2, so a plain Set would stay silent here.
    value.SetAndForceUpdate(2.0f);
    EXPECT_EQ(listener.received, std::vector<float>{2.0f});

    value.SetAndDontUpdate(7.0f);
    EXPECT_EQ(listener.received.size(), 1u);
    EXPECT_EQ(value.Get(), 7.0f);
    // The silent setter skips the listeners but still moves the old 2 into the previous value.
    EXPECT_EQ(value.GetPreviousValue(), 2.0f);
}

// A filter gets the current value first and the proposed one second, and what it returns is
// stored.
float KeepPrevious(float previous, float) {
    return previous;
}
float ClampToTen(float, float next) {
    return next > 10.0f ? 10.0f : next;
}

TEST_F(FloatValueTest, FilterRewritesEverySetValue) {
    value.SetFilter(&ClampToTen);
    value.Set(50.0f);
    EXPECT_EQ(value.Get(), 10.0f);
    EXPECT_EQ(listener.received, std::vector<float>{10.0f});

    // Filtered to the current value: no change to report.
    value.Set(60.0f);
    EXPECT_EQ(listener.received.size(), 1u);

    // Skipping the listeners does not skip the filter, so 70 is stored as 10.
    value.SetAndDontUpdate(70.0f);
    EXPECT_EQ(value.Get(), 10.0f);
}

TEST_F(FloatValueTest, FilterThatKeepsThePreviousValueBlocksTheChange) {
    value.Set(4.0f);
    // Installed after the 4 is stored. Set earlier, it would have held the value at its initial 2.
    value.SetFilter(&KeepPrevious);
    value.Set(8.0f);
    EXPECT_EQ(value.Get(), 4.0f);
    EXPECT_EQ(value.GetPreviousValue(), 4.0f);
    EXPECT_EQ(listener.received, std::vector<float>{4.0f});

    // A null filter lets values through unchanged again.
    value.SetFilter(nullptr);
    value.Set(8.0f);
    EXPECT_EQ(value.Get(), 8.0f);
}

// NaN never equals itself under ==, so a plain comparison would report a change on each repeated
// set.
TEST_F(FloatValueTest, NaNCountsAsEqualToNaN) {
    value.Set(kNaN);
    value.Set(kNaN);
    ASSERT_EQ(listener.received.size(), 1u);
    EXPECT_TRUE(std::isnan(listener.received[0]));
    EXPECT_TRUE(value.Is(kNaN));
}

TEST_F(FloatValueTest, RemovedListenerIsNoLongerTold) {
    value.RemoveChangeListener({&listener, &Listener<float>::OnChange});
    value.Set(5.0f);
    EXPECT_TRUE(listener.received.empty());
}

TEST(Value, VectorsCompareComponentWise) {
    Value<glm::vec3> vector;
    Listener<glm::vec3> listener;
    vector.AddChangeListener({&listener, &Listener<glm::vec3>::OnChange});

    vector.Set({0.0f, 0.0f, 1.0f});
    vector.Set({0.0f, 0.0f, 1.0f});
    vector.Set({0.0f, kNaN, 1.0f});
    vector.Set({0.0f, kNaN, 1.0f});
    // Of the four sets, the first and third are reported. The second and fourth repeat the vector
    // before them, the fourth with a NaN in the same component.
    EXPECT_EQ(listener.received.size(), 2u);

    EXPECT_TRUE(vector.Is({0.0f, kNaN, 1.0f}));
    // There is no tolerance: a difference of 0.0001 in one component is enough to make the vectors
    // differ.
    EXPECT_FALSE(vector.Is({0.0f, kNaN, 1.0001f}));
    // Negative and positive zero count as equal, so the comparison is not made on the bits.
    EXPECT_TRUE(Value<glm::vec2>().Is(glm::vec2(-0.0f, 0.0f)));
}

}  // namespace
}  // namespace Vornholt
