#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/app/Log.h"

namespace landrix {
namespace {

// A small content set that is valid as it stands; each case below breaks one thing in it.
std::map<std::string, std::string> ValidContent() {
    return {
        {"CoreGame/FiguresConfig.json", R"({"Figures": [
            {"FigureType": "SingleBlock", "Prefab": {"Blocks": [{"x": 0, "y": 0, "z": 0}]}},
            {"FigureType": "ShapeO", "Prefab": {"Blocks": [
                {"x": -0.5, "y": 0, "z": 0.5}, {"x": 0.5, "y": 0, "z": 0.5},
                {"x": -0.5, "y": 0, "z": -0.5}, {"x": 0.5, "y": 0, "z": -0.5}],
                "ColliderSize": {"x": 2, "y": 1, "z": 2}}}]})"},
        {"CoreGame/BuildingsConfig.json", R"({"Buildings": [{"BuildingType": "BuildingWindmill",
            "RecipeBook": [{"SourceReliefType": "Plain", "ExchangeRate": 0.5}], "BuildingPrefab": "Buildings/Windmill",
            "AffectedRangeHorizontal": 2}]})"},
        {"CoreGame/ReliefsConfig.json", R"({"ReliefMeshesData": [
            {"ReliefType": "Plain", "BoxMeshes": ["p"], "ReliefMeshes": ["P"]},
            {"ReliefType": "Forest", "BoxMeshes": ["f"], "ReliefMeshes": ["F"]},
            {"ReliefType": "Mountains", "BoxMeshes": ["m"], "ReliefMeshes": ["M"]},
            {"ReliefType": "River", "BoxMeshes": ["r"], "ReliefMeshes": ["R"]}]})"},
        {"CoreGame/QueueConfig.json", R"({"QueueFigureScale": 0.5, "AppearAnimationDuration": 0.25,
            "AppearAnimationEase": "OutBack", "AppearPositionOffset": {"x": 0, "y": 0, "z": -3}, "MaxQueueSize": 2})"},
        {"CoreGame/UIGameCoreConfig.json",
         R"({"ResourceViewInfos": [{"ResourceType": "Food", "ResourceSprite": "food"}],
            "DelayBeforOpenWinScreen": 1.5})"},
        {"CoreGame/BoardSteps/Fields.json", R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1,
            "RotationSettings": [{"Angle": 90, "Weight": 1}]}], "Reliefs": [{"Relief": "Plain", "Weight": 2}]}]})"},
        {"CoreGame/BoardSteps/Mill.json",
         R"({"Steps": [{"FiguresForBuildings": [{"Figure": "SingleBlock", "Weight": 1}],
            "Buildings": [{"ReliefType": "BuildingWindmill", "Count": 1, "Weight": 1}]}]})"},
        {"CoreGame/LinesComboConfig.json",
         R"({"RewardCurrencyType": "Money", "BaseRewardAmount": 10, "RewardMultipliers": [{"LinesCount": 2,
            "Multiplier": 1.5}], "ScaleEase": "OutBack", "SingleLineHintTextId": "one", "MultiLineHintTextId": "many"})"},
        {"CoreGame/CollectBlockInBuildingConfig.json", R"({"JumpDuration": 0.25})"},
        {"CoreGame/BurningCellsConfig.json", R"({"BurningDelayPerBlock": 0.05})"},
        {"CoreGame/ParachuteViewConfig.json",
         R"({"ParachuteViews": [{"ReliefType": "BuildingWindmill", "Mesh": "Parachutes/Windmill"}],
            "BuildingFlyAwayDirections": [{"x": 1, "y": 0.5}], "BuildingFlyAwayEase": "InBack"})"},
        {"CoreGame/LevelsConfig.json",
         R"({"TutorialContextPrefab": "Tutorial/Context", "LoseRewardSavePercent": 0.5,
            "Levels": [LEVEL, LEVEL]})"},
    };
}

// Level 1 of the set; level 0 is the same and stays valid.
const std::string kLevel =
    R"({"BoardSize": {"x": 2, "y": 2}, "BoardMatrix": ["Plain", "None", "None", "BuildingWindmill"],
    "Rewards": [{"CurrencyType": "Money", "Count": 10}], "BoardStepsCollections": ["Fields", "Mill", "Fields"],
    "Goal": {"LevelIndex": 3, "ResourceToCollect": [{"Type": "Food", "Count": 4}]}, "ReviveSteps": ["Mill"],
    "ReviveAttemptsCount": 1, "FreeReviveAttemptsCount": 1, "RevivePriceCurrencyType": "Money",
    "RevivePriceCurrencyAmount": 25, "IsShowTutorialAfterLevelStart": true})";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Level 1 with one change.
std::string Changed(const std::string& from, const std::string& to) {
    return Replaced(kLevel, from, to);
}

struct Loaded {
    CoreGameContent content;
    std::vector<std::string> errors;
};

// Loads the set with `level1` as level 1 and, when a key is given, that asset replaced by `text`
// (removed when `text` is empty).
Loaded Load(const std::string& level1 = kLevel, const std::string& key = "", const std::string& text = "") {
    auto files = ValidContent();
    files["CoreGame/LevelsConfig.json"] =
        Replaced(files["CoreGame/LevelsConfig.json"], "LEVEL, LEVEL", kLevel + ", " + level1);
    if (!key.empty()) {
        if (text.empty()) {
            files.erase(key);
        } else {
            files[key] = text;
        }
    }
    AssetCatalog catalog;
    for (const auto& [name, content] : files) catalog.AddText(name, content);
    Loaded loaded;
    loaded.content = CoreGameContentReader::Load(catalog, loaded.errors);
    return loaded;
}

TEST(CoreGameContentReaderTest, AValidSetReadsWithoutAnyProblem) {
    LogCapture log;
    const auto loaded = Load();
    EXPECT_TRUE(loaded.errors.empty()) << ::testing::PrintToString(loaded.errors);
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    const auto& content = loaded.content;
    ASSERT_EQ(content.Levels.Levels.size(), 2u);
    const auto& level = content.Levels.Levels[1];
    EXPECT_EQ(level.BoardSize, Vec2Int(2, 2));
    EXPECT_EQ(level.BoardMatrix, (std::vector<ReliefType>{ReliefType::Plain, ReliefType::None,
                                                          ReliefType::None, ReliefType::BuildingWindmill}));
    ASSERT_EQ(level.BoardStepsCollections.size(), 3u);
    EXPECT_EQ(level.BoardStepsCollections[0], level.BoardStepsCollections[2]) << "one collection, read once";
    EXPECT_EQ(level.BoardStepsCollections[1]->Name, "Mill");
    EXPECT_EQ(level.BoardStepsCollections[1], level.ReviveSteps.at(0));
    const auto& step = level.BoardStepsCollections[0]->Steps.at(0);
    EXPECT_EQ(step.Figures.at(0).RotationSettings.at(0).Angle, 90.0f);
    EXPECT_EQ(step.Reliefs.at(0).Weight, 2);
    EXPECT_TRUE(level.BoardStepsCollections[1]->Steps.at(0).IsBuildingStep());
    EXPECT_EQ(level.Goal.LevelIndex, 3);
    EXPECT_EQ(level.Goal.SystemId(), "level_goal_resources_3");
    EXPECT_EQ(level.Rewards.at(0).CurrencyType, ConsumableCurrencyType::Money);
    EXPECT_EQ(level.RevivePriceCurrencyAmount, 25);
    EXPECT_TRUE(level.IsShowTutorialAfterLevelStart);
    EXPECT_EQ(content.Levels.LoseRewardSavePercent, 0.5f);

    EXPECT_EQ(content.Figures.GetFigureData(FigureType::ShapeO)->Prefab.FigureType, FigureType::ShapeO);
    EXPECT_EQ(content.Figures.GetFigureData(FigureType::ShapeO)->Prefab.Blocks.at(3),
              Vec3(0.5f, 0.0f, -0.5f));
    EXPECT_EQ(content.Buildings.GetBuildingData(ReliefType::BuildingWindmill)->AffectedRangeHorizontal, 2);
    EXPECT_EQ(content.Buildings.GetBuildingData(ReliefType::BuildingWindmill)->AffectedRangeVertical, 1)
        << "default";
    EXPECT_EQ(content.Queue.AppearAnimationEase, Ease::OutBack);
    EXPECT_EQ(content.Queue.MaxQueueSize, 2);
    EXPECT_EQ(content.UIGameCore.DelayBeforOpenWinScreen, 1.5f);
    EXPECT_EQ(content.LinesCombo.GetComboMultiplier(2), 1.5f);
    EXPECT_EQ(content.LinesCombo.ScaleEase, Ease::OutBack);
    EXPECT_EQ(content.CollectBlockInBuilding.JumpDuration, 0.25f);
    EXPECT_EQ(content.CollectBlockInBuilding.JumpHeight, 0.9f) << "default";
    EXPECT_EQ(content.BurningCells.BurningDelayPerBlock, 0.05f);
    EXPECT_EQ(content.ParachuteView.TryGetParachuteViewData(ReliefType::BuildingWindmill)->Mesh, "Parachutes/Windmill");
    EXPECT_EQ(content.ParachuteView.BuildingFlyAwayDirections, std::vector<Vec2>{Vec2(1, 0.5f)});
    EXPECT_EQ(content.ParachuteView.BufferDistanceToScreenEdge, 2.0f) << "default";
}

// A step collection shared by levels is reported once, where it is first used (level 0 here).
TEST(CoreGameContentReaderTest, EachContentFaultIsReportedWithTheLevelAndTheField) {
    const std::string steps = "CoreGame/BoardSteps/";
    struct Case {
        const char* name;
        std::string level;
        std::string key;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"no step at all", Changed(R"(["Fields", "Mill", "Fields"])", "[]"), "", "",
         "Levels[1].BoardStepsCollections: there is no step, so no figure to play"},
        {"a step list that weighs nothing", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1}], "Reliefs": [{"Relief": "Plain", "Weight": 0}]}]})",
         "Levels[0].BoardStepsCollections[0] \"Fields\".Steps[0].Reliefs: the total weight is 0"},
        {"an empty shape list", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [], "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "Levels[0].BoardStepsCollections[0] \"Fields\".Steps[0].Figures: the list is empty"},
        {"a negative weight", kLevel, steps + "Mill.json",
         R"({"Steps": [{"FiguresForBuildings": [{"Figure": "SingleBlock", "Weight": 1}],
            "Buildings": [{"ReliefType": "BuildingWindmill", "Weight": 2}, {"ReliefType": "BuildingWindmill", "Weight": -1}]}]})",
         "Levels[0].BoardStepsCollections[1] \"Mill\".Steps[0].Buildings[1].Weight: a weight cannot be "
         "negative"},
        {"rotation weights of 0", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1, "RotationSettings": [{"Angle": 90, "Weight": 0}]}],
            "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "Levels[0].BoardStepsCollections[0] \"Fields\".Steps[0].Figures[0].RotationSettings: the total "
         "weight is 0"},
        {"a turn that is no quarter turn", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1, "RotationSettings": [{"Angle": 45, "Weight": 1}]}],
            "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "Levels[0].BoardStepsCollections[0] \"Fields\".Steps[0].Figures[0].RotationSettings[0].Angle: "
         "figures turn by quarter "
         "turns (multiples of 90)"},
        {"a revive allowed without revive steps",
         Changed(R"("ReviveSteps": ["Mill"])", R"("ReviveSteps": [])"), "", "",
         "Levels[1].ReviveSteps: 1 revive(s) allowed but there is no revive step"},
        {"a layout that does not match the board size",
         Changed(R"("BoardSize": {"x": 2, "y": 2})", R"("BoardSize": {"x": 3, "y": 2})"), "", "",
         "Levels[1].BoardMatrix: the layout has 4 cells, BoardSize (3, 2) needs 6"},
        {"a collection that does not exist",
         Changed(R"(["Fields", "Mill", "Fields"])", R"(["Fields", "Nope"])"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardStepsCollections[1]: no step collection \"Nope\" "
         "(CoreGame/BoardSteps/Nope.json)"},
        {"a collection name that is a path",
         Changed(R"(["Fields", "Mill", "Fields"])", R"(["Mill", "../Configs/Common"])"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardStepsCollections[1]: \"../Configs/Common\" is no step "
         "collection name "
         "(letters, digits, _ and -)"},
        {"a building without building data", kLevel, steps + "Mill.json",
         R"({"Steps": [{"FiguresForBuildings": [{"Figure": "SingleBlock", "Weight": 1}],
            "Buildings": [{"ReliefType": "BuildingQuarry", "Weight": 1}]}]})",
         "Levels[0].BoardStepsCollections[1] \"Mill\".Steps[0].Buildings[0].ReliefType: BuildingsConfig has "
         "no building "
         "BuildingQuarry"},
        {"land dealt as a building", kLevel, steps + "Mill.json",
         R"({"Steps": [{"FiguresForBuildings": [{"Figure": "SingleBlock", "Weight": 1}],
            "Buildings": [{"ReliefType": "Forest", "Weight": 1}]}]})",
         "Levels[0].BoardStepsCollections[1] \"Mill\".Steps[0].Buildings[0].ReliefType: Forest is no "
         "building"},
        {"a shape without a template", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeT", "Weight": 1}], "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "Levels[0].BoardStepsCollections[0] \"Fields\".Steps[0].Figures[0].Figure: FiguresConfig has no "
         "figure ShapeT"},
        {"a goal resource asked for twice",
         Changed(R"([{"Type": "Food", "Count": 4}])",
                 R"([{"Type": "Food", "Count": 4}, {"Type": "Food", "Count": 1}])"),
         "", "", "Levels[1].Goal.ResourceToCollect[1].Type: Food is asked for twice"},
        {"a goal that asks for nothing", Changed(R"([{"Type": "Food", "Count": 4}])", "[]"), "", "",
         "Levels[1].Goal.ResourceToCollect: the goal asks for nothing, so it is never met"},
        {"a tray without slots", kLevel, "CoreGame/QueueConfig.json", R"({"MaxQueueSize": 0})",
         "QueueConfig.MaxQueueSize: the tray needs at least one slot"},
        {"a line reward without a currency", kLevel, "CoreGame/LinesComboConfig.json",
         R"({"BaseRewardAmount": 10, "SingleLineHintTextId": "one", "MultiLineHintTextId": "many"})",
         "LinesComboConfig.RewardCurrencyType: the line reward needs a currency"},
        {"a burning that runs backwards", kLevel, "CoreGame/BurningCellsConfig.json",
         R"({"BurningDelayPerBlock": -0.1})", "BurningCellsConfig.BurningDelayPerBlock: cannot be negative"},
        {"a parachute with nowhere to fly", kLevel, "CoreGame/ParachuteViewConfig.json", R"({"BufferDistanceToScreenEdge": 1})",
         "ParachuteViewConfig.BuildingFlyAwayDirections: a flight needs at least one direction"},
        {"a missing asset", kLevel, "CoreGame/QueueConfig.json", "",
         "CoreGame/QueueConfig.json: the asset is missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto loaded = Load(c.level, c.key, c.text);
        EXPECT_EQ(loaded.errors, std::vector<std::string>{c.expected});
    }
}

// A list is only taken when it reads whole, so one bad value leaves the level list at its default
// (empty); the other assets still read.
TEST(CoreGameContentReaderTest, DataTheReaderCannotTakeIsReportedWithItsPath) {
    struct Case {
        const char* name;
        std::string level;
        std::string expectedStart;
    };
    const Case cases[] = {
        {"an unknown relief", Changed(R"("Plain", "None", "None")", R"("Lava", "None", "None")"),
         "CoreGame/LevelsConfig.json: Levels[1].BoardMatrix[0]: "},
        {"a misspelt field", Changed(R"("ReviveAttemptsCount")", R"("ReviveAttemptCount")"),
         "CoreGame/LevelsConfig.json: Levels[1].ReviveAttemptCount: "},
        {"a count that is text", Changed(R"("Count": 10)", R"("Count": "ten")"),
         "CoreGame/LevelsConfig.json: Levels[1].Rewards[0].Count: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto loaded = Load(c.level);
        ASSERT_EQ(loaded.errors.size(), 2u) << ::testing::PrintToString(loaded.errors);
        EXPECT_EQ(loaded.errors[0].rfind(c.expectedStart, 0), 0u) << loaded.errors[0];
        EXPECT_EQ(loaded.errors[1], "LevelsConfig.Levels: there is no level");
        EXPECT_EQ(log.Count(LogType::Error), 2u) << "every problem is logged";
        EXPECT_NE(loaded.content.Figures.GetFigureData(FigureType::ShapeO), nullptr);
    }

    LogCapture log;
    const auto notJson = Load(kLevel, "CoreGame/FiguresConfig.json", "{ not json");
    ASSERT_FALSE(notJson.errors.empty());
    EXPECT_EQ(notJson.errors[0].rfind("CoreGame/FiguresConfig.json: ", 0), 0u) << notJson.errors[0];
    EXPECT_EQ(notJson.content.Levels.Levels.size(), 2u);
}

}  // namespace
}  // namespace landrix
