/*
 * Walks the name tables and checks that numbers, names and the lookups in both directions agree,
 * then that unknown input gives an empty result instead of an error.
 */
#include "game/core/config/enum_names.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace Tarnwick {
namespace {

// The numbers are stored in saved games: every enumeration counts up from 0
// in the order of its name table.
template <typename E>
void ExpectNamesCountUpFromZero() {
    int32_t expected = 0;
    for (const auto& [name, value] : EnumNameTable<E>::entries) {
        EXPECT_EQ(static_cast<int32_t>(value), expected) << name;
        EXPECT_EQ(EnumFromName<E>(name), value) << name;
        EXPECT_EQ(EnumName(value), name);
        ++expected;
    }
}

TEST(EnumNamesTest, NamesMatchTheirNumbers) {
    ExpectNamesCountUpFromZero<ItemCategory>();
    ExpectNamesCountUpFromZero<CraftCategory>();
    ExpectNamesCountUpFromZero<BuildingSpace>();
    ExpectNamesCountUpFromZero<WeaponType>();
    ExpectNamesCountUpFromZero<TypeInteract>();
    // Fixed numbers catch what the walk cannot: a value inserted early into both the enumeration
    // and its table still counts up, yet would move GARDEN from 8 to 9 and change the meaning of
    // saved games.
    EXPECT_EQ(static_cast<int32_t>(CraftCategory::GARDEN), 8);
    EXPECT_EQ(static_cast<int32_t>(TypeInteract::DOOR), 8);
    EXPECT_EQ(static_cast<int32_t>(WeaponType::Bow), 6);
}

TEST(EnumNamesTest, UnknownNamesAndValuesGiveNothing) {
    EXPECT_EQ(EnumFromName<ItemCategory>("resources"), std::nullopt);
    EXPECT_EQ(EnumFromName<WeaponType>("HOOK"), std::nullopt);
    EXPECT_EQ(EnumFromName<BuildingSpace>(""), std::nullopt);
    EXPECT_EQ(EnumName(static_cast<ItemCategory>(42)), "");
}

}  // namespace
}  // namespace Tarnwick
