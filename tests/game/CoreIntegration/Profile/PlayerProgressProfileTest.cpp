/*
 * Checks the progress profile through the real profile service: the defaults without a file, the
 * values read from a stored one, and what is written back on saving.
 */
#include "Scripts/CoreIntegration/Profile/PlayerProgressProfile.h"

#include <gtest/gtest.h>

#include "Scripts/CoreIntegration/GameTypes.h"
#include "tests/core/Core/App/Profile/ProfileFixture.h"

namespace landrix {
namespace {

class PlayerProgressProfileTest : public testing::ProfileFixture {
protected:
    static void SetUpTestSuite() {
        // This function hides the base's static one of the same name, so the base's setup has to
        // be called explicitly.
        ProfileFixture::SetUpTestSuite();
        RegisterGameTypes();
    }
    CommonProfile common;
    PlayerProgressProfile progress;
    ProfileService profiles;
};

TEST_F(PlayerProgressProfileTest, AFreshPlayerHasNoCompletionAnimationDueAndNoRevives) {
    Load(profiles, {&common, &progress}, common);
    EXPECT_EQ(progress.Name(), "PlayerProgressProfile");
    // Level indices start at 0, so -1 cannot be mistaken for a cleared first level.
    EXPECT_EQ(progress.LastLevelCleared, -1);
    EXPECT_EQ(progress.LevelReviveAttemptsLeft, 0);
    EXPECT_EQ(progress.FreeReviveAttemptsLeft, 0);
}

TEST_F(PlayerProgressProfileTest, ItsFileKeepsTheThreeCountsUnderTheirNames) {
    WriteFile("PlayerProgressProfile",
              R"({"LastLevelCleared": 4, "LevelReviveAttemptsLeft": 2, "FreeReviveAttemptsLeft": 1})");
    Load(profiles, {&common, &progress}, common);
    EXPECT_EQ(progress.LastLevelCleared, 4);
    EXPECT_EQ(progress.LevelReviveAttemptsLeft, 2);
    EXPECT_EQ(progress.FreeReviveAttemptsLeft, 1);

    progress.FreeReviveAttemptsLeft = 0;
    profiles.Save(&progress);
    // Read back from the file rather than the object: one count changed, and the other two must
    // survive the save.
    const auto stored = ReadJson("PlayerProgressProfile");
    EXPECT_EQ(stored["LastLevelCleared"], 4);
    EXPECT_EQ(stored["LevelReviveAttemptsLeft"], 2);
    EXPECT_EQ(stored["FreeReviveAttemptsLeft"], 0);
}

}  // namespace
}  // namespace landrix
