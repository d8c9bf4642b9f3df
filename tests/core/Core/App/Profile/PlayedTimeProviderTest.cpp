/*
 * Tests how stored play time and the real time since start add up, before and after the profiles
 * load, by setting a manual clock to exact moments.
 */
#include "core/Core/App/Profile/PlayedTimeProvider.h"

#include <gtest/gtest.h>

#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

class PlayedTimeProviderTest : public testing::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        // Exact binary fractions, so the real time since start lands on whole seconds.
        loop.clock->SetFrameDelta(0.5);
    }
    // Moves the real time since start to `seconds`.
    void RealTimeAt(double seconds) { loop.clock->Advance(seconds - loop.loop.RealtimeSinceStartup()); }

    CommonProfile common;
    ProfileService profiles;
    PlayedTimeProvider provider;
};

TEST_F(PlayedTimeProviderTest, TheStoredTimePlusThisRunsRealTimeIsReturnedAndStored) {
    WriteFile("Common", R"({"PlayedTimeMilliseconds": 1000000})");
    provider.Construct(common, profiles);
    Load(profiles, {&common}, common);

    RealTimeAt(90.0);

    EXPECT_EQ(provider.GetPlayedTime(), 1090000);
    EXPECT_EQ(common.PlayedTimeMilliseconds, 1090000);
    RealTimeAt(90.25);
    // 1000000 + 90250: a second call must not add the first 90 seconds again, though the sum was
    // already stored.
    EXPECT_EQ(provider.GetPlayedTime(), 1090250);
}

TEST_F(PlayedTimeProviderTest, BeforeTheProfilesLoadOnlyTheRunCountsAndTheFileReplacesItLater) {
    WriteFile("Common", R"({"PlayedTimeMilliseconds": 5000})");
    provider.Construct(common, profiles);
    RealTimeAt(2.0);

    EXPECT_EQ(provider.GetPlayedTime(), 2000);
    EXPECT_EQ(common.PlayedTimeMilliseconds, 2000);

    Load(profiles, {&common}, common);
    EXPECT_EQ(common.PlayedTimeMilliseconds, 5000);
    RealTimeAt(10.0);
    // 5000 from the file plus the full 10 seconds since start, not just the time since the load.
    EXPECT_EQ(provider.GetPlayedTime(), 15000);
}

}  // namespace
}  // namespace landrix
