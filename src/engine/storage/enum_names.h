#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tide {

/// The member names of an enumeration, indexed by value; a value that no member has gives an empty name.
using EnumNames = std::vector<std::string_view>;

namespace detail {

/// Members with values from 0 up to this are found.
inline constexpr int kEnumValueLimit = 64;

/// The compiler spells out the template arguments, and so the member names, in this function's signature.
template <auto... Values>
const char* SpellValues() {
    return __PRETTY_FUNCTION__;
}

EnumNames NamesInSignature(std::string_view signature);

}  // namespace detail

/// The names of an `enum class` as they are declared; nothing needs listing by hand.
template <class Enum>
const EnumNames& NamesOf() {
    static const EnumNames names = []<int... Values>(std::integer_sequence<int, Values...>) {
        return detail::NamesInSignature(detail::SpellValues<static_cast<Enum>(Values)...>());
    }(std::make_integer_sequence<int, detail::kEnumValueLimit>{});
    return names;
}

/// `EnumName(Fruit::Apple)` is "Apple".
template <class Enum>
    requires std::is_enum_v<Enum>
std::string_view EnumName(Enum value) {
    const EnumNames& names = NamesOf<Enum>();
    const auto index = static_cast<size_t>(value);
    return index < names.size() ? names[index] : std::string_view();
}

/// The member with exactly this name.
template <class Enum>
std::optional<Enum> EnumFromName(std::string_view name) {
    const EnumNames& names = NamesOf<Enum>();
    for (size_t index = 0; index < names.size(); ++index) {
        if (!name.empty() && names[index] == name) return static_cast<Enum>(index);
    }
    return std::nullopt;
}

}  // namespace tide
