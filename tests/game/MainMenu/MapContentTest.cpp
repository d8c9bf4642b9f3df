/*
 * Checks the map content in two ways: the shipped map must load without errors and match the
 * shipped levels, and broken content must be refused with an error that names the place. The
 * broken cases start from one small valid map and go straight to validation, while the missing and
 * misspelt assets go through the loader.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/MainMenu/Map/MapContentReader.h"
#include "engine/assets/AssetCatalog.h"

namespace landrix {
namespace {

// Matches a part of a message, so the tests fix the place and the reason but not the full wording.
// An empty list gives false.
bool AnyContains(const std::vector<std::string>& errors, const std::string& part) {
    for (const auto& error : errors)
        if (error.find(part) != std::string::npos) return true;
    return false;
}

TEST(MapContent, TheShippedMapHasOneAreaWithEffectsForEveryShippedLevel) {
    AssetCatalog catalog({LANDRIX_TEST_ASSETS_DIR});
    std::vector<std::string> boardErrors;
    // The board content is loaded first because its number of levels is an input to the map's
    // validation.
    const CoreGameContent board = CoreGameContentReader::Load(catalog, boardErrors);
    std::vector<std::string> errors;
    const MapsContent maps = MapContentReader::Load(catalog, board.Levels.Levels.size(), errors);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // Stops the test here if the count is wrong, as the next line indexes the first map.
    ASSERT_EQ(maps.Maps.size(), 1u);
    EXPECT_EQ(maps.Maps[0].Areas.size(), board.Levels.Levels.size());
}

// The baseline for the error cases: two areas with one effect of 0.5 s each and defaults for the
// rest. It must stay valid, or a case could pass because of an error it did not cause.
MapContent ValidMap() {
    MapContent map;
    map.Name = "Test";
    map.Areas.resize(2);
    for (auto& area : map.Areas) area.CompleteVfxDurations = {0.5f};
    return map;
}

TEST(MapContent, ContentErrorsAreNamedWithTheirPlace) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing.
        void (*spoil)(MapContent&);
        // Three levels for two areas keeps the area count out of the way of the other errors. The
        // first case leaves the map as it is and lowers the levels to 1 instead.
        std::size_t levels;
        const char* error;
    };
    const Case cases[] = {
        {"more areas than levels", [](MapContent&) {}, 1, "it has 2 level areas but there are only 1 levels"},
        {"no areas", [](MapContent& m) { m.Areas.clear(); }, 3, "it has no level areas"},
        {"a marker without a completion effect", [](MapContent& m) { m.Areas[1].CompleteVfxDurations.clear(); }, 3,
         "Areas[1]: it has no completion effect"},
        {"an effect without length", [](MapContent& m) { m.Areas[0].CompleteVfxDurations = {0.0f}; }, 3,
         "Areas[0]: a completion effect of 0 s"},
        {"a negative delay", [](MapContent& m) { m.Areas[0].DurationShowCompleteVfx = -1.0f; }, 3,
         "Areas[0]: a negative delay"},
    };
    // As many areas as levels is the limit that still passes: 2 areas are accepted with 2 levels
    // and refused with 1.
    EXPECT_TRUE(MapContentReader::Validate(ValidMap(), 2).empty());
    for (const Case& c : cases) {
        MapContent map = ValidMap();
        c.spoil(map);
        const auto errors = MapContentReader::Validate(map, c.levels);
        EXPECT_TRUE(AnyContains(errors, c.error)) << c.name << ": " << ::testing::PrintToString(errors);
    }
}

TEST(MapContent, AMissingOrUnreadableAssetGivesNoMapAndSaysWhy) {
    AssetCatalog empty;
    std::vector<std::string> errors;
    EXPECT_TRUE(MapContentReader::Load(empty, 13, errors).Maps.empty());
    EXPECT_TRUE(AnyContains(errors, "MainMenu/MapsConfig.json: the asset is missing")) << ::testing::PrintToString(errors);

    AssetCatalog misspelt;
    // A field name the reader does not know rejects the whole map instead of being skipped, and
    // the error gives the path down to that field.
    misspelt.AddText(MapContentReader::Key, R"({"Maps": [{"Name": "A", "Areas": [{"IslandRadiuss": 2}]}]})");
    // Emptied so that the check below can match only what the second load reports.
    errors.clear();
    EXPECT_TRUE(MapContentReader::Load(misspelt, 13, errors).Maps.empty());
    EXPECT_TRUE(AnyContains(errors, "Maps[0].Areas[0].IslandRadiuss")) << ::testing::PrintToString(errors);
}

}  // namespace
}  // namespace landrix
