/*
 * Cuts enumerator names out of a function signature, splitting the text after the first '<' at
 * commas and closing brackets.
 */
#include "engine/storage/enum_names.h"

#include <cctype>

namespace tide::detail {
namespace {

/// A member is spelled "tide::Fruit::Apple"; a value without one "(tide::Fruit)7" or just "7".
std::string_view MemberName(std::string_view spelling) {
    // With no separator, npos + 1 wraps to 0 and the whole spelling is kept.
    const std::string_view name = spelling.substr(spelling.find_last_of(" :)") + 1);
    return std::isdigit(static_cast<unsigned char>(name.front())) ? std::string_view() : name;
}

}  // namespace

EnumNames NamesInSignature(std::string_view signature) {
    std::string_view list = signature.substr(signature.find('<') + 1);
    EnumNames names;
    for (size_t end; (end = list.find_first_of(",>")) != std::string_view::npos; list.remove_prefix(end + 1)) {
        // Values without a member add an empty name, so index and value stay equal.
        names.push_back(MemberName(list.substr(0, end)));
    }
    while (!names.empty() && names.back().empty()) names.pop_back();
    return names;
}

}  // namespace tide::detail
