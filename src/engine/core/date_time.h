#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tide {

/// A stretch of calendar time. Whole `std::chrono` durations convert to it; `std::chrono::duration_cast` goes back.
using TimeSpan = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

/// A moment in UTC, in the years 1 to 9999. It can be a field of a record, where it is stored as ISO 8601 text.
struct DateTime {
    /// Since midnight on the first of January of year 1, so a default value is the earliest date.
    TimeSpan sinceEarliest{};

    /// By the device's clock.
    static DateTime UtcNow();
    static DateTime From(std::chrono::system_clock::time_point moment);

    /// "2025-03-09T14:05:00.0000000Z"
    std::string ToText() const;
    /// ISO 8601; the fraction and the zone are optional, and a time without a zone is UTC.
    static std::optional<DateTime> FromText(std::string_view text);

    /// RFC 1123, as in a "Date" header: "Sun, 09 Mar 2025 14:05:00 GMT".
    std::string ToHttpDate() const;
    static std::optional<DateTime> FromHttpDate(std::string_view text);

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {sinceEarliest + span}; }
    DateTime operator-(TimeSpan span) const { return {sinceEarliest - span}; }
    TimeSpan operator-(DateTime earlier) const { return sinceEarliest - earlier.sinceEarliest; }
};

}  // namespace tide
