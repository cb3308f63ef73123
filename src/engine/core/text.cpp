/*
 * Byte-wise ASCII text helpers. Lowering and comparing share one letter-folding function, so they
 * agree on which letters match.
 */
#include "engine/core/text.h"

#include <algorithm>

namespace tide {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

}  // namespace

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) letter = Lower(letter);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) { return Lower(x) == Lower(y); });
}

// The result is a view into the caller's text, so it must not outlive it. For " ab " the ends are
// 1 and 2, giving length 2; blank text returns early because substr would throw on npos.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace tide
