/*
 * Checks that DateTime reads and writes the HTTP form and the ISO 8601 form of a date, and that it
 * refuses malformed ones. One moment on a leap day serves as the expected value for most of the
 * texts. Reading gives an empty result for a text that is no date, which the second test relies
 * on.
 */
#include "engine/core/date_time.h"

#include <gtest/gtest.h>

namespace tide {
namespace {

using namespace std::chrono;

TEST(DateTime, ReadsAndWritesBothForms) {
    const DateTime leapDay = DateTime::From(sys_days(2024y / 2 / 29) + 23h + 5min + 9s);
    EXPECT_EQ(leapDay.ToHttpDate(), "Thu, 29 Feb 2024 23:05:09 GMT");
    EXPECT_EQ(DateTime::FromHttpDate("Thu, 29 Feb 2024 23:05:09 GMT"), leapDay);
    EXPECT_EQ((leapDay + 12ms).ToText(), "2024-02-29T23:05:09.0120000Z");

    // Digits too fine to keep are cut off, not rounded: 99.999 nanoseconds leave nothing. An
    // offset is taken away to get UTC, so 04:35:09 at +05:30 is 23:05:09 on the day before, here
    // across the end of February.
    const std::pair<const char*, DateTime> texts[] = {
        {"2024-02-29T23:05:09", leapDay},
        {"2024-02-29T23:05:09.012Z", leapDay + 12ms},
        {"2024-02-29T23:05:09.000000099999", leapDay},
        {"2024-03-01T04:35:09+05:30", leapDay},
        {"2024-02-29T20:05:09-03:00", leapDay},
        {"0001-01-01T00:00:00.0000000", DateTime()},
    };
    for (const auto& [text, moment] : texts) EXPECT_EQ(DateTime::FromText(text), moment) << text;
}

TEST(DateTime, RefusesWhatIsNoDate) {
    // The year 2023 has no 29 February. The offset on the first day of year 1 would lead to an
    // hour before the earliest DateTime, and the huge year must not wrap round into a valid one.
    for (const char* text :
         {"", "2023-02-29T00:00:00", "2024-13-01T00:00:00", "2024-01-01T24:00:00", "2024-01-01T00:00:00.",
          "2024-01-01T00:00:00Z!", "0001-01-01T00:00:00+01:00", "99999999999-01-01T00:00:00"}) {
        EXPECT_FALSE(DateTime::FromText(text)) << text;
    }
    for (const char* text : {"", "Thu, 30 Feb 2024 23:05:09 GMT", "Thu, 29 Fab 2024 23:05:09 GMT",
                             "Thu, 29 Feb 2024 23:05:09", "Thu, 29 Feb 202400000000 23:05:09 GMT"}) {
        EXPECT_FALSE(DateTime::FromHttpDate(text)) << text;
    }
}

}  // namespace
}  // namespace tide
