/*
 * Checks the run-time guard that names a type which is not an enum or lacks the flags mark, and
 * the bit helpers that combine, test and clear flags. A type counts as a flags enum through a
 * specialisation of IsFlagsEnum, made here for one of the two sample enums.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/core/common/enum_extensions.h"

namespace enum_test {
enum class Plain { A, B };
enum class Layers : uint8_t { None = 0, Water = 1, Raft = 2, Shark = 4 };
struct NotAnEnum {};
}  // namespace enum_test

// Has to stand before the first use of the trait for Layers, or the program is ill-formed.
template <>
struct Tarnwick::IsFlagsEnum<enum_test::Layers> : std::true_type {};

namespace {

using Tarnwick::EnumExtensions;

template <class T>
std::string CheckMessage(bool withFlags) {
    try {
        EnumExtensions::CheckIsEnum<T>(withFlags);
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
    return "";
}

TEST(EnumExtensions, CheckIsEnumNamesTheOffendingType) {
    EXPECT_EQ(CheckMessage<int>(false), "Type 'int' is not an enum");
    // Asks for flags too, yet the message is about the enum: that check comes first.
    EXPECT_EQ(CheckMessage<enum_test::NotAnEnum>(true), "Type 'enum_test::NotAnEnum' is not an enum");
    EXPECT_EQ(CheckMessage<enum_test::Plain>(true),
              "Type 'enum_test::Plain' doesn't have the 'Flags' attribute");
    EXPECT_EQ(CheckMessage<enum_test::Plain>(false), "");
    EXPECT_EQ(CheckMessage<enum_test::Layers>(true), "");
}

TEST(EnumExtensions, FlagHelpers) {
    using enum_test::Layers;
    // 1 | 2 gives 3; clearing Water below leaves 2, which is Raft.
    const Layers both = EnumExtensions::SetFlags(Layers::Water, Layers::Raft);
    EXPECT_TRUE(EnumExtensions::IsFlagSet(both, Layers::Raft));
    EXPECT_FALSE(EnumExtensions::IsFlagSet(both, Layers::Shark));
    EXPECT_EQ(EnumExtensions::ClearFlags(both, Layers::Water), Layers::Raft);
}

}  // namespace
