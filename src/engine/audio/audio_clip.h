#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// A sound or a tune, by the name of its file in the asset folder's "sounds". In data files it is that name.
struct AudioClip {
    std::string name;

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const AudioClip&) const = default;

    std::string ToText() const { return name; }
    static std::optional<AudioClip> FromText(std::string_view text) { return AudioClip{std::string(text)}; }
};

}  // namespace tide
