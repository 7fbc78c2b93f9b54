#pragma once
// Helpers for flag enumerations. An enumeration is a flag set when it
// specialises IsFlagsEnum:
//   template <> struct Tarnwick::IsFlagsEnum<MyFlags> : std::true_type {};
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

namespace Tarnwick {

template <class T>
struct IsFlagsEnum : std::false_type {};

// The type's full name as the compiler spells it, e.g. "Tarnwick::ItemCategory".
template <class T>
constexpr std::string_view TypeFullName() {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view key = "T = ";
    constexpr size_t begin = pretty.find(key) + key.size();
    constexpr size_t end = pretty.find_first_of(";]", begin);
    return pretty.substr(begin, end - begin);
}

class EnumExtensions {
public:
    EnumExtensions() = delete;

    // Throws std::invalid_argument when T is not an enumeration, or, with
    // withFlags, not a flag enumeration.
    template <class T>
    static void CheckIsEnum(bool withFlags) {
        if constexpr (!std::is_enum_v<T>) {
            throw std::invalid_argument(Format("Type '{0}' is not an enum", TypeFullName<T>()));
        } else {
            if (withFlags && !IsFlagsEnum<T>::value)
                throw std::invalid_argument(
                    Format("Type '{0}' doesn't have the 'Flags' attribute", TypeFullName<T>()));
        }
    }

    template <class T>
    static bool IsFlagSet(T value, T flag) {
        static_assert(IsFlagsEnum<T>::value, "IsFlagSet, SetFlags and ClearFlags need a flag enumeration");
        const auto f = Bits(flag);
        return (Bits(value) & f) == f;
    }

    template <class T>
    static T SetFlags(T value, T flags) {
        static_assert(IsFlagsEnum<T>::value, "IsFlagSet, SetFlags and ClearFlags need a flag enumeration");
        return static_cast<T>(Bits(value) | Bits(flags));
    }

    template <class T>
    static T ClearFlags(T value, T flags) {
        static_assert(IsFlagsEnum<T>::value, "IsFlagSet, SetFlags and ClearFlags need a flag enumeration");
        return static_cast<T>(Bits(value) & ~Bits(flags));
    }

private:
    template <class T>
    static auto Bits(T v) {
        return static_cast<std::make_unsigned_t<std::underlying_type_t<T>>>(v);
    }

    static std::string Format(std::string_view pattern, std::string_view name) {
        std::string out(pattern);
        const size_t at = out.find("{0}");
        return out.replace(at, 3, name);
    }
};

}  // namespace Tarnwick
