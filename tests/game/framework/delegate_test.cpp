/*
 * Checks when two delegates compare equal, and that calling one reaches the bound method, free
 * function or function object. Target's methods leave different traces, so a result shows which of
 * them ran.
 */
#include "game/framework/delegate.h"

#include <gtest/gtest.h>

#include <string>

namespace Vornholt {
namespace {

struct Target {
    int calls = 0;
    void A() { ++calls; }
    void B() { calls += 10; }
    int Add(int x) const { return x + 1; }
    void Append(const std::string& text) { last = text; }
    std::string last;
};

struct Base {
    virtual ~Base() = default;
    virtual int Kind() const { return 1; }
};
struct Derived : Base {
    int Kind() const override { return 2; }
};

int FreeOne() {
    return 1;
}
int FreeTwo() {
    return 2;
}

TEST(Delegate, EqualExactlyWhenTargetAndMethodMatch) {
    // Both targets start with the same contents, so an unequal result comes from their addresses
    // and not from their state.
    Target t1, t2;
    using D = Delegate<void()>;
    struct Case {
        const char* name;
        D a, b;
        bool equal;
    };
    const Case cases[] = {
        {"same target, same method", D(&t1, &Target::A), D(&t1, &Target::A), true},
        {"same target, other method", D(&t1, &Target::A), D(&t1, &Target::B), false},
        {"other target, same method", D(&t1, &Target::A), D(&t2, &Target::A), false},
        {"empty and empty", D(), D(nullptr), true},
        {"empty and bound", D(), D(&t1, &Target::A), false},
        {"null target is empty", D(static_cast<Target*>(nullptr), &Target::A), D(), true},
    };
    for (const Case& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.name;
}

TEST(Delegate, FreeFunctionsAndFunctionObjectsCompareByIdentity) {
    using D = Delegate<int()>;
    EXPECT_TRUE(D(&FreeOne) == D(&FreeOne));
    EXPECT_FALSE(D(&FreeOne) == D(&FreeTwo));

    int counter = 0;
    auto first = [&counter] { return ++counter; };
    // The copy has its own address but captures the same counter. That is why the two delegates
    // differ, yet calling one after the other gives 1 and then 2.
    auto second = first;
    EXPECT_TRUE(D(&first) == D(&first));
    EXPECT_FALSE(D(&first) == D(&second));
    EXPECT_EQ(D(&first)(), 1);
    EXPECT_EQ(D(&second)(), 2);

    // Passed by value, unlike the two above. The closure object is gone after this statement, so
    // the later call must not depend on its address.
    D lambda = [] { return 7; };
    EXPECT_TRUE(lambda);
    EXPECT_EQ(lambda(), 7);
}

TEST(Delegate, CallsThroughTheBoundMethod) {
    Target t;
    // B adds 10 where A would add 1, so the total proves which method was bound.
    Delegate<void()>(&t, &Target::B)();
    EXPECT_EQ(t.calls, 10);

    const Target& constTarget = t;
    EXPECT_EQ((Delegate<int(int)>(&constTarget, &Target::Add)(4)), 5);

    // A listener may take by reference what the delegate passes by value.
    Delegate<void(std::string)>(&t, &Target::Append)("hello");
    EXPECT_EQ(t.last, "hello");

    Derived derived;
    Base* base = &derived;
    // Bound through a Base pointer, the call still goes through virtual dispatch and gives 2 from
    // Derived, not 1.
    EXPECT_EQ(Delegate<int()>(base, &Base::Kind)(), 2);
}

}  // namespace
}  // namespace Vornholt
