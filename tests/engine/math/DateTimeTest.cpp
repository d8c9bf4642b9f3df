/*
 * Pins down a calendar time held as a tick count with a kind (UTC, local or unspecified): its
 * fields, arithmetic, text forms and zone conversions. Tests that depend on the local zone first
 * build a LocalZone, which changes TZ for the whole process until it goes out of scope, so such
 * tests must not run in parallel threads. Because == ignores the kind, the kind is checked
 * separately wherever it matters. Zones are given as POSIX rule strings, so the expected offsets
 * don't depend on the machine's own setting.
 */
#include "engine/math/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace landrix {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in landrix beside DateTime;
// inside the unnamed namespace below it would not be found.
inline void PrintTo(DateTime d, std::ostream* os) {
    *os << d.ToString();
}

namespace {

// Sets the process's time zone for one test and restores it afterwards.
class LocalZone {
public:
    explicit LocalZone(const char* tz) {
        // The text is copied because the pointer from getenv may stop being valid once setenv
        // changes the variable.
        if (const char* old = std::getenv("TZ")) _old = old;
        setenv("TZ", tz, 1);
        // The C library caches the zone, so it is told to read TZ again after each change, here
        // and in the destructor.
        tzset();
    }
    ~LocalZone() {
        if (_old)
            setenv("TZ", _old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty string; the
    // destructor then removes the variable instead of writing one.
    std::optional<std::string> _old;
};

TEST(DateTimeTest, ADateIsCountedInTicksSinceYearOne) {
    EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc), DateTime::UnixEpoch);
    // The epoch is 719162 days after 1 January of year 1, at 864000000000 ticks of 100 ns a day.
    EXPECT_EQ(DateTime::UnixEpoch.Ticks(), 621355968000000000);
    // A millisecond is 10000 ticks, so the start of the last millisecond lies 9999 ticks before
    // the last tick.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), DateTime::MaxTicks - 9999);
    EXPECT_EQ(DateTime(2000, 1, 2) - DateTime(2000, 1, 1), TimeSpan(1, 0, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_EQ(DateTime(2023, 3, 1) - DateTime(2023, 2, 1), TimeSpan(28, 0, 0, 0));
}

TEST(DateTimeTest, CalendarFieldsComeBackFromTheTicks) {
    struct Case {
        int year, month, day, hour, minute, second, millisecond;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    // The rows sit on the edges of the leap-year rule. Day 60 is 29 February in 2000 (31 + 29) but
    // 1 March in 1900 (31 + 28 + 1), since a century year is a leap year only when 400 divides it.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0, DayOfWeek::Monday, 1},
        {1970, 1, 1, 0, 0, 0, 0, DayOfWeek::Thursday, 1},
        {2000, 2, 29, 12, 30, 45, 250, DayOfWeek::Tuesday, 60},
        {2000, 12, 31, 23, 59, 59, 999, DayOfWeek::Sunday, 366},
        {1900, 3, 1, 1, 2, 3, 4, DayOfWeek::Thursday, 60},
        {2024, 7, 15, 8, 0, 0, 0, DayOfWeek::Monday, 197},
        {2023, 12, 31, 0, 0, 0, 0, DayOfWeek::Sunday, 365},
        {9999, 12, 31, 23, 59, 59, 999, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        DateTime d(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
        EXPECT_EQ(d.Year(), c.year);
        EXPECT_EQ(d.Month(), c.month) << c.year;
        EXPECT_EQ(d.Day(), c.day) << c.year;
        EXPECT_EQ(d.Hour(), c.hour);
        EXPECT_EQ(d.Minute(), c.minute);
        EXPECT_EQ(d.Second(), c.second);
        EXPECT_EQ(d.Millisecond(), c.millisecond);
        EXPECT_EQ(d.DayOfWeek(), c.dayOfWeek) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear) << c.year;
        // Date drops the time and TimeOfDay drops the day, so together they must account for the
        // whole value.
        EXPECT_EQ(d.Date(), DateTime(c.year, c.month, c.day));
        EXPECT_EQ(d.TimeOfDay(), TimeSpan(0, c.hour, c.minute, c.second, c.millisecond));
    }
}

TEST(DateTimeTest, DatesThatDoNotExistAreRefused) {
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // A raw tick count is range-checked too, and so are the results of the Add methods below.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
}

TEST(DateTimeTest, AddingMovesAcrossDaysMonthsAndYears) {
    DateTime start(2023, 12, 31, 23, 59, 30, DateTimeKind::Utc);
    EXPECT_EQ(start.AddSeconds(45), DateTime(2024, 1, 1, 0, 0, 15));
    EXPECT_EQ(start.AddSeconds(45).Kind(), DateTimeKind::Utc);
    // The fraction counts: 59.5 minutes back from 23:59:30 is 59 minutes and 30 seconds, which
    // lands on 23:00:00.
    EXPECT_EQ(start.AddMinutes(-59.5), DateTime(2023, 12, 31, 23, 0, 0));
    // 1440 hours are 60 days: 31 to reach 31 January, then 29 more to reach the leap day.
    EXPECT_EQ(start.AddHours(24 * 60), DateTime(2024, 2, 29, 23, 59, 30));
    EXPECT_EQ(start.AddDays(1.5), DateTime(2024, 1, 2, 11, 59, 30));
    // 0.4 ms would be 4000 ticks, yet the time does not move: the amount is rounded to whole
    // milliseconds first.
    EXPECT_EQ(start.AddMilliseconds(0.4), start);
    EXPECT_EQ(start + TimeSpan(1, 0, 0, 0), DateTime(2024, 1, 1, 23, 59, 30));
    EXPECT_EQ(start - TimeSpan(0, 0, 30), DateTime(2023, 12, 31, 23, 59, 0));
    // A day missing from the target month is pulled back to that month's last day, and the time of
    // day stays.
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-13), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // Five months back from May crosses the year boundary, so the month has to wrap to 12 and the
    // year drop by one.
    EXPECT_EQ(DateTime(2024, 5, 15).AddMonths(-5), DateTime(2023, 12, 15));
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 1, 0, 0, 1));
    // Comparisons ignore the kind.
    EXPECT_EQ(DateTime(2024, 1, 1, DateTimeKind::Utc), DateTime(2024, 1, 1, DateTimeKind::Local));
}

TEST(DateTimeTest, AddingYearsBeyondTheCalendarIsAnErrorHoweverLargeTheCount) {
    // Years multiplied by 12 in 32 bits can wrap to a small, plausible month count, so the range
    // has to be checked without relying on that product. 178956971 * 12 is 2147483652, just past
    // the largest int.
    const DateTime start(2024, 1, 15);
    // 357913942 * 12 wraps round to 8 months, and -357913941 * 12 to 4.
    for (int years : {357913942, -357913941, 178956971, 2147483647, -2147483647 - 1, 10001, -10001, 7976, -2024})
        EXPECT_THROW((void)start.AddYears(years), std::out_of_range) << years;
    // These are the furthest valid steps, to years 9999 and 1. One more either way, 7976 or -2024,
    // is refused above.
    EXPECT_EQ(start.AddYears(7975), DateTime(9999, 1, 15));
    EXPECT_EQ(start.AddYears(-2023), DateTime(1, 1, 15));
    EXPECT_EQ(DateTime(1, 1, 1).AddYears(9998), DateTime(9999, 1, 1));
}

TEST(DateTimeTest, TheRoundTripTextSaysTheKind) {
    // POSIX offsets count westward, so -3 means three hours ahead of UTC, printed as +03:00. The
    // zone has no summer time, so the offset holds for every date here.
    LocalZone zone("XST-3");
    // The two texts differ only in the fraction: roundTrip always has seven digits, while iso
    // drops trailing zeros and, if nothing is left, the point as well. Half a second is .5000000
    // in one and .5 in the other.
    struct Case {
        DateTime value;
        const char* roundTrip;
        const char* iso;
    };
    const Case cases[] = {
        {DateTime(2024, 3, 1, 12, 30, 0, DateTimeKind::Utc), "2024-03-01T12:30:00.0000000Z",
         "2024-03-01T12:30:00Z"},
        {DateTime(2024, 3, 1, 12, 30, 0, DateTimeKind::Local), "2024-03-01T12:30:00.0000000+03:00",
         "2024-03-01T12:30:00+03:00"},
        {DateTime(2024, 3, 1, 12, 30, 0), "2024-03-01T12:30:00.0000000", "2024-03-01T12:30:00"},
        {DateTime(), "0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00"},
        {DateTime(1999, 12, 31, 23, 59, 59, 120, DateTimeKind::Utc).AddTicks(3),
         "1999-12-31T23:59:59.1200003Z", "1999-12-31T23:59:59.1200003Z"},
        {DateTime(2020, 6, 7, 8, 9, 10, 500, DateTimeKind::Utc), "2020-06-07T08:09:10.5000000Z",
         "2020-06-07T08:09:10.5Z"},
        {DateTime::MaxValue, "9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToString(), c.roundTrip);
        EXPECT_EQ(c.value.ToIsoString(), c.iso);
        for (const char* text : {c.roundTrip, c.iso}) {
            DateTime back = DateTime::Parse(text);
            EXPECT_EQ(back, c.value) << text;
            // The suffix alone carries the kind: Z gives Utc, an offset gives Local, and no suffix
            // leaves it unspecified.
            EXPECT_EQ(back.Kind(), c.value.Kind()) << text;
        }
    }
}

TEST(DateTimeTest, ParsingAcceptsShortFormsAndConvertsOffsetsToLocalTime) {
    LocalZone zone("XST-3");
    EXPECT_EQ(DateTime::Parse("2024-03-01"), DateTime(2024, 3, 1));
    EXPECT_EQ(DateTime::Parse("2024-03-01T07:05"), DateTime(2024, 3, 1, 7, 5, 0));
    EXPECT_EQ(DateTime::Parse("2024-03-01T07:05:09.1"), DateTime(2024, 3, 1, 7, 5, 9, 100));
    // 10:00 at -02:00 is 12:00 UTC, which reads 15:00 in this zone; the offset from the text is
    // not kept.
    DateTime fromOffset = DateTime::Parse("2024-03-01T10:00:00-02:00");
    EXPECT_EQ(fromOffset.Kind(), DateTimeKind::Local);
    EXPECT_EQ(fromOffset, DateTime(2024, 3, 1, 15, 0, 0));
    EXPECT_EQ(DateTime::Parse("2024-03-01T10:00:00+0530").ToUniversalTime(), DateTime(2024, 3, 1, 4, 30, 0));
    EXPECT_EQ(DateTime::Parse("2024-03-01T10:00:00+01").ToUniversalTime(), DateTime(2024, 3, 1, 9, 0, 0));
    // Fields need their full width, a time needs at least minutes, and a fraction has one to seven
    // digits. The last entry is well formed, but its instant falls an hour before year 1, so it is
    // reported as invalid text too.
    for (const char* bad :
         {"", "2024-3-1", "2024-03-01T", "2024-03-01T10", "2024-03-01T10:00:00.", "2024-02-30",
          "2024-03-01T10:00:00.12345678", "2024-03-01T25:00:00", "2024-03-01T10:00:00+1",
          "2024-03-01T10:00:00Zjunk", "2024-03-01 10:00:00", "0001-01-01T00:00:00+01:00"}) {
        DateTime parsed;
        EXPECT_FALSE(DateTime::TryParse(bad, parsed)) << bad;
        EXPECT_THROW(DateTime::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST(DateTimeTest, LocalAndUniversalTimesFollowTheZoneIncludingSummerTime) {
    // Five hours behind UTC in winter and four in summer, from the second Sunday of March to the
    // first Sunday of November, changing at 02:00 local time.
    LocalZone zone("EST5EDT,M3.2.0,M11.1.0");
    DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    EXPECT_EQ(winter.ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(winter.ToLocalTime().ToString(), "2024-01-15T07:00:00.0000000-05:00");
    DateTime summer(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(summer.ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime(), summer);
    EXPECT_EQ(summer.ToLocalTime().ToUniversalTime().Kind(), DateTimeKind::Utc);
    // The offset belongs to the instant passed in, not to today's date: in July it is the summer
    // one.
    EXPECT_EQ(DateTime::LocalUtcOffset(summer), TimeSpan(-4, 0, 0));
    // An unspecified time counts as local on the way to UTC and as UTC on the way to local.
    EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0).ToUniversalTime(), summer);
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0).ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
    // The hour after the spring change: 07:30 UTC is 03:30 EDT, and back.
    DateTime afterChange(2024, 3, 10, 7, 30, 0, DateTimeKind::Utc);
    EXPECT_EQ(afterChange.ToLocalTime(), DateTime(2024, 3, 10, 3, 30, 0));
    EXPECT_EQ(afterChange.ToLocalTime().ToUniversalTime(), afterChange);
    // The text of a local time round-trips through its offset.
    DateTime local = summer.ToLocalTime();
    EXPECT_EQ(DateTime::Parse(local.ToString()), local);
    EXPECT_EQ(DateTime::SpecifyKind(local, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
}

// When clocks go back, one hour of readings occurs twice, so the reading alone cannot name the
// instant. A local time made from UTC must therefore remember which of the two it is, or the way
// back would be an hour off.
TEST(DateTimeTest, ALocalTimeInTheRepeatedHourKeepsItsInstantAndItsOffset) {
    struct Case {
        const char* zone;
        DateTime utc;
        const char* local;
    };
    const char* const newYork = "EST5EDT,M3.2.0,M11.1.0";   // back from 02:00 EDT to 01:00 EST
    const char* const sydney = "AEST-10AEDT,M10.1.0,M4.1.0/3";  // back from 03:00 AEDT to 02:00 AEST
    // The New York rows close in on 06:00 UTC, when the clock goes back: one tick earlier reads
    // 01:59:59.9999999 at -04:00, and the instant itself reads 01:00:00 at -05:00. In Sydney the
    // change is at 16:00 UTC, so 15:30 and 16:30 UTC both read 02:30.
    const Case cases[] = {
        {newYork, DateTime(2024, 11, 3, 4, 59, 59, DateTimeKind::Utc), "2024-11-03T00:59:59.0000000-04:00"},
        {newYork, DateTime(2024, 11, 3, 5, 23, 50, DateTimeKind::Utc), "2024-11-03T01:23:50.0000000-04:00"},
        {newYork, DateTime(2024, 11, 3, 6, 0, 0, DateTimeKind::Utc).AddTicks(-1), "2024-11-03T01:59:59.9999999-04:00"},
        {newYork, DateTime(2024, 11, 3, 6, 0, 0, DateTimeKind::Utc), "2024-11-03T01:00:00.0000000-05:00"},
        {newYork, DateTime(2024, 11, 3, 6, 23, 50, DateTimeKind::Utc), "2024-11-03T01:23:50.0000000-05:00"},
        {newYork, DateTime(2024, 11, 3, 7, 0, 0, DateTimeKind::Utc), "2024-11-03T02:00:00.0000000-05:00"},
        {sydney, DateTime(2024, 4, 6, 15, 30, 0, DateTimeKind::Utc), "2024-04-07T02:30:00.0000000+11:00"},
        {sydney, DateTime(2024, 4, 6, 16, 30, 0, DateTimeKind::Utc), "2024-04-07T02:30:00.0000000+10:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local);
        // The zone must be in force before the conversion and the parsing below. It is restored at
        // the end of each pass, before the next one sets its own.
        LocalZone zone(c.zone);
        const DateTime local = c.utc.ToLocalTime();
        EXPECT_EQ(local.ToString(), c.local);
        EXPECT_EQ(local.ToUniversalTime(), c.utc);
        // Here the offset in the text is the only thing that tells the two equal readings apart.
        const DateTime parsed = DateTime::Parse(c.local);
        EXPECT_EQ(parsed.ToUniversalTime(), c.utc);
        EXPECT_EQ(parsed.ToString(), c.local);
    }
    LocalZone zone(newYork);
    // 05:23:50 UTC is the first 01:23:50, at -04:00. Adding ten minutes must not switch it to the
    // second pass at -05:00.
    const DateTime earlier = DateTime(2024, 11, 3, 5, 23, 50, DateTimeKind::Utc).ToLocalTime();
    EXPECT_EQ(earlier.AddMinutes(10).ToString(), "2024-11-03T01:33:50.0000000-04:00") << "added, it keeps its reading";
    // Made from its parts, a repeated reading is the later instant, as is an unspecified one.
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 23, 50, DateTimeKind::Local).ToUniversalTime(),
              DateTime(2024, 11, 3, 6, 23, 50));
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 23, 50).ToUniversalTime(), DateTime(2024, 11, 3, 6, 23, 50));
}

TEST(DateTimeTest, TheSystemClockGivesAUtcTimeWithItsLocalCounterpart) {
    DateTime utc = DateTime::UtcNow();
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    // The clock's value can't be predicted, so only its kind and a lower bound are checked.
    EXPECT_GT(utc, DateTime::UnixEpoch);
}

}  // namespace
}  // namespace landrix
