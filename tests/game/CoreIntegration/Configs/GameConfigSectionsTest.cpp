/*
 * Loads the game's two configuration sections through the configuration service and checks which
 * source their values come from. With no file the defaults stay, a shipped copy replaces them, and
 * a cached copy wins over the shipped one. The base fixture supplies the catalog, the cache and
 * the load step.
 */
#include <gtest/gtest.h>

#include "Scripts/CoreIntegration/Configs/ApplicationConfig.h"
#include "Scripts/CoreIntegration/Configs/FeaturesConfig.h"
#include "Scripts/CoreIntegration/GameTypes.h"
#include "tests/core/Core/App/Config/ConfigFixture.h"

namespace landrix {
namespace {

class GameConfigSectionsTest : public testing::ConfigFixture {
protected:
    static void SetUpTestSuite() {
        // This static function hides the base one, so the base registration must be called
        // explicitly.
        ConfigFixture::SetUpTestSuite();
        RegisterGameTypes();
    }
};

TEST_F(GameConfigSectionsTest, SectionsAreNamedByTheirClassAndKeepTheirDefaultsWithoutAFile) {
    ApplicationConfig application;
    FeaturesConfig features;
    EXPECT_EQ(application.Name(), "ApplicationConfig");
    EXPECT_EQ(features.Name(), "FeaturesConfig");
    ConfigService service;
    Load(service, {&application, &features});
    EXPECT_EQ(application.AutoSaveCooldown, 0) << "no automatic saves unless configured";
    EXPECT_FALSE(features.IsBurningFilledLinesEnabled);
}

TEST_F(GameConfigSectionsTest, TheShippedCopiesSaveEveryMinuteAndBurnFilledLines) {
    // The fixture's catalog is swapped for one over the shipped assets, which has to happen before
    // Load.
    catalog.reset();
    catalog.emplace(std::vector<std::filesystem::path>{LANDRIX_TEST_ASSETS_DIR});
    ApplicationConfig application;
    FeaturesConfig features;
    ConfigService service;
    Load(service, {&application, &features});
    EXPECT_TRUE(Messages(LogType::Error).empty());
    EXPECT_EQ(application.AutoSaveCooldown, 60);
    EXPECT_TRUE(features.IsBurningFilledLinesEnabled);
}

TEST_F(GameConfigSectionsTest, ACachedCopyOverridesTheShippedOne) {
    // The two copies differ, 60 against 15, so the result shows which one was applied last.
    Ship("ApplicationConfig.json", R"({"AutoSaveCooldown": 60})");
    WriteCache("ApplicationConfig.json", R"({"AutoSaveCooldown": 15})");
    ApplicationConfig application;
    ConfigService service;
    Load(service, {&application});
    EXPECT_EQ(application.AutoSaveCooldown, 15);
}

}  // namespace
}  // namespace landrix
