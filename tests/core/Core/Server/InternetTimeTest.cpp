/*
 * Checks a clock that shows server time as the device's time plus the UTC offset read from a
 * server reply. Only the offset of the reply is used, not its date or hour. The last offset is
 * kept in the preferences and used again by the next instance, while the mark for synchronized
 * time has to be earned anew by a reply.
 */
#include <gtest/gtest.h>

#include "core/Core/System/InternetTime.h"
#include "engine/app/PreferenceStore.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

const DateTime DeviceNow = DateTime::UnixEpoch + TimeSpan::FromSeconds(1'700'000'000);

TEST(InternetTimeTest, TheServerOffsetComesFromTheReplyTextAlone) {
    struct Case {
        const char* text;
        bool read;
        double offsetHours;
    };
    // The date in the text must still be valid: month 13 is refused although its offset is well
    // formed. "+0530" without a colon reads as 5.5 hours.
    const std::vector<Case> cases = {{"2025-01-01T12:00:00+02:00", true, 2.0},
                                     {"1999-07-04T00:00:00-05:00", true, -5.0},
                                     {"2025-01-01T12:00:00.123Z", true, 0.0},
                                     {"2025-01-01T12:00:00+0530", true, 5.5},
                                     {"garbage", false, 3.0},
                                     {"", false, 3.0},
                                     {"2025-13-01T12:00:00+02:00", false, 3.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The injected device clock stands still, so a difference in the results comes from the
        // offset alone. No preference store is given here.
        InternetTime time(nullptr, [] { return DeviceNow; });
        // Starting from +3 hours shows that an unreadable text keeps the earlier offset and does
        // not reset it to zero.
        time.ParseTimeFromResponse("2025-01-01T00:00:00+03:00");
        EXPECT_EQ(time.ParseTimeFromResponse(c.text), c.read);
        EXPECT_EQ(time.ServerNow(), DeviceNow + TimeSpan::FromHours(c.offsetHours));
        EXPECT_EQ(time.ServerNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(time.UtcNow(), DeviceNow);
    }
}

TEST(InternetTimeTest, WithoutAServerTimeTheServerClockIsTheDeviceClockUntilAnOffsetWasKept) {
    testing::TempDir dir;
    {
        PreferenceStore preferences(dir.Path() / "prefs.json");
        InternetTime first(&preferences, [] { return DeviceNow; });
        EXPECT_EQ(first.ServerNow(), DeviceNow);
        EXPECT_FALSE(first.IsTimeSync());
        // No offset in the text: the device's own.
        ASSERT_TRUE(first.ParseTimeFromResponse("2025-01-01T12:00:00"));
        EXPECT_EQ(first.ServerUtcOffset(), DateTime::LocalUtcOffset(DeviceNow));
        ASSERT_TRUE(first.ParseTimeFromResponse("2025-01-01T12:00:00+02:00"));
        EXPECT_TRUE(first.IsTimeSync());
    }
    // The first store has gone out of scope, so the offset of two hours can only come from the
    // file.
    PreferenceStore reopened(dir.Path() / "prefs.json");
    InternetTime next(&reopened, [] { return DeviceNow; });
    EXPECT_EQ(next.ServerNow(), DeviceNow + TimeSpan::FromHours(2));
    // A kept offset shifts the clock but does not count as synchronized.
    EXPECT_FALSE(next.IsTimeSync());
}

}  // namespace
}  // namespace landrix
