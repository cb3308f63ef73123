/*
 * Converts moments to and from ISO 8601 and HTTP date text, counting ticks of a ten-millionth of a
 * second from the start of year 1. Both parsers pull fields off the left of the text with a
 * `Scanner`, whose failure sticks, so they read straight through and check `Finished` once at the
 * end. `Compose` then rejects impossible dates and moments outside the calendar. Formatting goes
 * the other way, splitting the tick count into a day and the time within it.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/platform/platform.h"

namespace tide {
namespace {

using namespace std::chrono;

constexpr sys_days kEarliestDay = 1y / January / 1;
constexpr TimeSpan kEndOfCalendar = sys_days(10000y / January / 1) - kEarliestDay;
constexpr std::array<std::string_view, 7> kWeekdays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::array<std::string_view, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

/// Takes a text apart from the left. After one mismatch it yields zeros, and `Finished` is false.
class Scanner {
public:
    explicit Scanner(std::string_view text) : rest_(text) {}

    bool Finished() const { return !failed_ && rest_.empty(); }
    bool AtDigit() const { return !rest_.empty() && rest_.front() >= '0' && rest_.front() <= '9'; }

    // For optional parts: a mismatch takes nothing and is not a failure, unlike in `After`.
    bool Accept(std::string_view word) {
        const bool found = rest_.starts_with(word);
        if (found) rest_.remove_prefix(word.size());
        return found;
    }

    Scanner& After(std::string_view word) {
        failed_ |= !Accept(word);
        return *this;
    }

    // Needs this many digits and takes no more: with 2, "7:" fails, while "123" gives 12 and
    // leaves "3" to trip the next step.
    unsigned Number(int digits, unsigned max = 9999) {
        unsigned number = 0;
        for (; digits > 0 && AtDigit(); --digits, rest_.remove_prefix(1)) {
            number = number * 10 + static_cast<unsigned>(rest_.front() - '0');
        }
        failed_ |= digits > 0 || number > max;
        return failed_ ? 0 : number;
    }

    unsigned OneOf(const auto& words) {
        // `Accept` also removes the word it finds, and the search stops there, so just one is
        // taken.
        const auto word = std::ranges::find_if(words, [this](std::string_view each) { return Accept(each); });
        failed_ |= word == words.end();
        return failed_ ? 0 : static_cast<unsigned>(word - words.begin());
    }

    minutes HoursAndMinutes() {
        // In a statement of its own, since the operands of `+` may be evaluated in either order.
        const hours hour(Number(2, 23));
        return hour + minutes(After(":").Number(2, 59));
    }

    TimeSpan TimeOfDay() {
        const minutes whole = HoursAndMinutes();
        return whole + seconds(After(":").Number(2, 59));
    }

private:
    std::string_view rest_;
    bool failed_ = false;
};

std::optional<DateTime> Compose(unsigned yearNumber, unsigned monthNumber, unsigned dayNumber, TimeSpan time) {
    const year_month_day date = year(static_cast<int>(yearNumber)) / month(monthNumber) / day(dayNumber);
    if (!date.ok()) return std::nullopt;
    const TimeSpan since = sys_days(date) - kEarliestDay + time;
    // Checked with the time included, as a zone can push a moment over the edge:
    // 0001-01-01T00:30+01:00 falls before the start.
    if (since < TimeSpan::zero() || since >= kEndOfCalendar) return std::nullopt;
    return DateTime{since};
}

sys_days DayOf(DateTime moment) {
    return kEarliestDay + floor<days>(moment.sinceEarliest);
}

std::string TimeOfDayText(DateTime moment) {
    const hh_mm_ss time(moment.sinceEarliest % days(1));
    return fmt::format("{:02}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

DateTime DateTime::UtcNow() {
    return From(Platform::Current().GetClock().UtcNow());
}

DateTime DateTime::From(system_clock::time_point moment) {
    // Rounds down to a whole tick, also for moments before 1970.
    return {floor<TimeSpan>(moment) - kEarliestDay};
}

std::string DateTime::ToText() const {
    const year_month_day date = DayOf(*this);
    // The remainder is in ticks, so half a second prints as 5000000.
    return fmt::format("{:04}-{:02}-{:02}T{}.{:07}Z", int{date.year()}, unsigned{date.month()}, unsigned{date.day()},
                       TimeOfDayText(*this), (sinceEarliest % 1s).count());
}

std::optional<DateTime> DateTime::FromText(std::string_view text) {
    Scanner scanner(text);
    const unsigned yearNumber = scanner.Number(4);
    const unsigned monthNumber = scanner.After("-").Number(2);
    const unsigned dayNumber = scanner.After("-").Number(2);
    TimeSpan time = scanner.After("T").TimeOfDay();
    if (scanner.Accept(".")) {
        TimeSpan place = 1s;
        // ".25" adds 2,000,000 and then 500,000 ticks. From the eighth digit on `place` is 0, so
        // the rest is read but dropped.
        do time += (place /= 10) * scanner.Number(1);
        while (scanner.AtDigit());
    }
    if (scanner.Accept("+")) {
        // A zone ahead of UTC is taken off: 14:05+02:00 is 12:05 UTC.
        time -= scanner.HoursAndMinutes();
    } else if (scanner.Accept("-")) {
        time += scanner.HoursAndMinutes();
    } else {
        // The result does not matter: with no zone the text must end here, which `Finished`
        // checks.
        scanner.Accept("Z");
    }
    return scanner.Finished() ? Compose(yearNumber, monthNumber, dayNumber, time) : std::nullopt;
}

std::string DateTime::ToHttpDate() const {
    const year_month_day date = DayOf(*this);
    return fmt::format("{}, {:02} {} {:04} {} GMT", kWeekdays[weekday(DayOf(*this)).c_encoding()], unsigned{date.day()},
                       kMonths[unsigned{date.month()} - 1], int{date.year()}, TimeOfDayText(*this));
}

std::optional<DateTime> DateTime::FromHttpDate(std::string_view text) {
    Scanner scanner(text);
    scanner.OneOf(kWeekdays);
    const unsigned dayNumber = scanner.After(", ").Number(2);
    // The index counts from 0, so "Mar" gives 2 and becomes month 3.
    const unsigned monthNumber = scanner.After(" ").OneOf(kMonths) + 1;
    const unsigned yearNumber = scanner.After(" ").Number(4);
    const TimeSpan time = scanner.After(" ").TimeOfDay();
    return scanner.After(" GMT").Finished() ? Compose(yearNumber, monthNumber, dayNumber, time) : std::nullopt;
}

}  // namespace tide
