/*
 * Checks that the user id is taken from the common profile section when the service starts and is
 * not read again later. The profile therefore has to be loaded first.
 */
#include "core/Core/App/Profile/UserInfo.h"

#include <gtest/gtest.h>

#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

class UserInfoTest : public testing::ProfileFixture {
protected:
    CommonProfile common;
    ProfileService profiles;
    UserInfo info;
};

TEST_F(UserInfoTest, TheIdIsTheBackendUserIdAtTheStartAndStaysSo) {
    WriteFile("Common", R"({"ServerUserId": "user-42"})");
    Load(profiles, {&common}, common);
    info.Construct(&common);
    // The country code already has this placeholder after Construct, before any load.
    EXPECT_EQ(info.CountryCode.Value(), "NA");

    StartLoaded(info);

    EXPECT_EQ(info.State(), ServiceState::Ready);
    EXPECT_EQ(info.Id(), "user-42");
    common.ServerUserId = "user-43";
    EXPECT_EQ(info.Id(), "user-42");
}

TEST_F(UserInfoTest, TheIdIsEmptyBeforeRegistrationAndUnknownWithoutAProfile) {
    Load(profiles, {&common}, common);
    info.Construct(&common);
    StartLoaded(info);
    EXPECT_EQ(info.Id(), "");

    UserInfo withoutProfile;
    // A null profile is accepted. "Unknown" then tells this case from a profile that has no id
    // yet.
    withoutProfile.Construct(nullptr);
    StartLoaded(withoutProfile);
    EXPECT_EQ(withoutProfile.Id(), "Unknown");
}

}  // namespace
}  // namespace landrix
