/*
 * Checks that the JSON configs of the core game load into one CoreGameContent, and that a fault in
 * them is reported by file and field and spoils only the levels it touches. ValidContent gives the
 * texts of a faultless set; Load writes two levels into it, swaps or removes one asset and runs
 * the reader over a catalog filled from those strings. The cases then compare the returned
 * messages, the error log and BrokenLevels with what the one change should cause. Changes are made
 * by text replacement, so a searched string must match the JSON here character for character.
 */
#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/app/Log.h"

namespace landrix {
namespace {

// A small content set that is valid as it stands; each case below breaks one thing in it.
std::map<std::string, std::string> ValidContent() {
    // The files lean on each other, so changing one can bring up a fault in another. The levels
    // name the collections Fields and Mill, these deal ShapeO and SingleBlock, which need
    // templates in FiguresConfig, and BuildingWindmill, which needs building data. The goal asks
    // for Food, which needs an icon and a building that makes it from land in the level. The words
    // LEVEL, LEVEL in LevelsConfig.json are a placeholder that Load fills before anything is
    // parsed. Food has two icons because the board hints case checks that the first one wins.
    return {
        {"CoreGame/FiguresConfig.json", R"({"Figures": [
            {"FigureType": "SingleBlock", "Prefab": {"Blocks": [{"x": 0, "y": 0, "z": 0}]}},
            {"FigureType": "ShapeO", "Prefab": {"Blocks": [
                {"x": -0.5, "y": 0, "z": 0.5}, {"x": 0.5, "y": 0, "z": 0.5},
                {"x": -0.5, "y": 0, "z": -0.5}, {"x": 0.5, "y": 0, "z": -0.5}],
                "ColliderSize": {"x": 2, "y": 1, "z": 2}}}]})"},
        {"CoreGame/BuildingsConfig.json", R"({"Buildings": [{"BuildingType": "BuildingWindmill",
            "RecipeBook": [{"SourceReliefType": "Plain", "ExchangeRate": 0.5}], "BuildingPrefab": "Buildings/Windmill",
            "AffectedRangeHorizontal": 2}],
            "HighlightObjectPrefab": "Hints/Outline", "HighlightObjectOffset": {"x": 0, "y": 0.1, "z": 0},
            "EffectAreaHighlightTilesData": [{"TileType": "Floor", "Sprite": "Tiles/Floor"},
                {"TileType": "LeftWall", "Sprite": "Tiles/Wall", "SpriteRotation": {"x": 0, "y": 0.7071068, "z": 0, "w": 0.7071068}}],
            "ResourceHintViewPrefab": "Hints/Resource", "AvailableCellHighlightPrefab": "Hints/Cell",
            "AvailableCellOffset": {"x": 0, "y": 0.05, "z": 0},
            "AvailableCellHighlightColorsData": [{"ReliefType": "Plain", "HighlightColor": {"r": 1, "g": 1, "b": 0, "a": 1}},
                {"ReliefType": "Forest", "HighlightColor": {"r": 0, "g": 1, "b": 0, "a": 0.5}}],
            "LookAtCameraConfig": {"LookAtCameraRotation": {"x": 0.5, "y": 0, "z": 0, "w": 0.8660254}}})"},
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
        {"CoreGame/ResourcesViewsConfig.json", R"({"ItemsData": [{"ItemType": "Food", "Icon": "Icons/Food"},
            {"ItemType": "Food", "Icon": "Icons/Food2"}]})"},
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

// Changes the first place where the string occurs and leaves later ones alone, so a short search
// string has to be picked with care: in kLevel, "Count": 10 finds the reward, because the goal's
// count is 4. The text is taken by value, so the caller's string keeps its content. A string that
// is not found fails the test, which stops a case from passing on a change that never took place.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // EXPECT_NE records the failure and carries on, so this check is still needed: replace at npos
    // would throw std::out_of_range.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Level 1 with one change.
std::string Changed(const std::string& from, const std::string& to) {
    return Replaced(kLevel, from, to);
}

// What one load gives back. The content comes back beside the errors even when there are some,
// which lets the cases check what stays playable after a fault.
struct Loaded {
    CoreGameContent content;
    std::vector<std::string> errors;
};

// Loads the set with `level1` as level 1 and, when a key is given, that asset replaced by `text`
// (removed when `text` is empty).
Loaded Load(const std::string& level1 = kLevel, const std::string& key = "", const std::string& text = "") {
    // Every call starts from a new copy of the valid set, so the change of one case cannot reach
    // the next.
    auto files = ValidContent();
    // The levels are written before the key is applied. A case whose key is LevelsConfig.json
    // therefore replaces the whole file, and its level1 argument has no effect; such cases write
    // both levels into their own text.
    files["CoreGame/LevelsConfig.json"] =
        Replaced(files["CoreGame/LevelsConfig.json"], "LEVEL, LEVEL", kLevel + ", " + level1);
    if (!key.empty()) {
        if (text.empty()) {
            files.erase(key);
        } else {
            // A key the valid set does not have adds a new asset. The cases with Spare.json use
            // this to give level 1 a collection that level 0 does not deal.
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
    // Stands before Load so that the errors logged during the load are counted.
    LogCapture log;
    const auto loaded = Load();
    EXPECT_TRUE(loaded.errors.empty()) << ::testing::PrintToString(loaded.errors);
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    const auto& content = loaded.content;
    // ASSERT ends the case here if the list is shorter, since Levels[1] below would then read past
    // its end.
    ASSERT_EQ(content.Levels.Levels.size(), 2u);
    const auto& level = content.Levels.Levels[1];
    EXPECT_EQ(level.BoardSize, Vec2Int(2, 2));
    EXPECT_EQ(level.BoardMatrix, (std::vector<ReliefType>{ReliefType::Plain, ReliefType::None,
                                                          ReliefType::None, ReliefType::BuildingWindmill}));
    ASSERT_EQ(level.BoardStepsCollections.size(), 3u);
    // The entries are pointers, so these comparisons ask for the same object and not just equal
    // content. Fields stands first and third in the list, and Mill is both a board step and a
    // revive step; each name has to lead to one shared collection.
    EXPECT_EQ(level.BoardStepsCollections[0], level.BoardStepsCollections[2]) << "one collection, read once";
    EXPECT_EQ(level.BoardStepsCollections[1]->Name, "Mill");
    EXPECT_EQ(level.BoardStepsCollections[1], level.ReviveSteps.at(0));
    // at() throws on a missing entry, which fails the case, where [] would read past the end.
    const auto& step = level.BoardStepsCollections[0]->Steps.at(0);
    EXPECT_EQ(step.Figures.at(0).RotationSettings.at(0).Angle, 90.0f);
    EXPECT_EQ(step.Reliefs.at(0).Weight, 2);
    // Mill's step gives FiguresForBuildings and Buildings in place of Figures and Reliefs, and
    // that counts as a building step.
    EXPECT_TRUE(level.BoardStepsCollections[1]->Steps.at(0).IsBuildingStep());
    EXPECT_EQ(level.Goal.LevelIndex, 3);
    // The number comes from the goal's own LevelIndex, which is 3 in the JSON, and not from the
    // level's place in the list, which is 1.
    EXPECT_EQ(level.Goal.SystemId(), "level_goal_resources_3");
    EXPECT_EQ(level.Rewards.at(0).CurrencyType, ConsumableCurrencyType::Money);
    EXPECT_EQ(level.RevivePriceCurrencyAmount, 25);
    EXPECT_TRUE(level.IsShowTutorialAfterLevelStart);
    EXPECT_EQ(content.Levels.LoseRewardSavePercent, 0.5f);

    // The Prefab object in the JSON has no FigureType; it is given the type of the entry that
    // holds it. Code that receives just the prefab can still tell its shape.
    EXPECT_EQ(content.Figures.GetFigureData(FigureType::ShapeO)->Prefab.FigureType, FigureType::ShapeO);
    // The fourth block of the square. The blocks stand half a cell from the figure's centre, so
    // neighbours are one whole cell apart: from -0.5 to 0.5.
    EXPECT_EQ(content.Figures.GetFigureData(FigureType::ShapeO)->Prefab.Blocks.at(3),
              Vec3(0.5f, 0.0f, -0.5f));
    EXPECT_EQ(content.Buildings.GetBuildingData(ReliefType::BuildingWindmill)->AffectedRangeHorizontal, 2);
    // A field the JSON leaves out is no fault and keeps its default: 1 for this reach, and further
    // down 0.9 for the jump height and 2 for the distance to the screen edge. Changing such a
    // default in the code changes these checks and each config that relies on it.
    EXPECT_EQ(content.Buildings.GetBuildingData(ReliefType::BuildingWindmill)->AffectedRangeVertical, 1)
        << "default";
    EXPECT_EQ(content.Queue.AppearAnimationEase, Ease::OutBack);
    EXPECT_EQ(content.Queue.MaxQueueSize, 2);
    EXPECT_EQ(content.UIGameCore.DelayBeforOpenWinScreen, 1.5f);
    EXPECT_EQ(content.LinesCombo.GetComboMultiplier(2), 1.5f);
    EXPECT_EQ(content.LinesCombo.ScaleEase, Ease::OutBack);
    EXPECT_EQ(content.CollectBlockInBuilding.JumpDuration, 0.25f);
    EXPECT_EQ(content.CollectBlockInBuilding.JumpHeight, 0.9f) << "default";
    // 0.05 has no exact binary form, so the expected value has to be a float as well; the double
    // 0.05 would not equal the stored float.
    EXPECT_EQ(content.BurningCells.BurningDelayPerBlock, 0.05f);
    EXPECT_EQ(content.ParachuteView.TryGetParachuteViewData(ReliefType::BuildingWindmill)->Mesh, "Parachutes/Windmill");
    EXPECT_EQ(content.ParachuteView.BuildingFlyAwayDirections, std::vector<Vec2>{Vec2(1, 0.5f)});
    EXPECT_EQ(content.ParachuteView.BufferDistanceToScreenEdge, 2.0f) << "default";
}

TEST(CoreGameContentReaderTest, TheBoardHintsReadWithTheBuildingsAndFallBackToTheirFirstEntry) {
    LogCapture log;
    const auto loaded = Load();
    // The checks below mean little on a set that did not load, so the case stops here if there is
    // any message.
    ASSERT_TRUE(loaded.errors.empty()) << ::testing::PrintToString(loaded.errors);
    const auto& buildings = loaded.content.Buildings;
    EXPECT_EQ(buildings.HighlightObjectPrefab, "Hints/Outline");
    EXPECT_EQ(buildings.HighlightObjectOffset, Vec3(0, 0.1f, 0));
    EXPECT_EQ(buildings.ResourceHintViewPrefab, "Hints/Resource");
    EXPECT_EQ(buildings.AvailableCellHighlightPrefab, "Hints/Cell");
    EXPECT_EQ(buildings.AvailableCellOffset, Vec3(0, 0.05f, 0));
    // A turn of 60 degrees about the x axis: 0.5 is the sine and 0.8660254 the cosine of half that
    // angle. The JSON nests it in LookAtCameraConfig, while callers read it through this method.
    EXPECT_EQ(buildings.LookAtCameraRotation(), Quaternion(0.5f, 0, 0, 0.8660254f));

    using AutoTilingUtils::PredefinedTileTypes;
    struct TileCase {
        int sum;
        const char* sprite;
    };
    // The JSON has tile data for Floor and LeftWall alone. Sum 7 stands for LeftWall and gets the
    // wall sprite; 11, 15 and 5 end at Floor, the first entry, which also serves a tile type that
    // has no data of its own.
    for (const auto& c : {TileCase{7, "Tiles/Wall"}, TileCase{11, "Tiles/Floor"}, TileCase{15, "Tiles/Floor"},
                          TileCase{5, "Tiles/Floor"}}) {
        // The next line reads through the pointer, so a null has to stop the case first.
        ASSERT_NE(buildings.GetEffectAreaHighlightTileData(c.sum), nullptr);
        EXPECT_EQ(buildings.GetEffectAreaHighlightTileData(c.sum)->Sprite, c.sprite) << "sum " << c.sum;
    }
    EXPECT_EQ(buildings.GetEffectAreaHighlightTileData(7)->TileType, PredefinedTileTypes::LeftWall);
    EXPECT_EQ(buildings.GetAvailableCellHighlightColor(ReliefType::Forest), Color(0, 1, 0, 0.5f));
    EXPECT_EQ(buildings.GetAvailableCellHighlightColor(ReliefType::River), Color(1, 1, 0, 1))
        << "a land kind without its own colour takes the first";
    // With no entries there is no first one to fall back to. The tile lookup then returns null,
    // which a caller has to check, while the colour lookup returns a default Color.
    EXPECT_EQ(BuildingsConfig().GetEffectAreaHighlightTileData(0), nullptr);
    EXPECT_EQ(BuildingsConfig().GetAvailableCellHighlightColor(ReliefType::Plain), Color());

    const auto& icons = loaded.content.ResourcesViews;
    ItemViewData<ResourceType> icon;
    ASSERT_TRUE(icons.TryGetItemViewData(ResourceType::Food, icon));
    EXPECT_EQ(icon.Icon, "Icons/Food") << "the first entry of a resource";
    // The same variable still holds the Food icon from the call above, so the empty Icon checked
    // next shows that a failed lookup clears its output and does not leave the last result in it.
    EXPECT_FALSE(icons.TryGetItemViewData(ResourceType::Stone, icon));
    EXPECT_TRUE(icon.Icon.empty());
}

// A step collection shared by levels is reported once, where it is first used (level 0 here).
TEST(CoreGameContentReaderTest, EachContentFaultIsReportedWithTheLevelAndTheField) {
    const std::string steps = "CoreGame/BoardSteps/";
    // One broken content set. The change lies either in level, or in the asset named by key with
    // text as its new content; an empty key means that only the level differs. A key with an empty
    // text removes the asset.
    struct Case {
        const char* name;
        std::string level;
        std::string key;
        std::string text;
        std::string expected;
    };
    // The negative weight stands beside a weight of 2, so the total is 1 and a check of the sum
    // alone would let it pass; each weight is looked at by itself. A resource asked for twice is
    // reported at the second entry, index 1. The small replacement files leave out many fields,
    // which keep their defaults and bring no messages of their own. Where Mill.json no longer
    // deals a windmill, the starting board still holds one beside its Plain cell, so the Food goal
    // can still be met.
    const Case cases[] = {
        {"no step at all", Changed(R"(["Fields", "Mill", "Fields"])", "[]"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardStepsCollections: there is no step, so no figure to play"},
        {"a step list that weighs nothing", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1}], "Reliefs": [{"Relief": "Plain", "Weight": 0}]}]})",
         "CoreGame/BoardSteps/Fields.json: Steps[0].Reliefs: the total weight is 0"},
        {"an empty shape list", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [], "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "CoreGame/BoardSteps/Fields.json: Steps[0].Figures: the list is empty"},
        {"a negative weight", kLevel, steps + "Mill.json",
         R"({"Steps": [{"FiguresForBuildings": [{"Figure": "SingleBlock", "Weight": 1}],
            "Buildings": [{"ReliefType": "BuildingWindmill", "Weight": 2}, {"ReliefType": "BuildingWindmill", "Weight": -1}]}]})",
         "CoreGame/BoardSteps/Mill.json: Steps[0].Buildings[1].Weight: a weight cannot be negative"},
        {"rotation weights of 0", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1, "RotationSettings": [{"Angle": 90, "Weight": 0}]}],
            "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "CoreGame/BoardSteps/Fields.json: Steps[0].Figures[0].RotationSettings: the total weight is 0"},
        {"a turn that is no quarter turn", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1, "RotationSettings": [{"Angle": 45, "Weight": 1}]}],
            "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "CoreGame/BoardSteps/Fields.json: Steps[0].Figures[0].RotationSettings[0].Angle: figures turn by "
         "quarter turns (multiples of 90 degrees)"},
        {"a revive allowed without revive steps",
         Changed(R"("ReviveSteps": ["Mill"])", R"("ReviveSteps": [])"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].ReviveSteps: 1 revive(s) allowed but there is no revive step"},
        {"a layout that does not match the board size",
         Changed(R"("BoardSize": {"x": 2, "y": 2})", R"("BoardSize": {"x": 3, "y": 2})"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardMatrix: the layout has 4 cells, BoardSize (3, 2) needs 6"},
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
         "CoreGame/BoardSteps/Mill.json: Steps[0].Buildings[0].ReliefType: BuildingsConfig has no building "
         "BuildingQuarry"},
        {"land dealt as a building", kLevel, steps + "Mill.json",
         R"({"Steps": [{"FiguresForBuildings": [{"Figure": "SingleBlock", "Weight": 1}],
            "Buildings": [{"ReliefType": "Forest", "Weight": 1}]}]})",
         "CoreGame/BoardSteps/Mill.json: Steps[0].Buildings[0].ReliefType: Forest is no building"},
        {"a shape without a template", kLevel, steps + "Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeT", "Weight": 1}], "Reliefs": [{"Relief": "Plain", "Weight": 1}]}]})",
         "CoreGame/BoardSteps/Fields.json: Steps[0].Figures[0].Figure: FiguresConfig has no figure ShapeT"},
        {"a goal resource asked for twice",
         Changed(R"([{"Type": "Food", "Count": 4}])",
                 R"([{"Type": "Food", "Count": 4}, {"Type": "Food", "Count": 1}])"),
         "", "", "CoreGame/LevelsConfig.json: Levels[1].Goal.ResourceToCollect[1].Type: Food is asked for twice"},
        {"a goal that asks for nothing", Changed(R"([{"Type": "Food", "Count": 4}])", "[]"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].Goal.ResourceToCollect: the goal asks for nothing, so it is never met"},
        {"a tray without slots", kLevel, "CoreGame/QueueConfig.json", R"({"MaxQueueSize": 0})",
         "CoreGame/QueueConfig.json: MaxQueueSize: 0 lies outside 1 to 8"},
        {"a line reward without a currency", kLevel, "CoreGame/LinesComboConfig.json",
         R"({"BaseRewardAmount": 10, "SingleLineHintTextId": "one", "MultiLineHintTextId": "many"})",
         "CoreGame/LinesComboConfig.json: RewardCurrencyType: the line reward needs a currency"},
        {"a burning that runs backwards", kLevel, "CoreGame/BurningCellsConfig.json",
         R"({"BurningDelayPerBlock": -0.1})", "CoreGame/BurningCellsConfig.json: BurningDelayPerBlock: -0.1 lies outside 0 to 60"},
        {"a parachute with nowhere to fly", kLevel, "CoreGame/ParachuteViewConfig.json", R"({"BufferDistanceToScreenEdge": 1})",
         "CoreGame/ParachuteViewConfig.json: BuildingFlyAwayDirections: a flight needs at least one direction"},
        {"a missing asset", kLevel, "CoreGame/QueueConfig.json", "",
         "CoreGame/QueueConfig.json: the asset is missing"},
    };
    for (const auto& c : cases) {
        // All rows run through the same lines, so a failure needs the row's name to show which
        // change caused it.
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto loaded = Load(c.level, c.key, c.text);
        // The whole list is compared, so the expected message must be the only one: a fault that
        // also sets off a follow-up message fails the row.
        EXPECT_EQ(loaded.errors, std::vector<std::string>{c.expected});
    }
}

// Level 1 (or, with a key, that asset) broken one way; the first message (or its start) and the
// levels left unplayable.
struct BrokenContentCase {
    const char* name;
    std::string level;
    std::string key;
    std::string text;
    // Compared as a prefix in the case on unplayable content, where the reader's or the parser's
    // own wording follows the field name, and in full in the case on refused values.
    std::string expected;
    // Places in the level list. The set is also empty for the level list that is no list, since
    // there are then no levels to mark.
    std::set<std::size_t> broken;
};

// A fault is fatal for the content that holds it: a level that does not read whole, or that deals
// a step collection that does not, is unplayable and the others load; a fault in an asset every
// level shares makes them all unplayable. The first message names the file and the field.
TEST(CoreGameContentReaderTest, AFaultLeavesUnplayableOnlyTheContentThatHoldsOrDealsIt) {
    const std::set<std::size_t> onlyLevel1{1};
    const std::set<std::size_t> both{0, 1};
    // How far a fault spreads depends on who uses the asset. Spare.json is named only by the
    // changed level 1, so level 0 stays playable; Mill.json is dealt by both levels and takes both
    // down, as do the configs every level shares. A misspelt field is reported under its wrong
    // spelling, since an unknown name is refused and not skipped, which would leave the real field
    // at its default unnoticed. The deeply nested texts have matching brackets, so their depth is
    // the reason for the refusal.
    const BrokenContentCase cases[] = {
        {"an unknown relief", Changed(R"("Plain", "None", "None")", R"("Lava", "None", "None")"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardMatrix[0]: ", onlyLevel1},
        {"a misspelt field", Changed(R"("ReviveAttemptsCount")", R"("ReviveAttemptCount")"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].ReviveAttemptCount: ", onlyLevel1},
        {"a count that is text", Changed(R"("Count": 10)", R"("Count": "ten")"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].Rewards[0].Count: ", onlyLevel1},
        {"a step collection only level 1 deals", Changed(R"("ReviveSteps": ["Mill"])", R"("ReviveSteps": ["Spare"])"),
         "CoreGame/BoardSteps/Spare.json", R"({"Steps": [{"Figures": "many"}]})",
         "CoreGame/BoardSteps/Spare.json: Steps[0].Figures: ", onlyLevel1},
        {"a step collection both deal", kLevel, "CoreGame/BoardSteps/Mill.json", R"({"Steps": 3})",
         "CoreGame/BoardSteps/Mill.json: Steps: ", both},
        {"a shared asset", kLevel, "CoreGame/BuildingsConfig.json", R"({"Buildings": {}})",
         "CoreGame/BuildingsConfig.json: Buildings: ", both},
        {"the level list's own field", kLevel, "CoreGame/LevelsConfig.json",
         R"({"LoseRewardSavePercent": "half", "Levels": [)" + kLevel + ", " + kLevel + "]}",
         "CoreGame/LevelsConfig.json: LoseRewardSavePercent: ", both},
        {"a level list that is no list", kLevel, "CoreGame/LevelsConfig.json", R"({"Levels": {}})",
         "CoreGame/LevelsConfig.json: Levels: expected a list of levels", {}},
        // Nesting far past any content's is refused while parsing, before it can exhaust the stack.
        {"a step collection nested 20000 deep", Changed(R"("ReviveSteps": ["Mill"])", R"("ReviveSteps": ["Spare"])"),
         "CoreGame/BoardSteps/Spare.json", R"({"Steps": )" + std::string(20000, '[') + std::string(20000, ']') + "}",
         "CoreGame/BoardSteps/Spare.json: ", onlyLevel1},
        {"a shared asset nested 20000 deep", kLevel, "CoreGame/QueueConfig.json",
         std::string(20000, '[') + std::string(20000, ']'), "CoreGame/QueueConfig.json: ", both},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each row, so the count checked below covers this load alone.
        LogCapture log;
        const auto loaded = Load(c.level, c.key, c.text);
        // The checks below read errors[0], so an empty list has to stop the test first.
        ASSERT_FALSE(loaded.errors.empty());
        // With a start position of 0, rfind can match only at the very beginning, so a result of 0
        // means that the message starts with the expected text.
        EXPECT_EQ(loaded.errors[0].rfind(c.expected, 0), 0u) << loaded.errors[0];
        // A broken level stays in the list, so the reader must not go on to say that there is no
        // level. The row whose level list cannot be read is left out of this check, because it has
        // no levels.
        if (!c.broken.empty()) {
            for (const auto& error : loaded.errors) EXPECT_EQ(error.find("there is no level"), std::string::npos);
        }
        EXPECT_EQ(log.Count(LogType::Error), loaded.errors.size()) << "every problem is logged";
        EXPECT_EQ(loaded.content.BrokenLevels, c.broken);
        // IsLevelPlayable has to agree with BrokenLevels for each level that was kept. When no
        // list could be read there may be nothing to go through.
        for (std::size_t i = 0; i < loaded.content.Levels.Levels.size(); ++i) {
            EXPECT_EQ(loaded.content.IsLevelPlayable(i), c.broken.count(i) == 0) << "level " << i;
        }
    }
    // The same question for a faultless set. An index past the end of the list is answered with
    // false, so a caller may ask before it knows how many levels there are.
    const auto whole = Load();
    EXPECT_TRUE(whole.content.IsLevelPlayable(0) && whole.content.IsLevelPlayable(1));
    EXPECT_FALSE(whole.content.IsLevelPlayable(2)) << "there is no level 2";

    LogCapture log;
    // A file that is no JSON at all yields no figures, and both levels need them. The level list
    // itself still reads, so the two levels are kept and marked as broken.
    const auto notJson = Load(kLevel, "CoreGame/FiguresConfig.json", "{ not json");
    ASSERT_FALSE(notJson.errors.empty());
    EXPECT_EQ(notJson.errors[0].rfind("CoreGame/FiguresConfig.json: ", 0), 0u) << notJson.errors[0];
    EXPECT_EQ(notJson.content.Levels.Levels.size(), 2u);
    EXPECT_EQ(notJson.content.BrokenLevels, both);
}

// Values that would fault, hang or corrupt a level once played, one broken file each: every one is
// refused with its file and field, and only the content holding it becomes unplayable.
TEST(CoreGameContentReaderTest, ValuesThatWouldFaultOrCannotBePlayedAreRefused) {
    const std::set<std::size_t> onlyLevel1{1};
    const std::set<std::size_t> both{0, 1};
    const auto files = ValidContent();
    // Changes one string in the valid text of an asset, so the rest of that file stays faultless
    // and the message can come only from the new value. at() throws on a key the set does not
    // have, so a mistyped name cannot pass unseen.
    const auto asset = [&](const std::string& key, const std::string& from, const std::string& to) {
        return Replaced(files.at(key), from, to);
    };
    const std::string buildings = "CoreGame/BuildingsConfig.json";
    const std::string queue = "CoreGame/QueueConfig.json";
    const std::string combo = "CoreGame/LinesComboConfig.json";
    const std::string figures = "CoreGame/FiguresConfig.json";
    // NaN and Infinity are written as strings because JSON has no such numbers. 46341 x 46341 is
    // 2147488281, above the 32-bit limit of 2147483647; the side length is refused, and no second
    // message about the layout follows. Weights of 2147483647 and 1 overflow in their sum. A block
    // at x 0.8 stands 1.3 cells from the first at -0.5, which is no whole number. The last row
    // fills the two cells the valid board leaves free, where SingleBlock fits but ShapeO does not.
    const BrokenContentCase cases[] = {
        {"an exchange rate of NaN", kLevel, buildings, asset(buildings, R"("ExchangeRate": 0.5)", R"("ExchangeRate": "NaN")"),
         "CoreGame/BuildingsConfig.json: Buildings[0].RecipeBook[0].ExchangeRate: nan is no finite number", both},
        {"an exchange rate of 1e30", kLevel, buildings, asset(buildings, R"("ExchangeRate": 0.5)", R"("ExchangeRate": 1e30)"),
         "CoreGame/BuildingsConfig.json: Buildings[0].RecipeBook[0].ExchangeRate: 1e+30 lies outside (0, 1000]", both},
        {"an endless appear animation", kLevel, queue,
         asset(queue, R"("AppearAnimationDuration": 0.25)", R"("AppearAnimationDuration": "Infinity")"),
         "CoreGame/QueueConfig.json: AppearAnimationDuration: inf is no finite number", both},
        {"a collection flight that runs backwards", kLevel, "CoreGame/CollectBlockInBuildingConfig.json",
         R"({"MoveDuration": -1})", "CoreGame/CollectBlockInBuildingConfig.json: MoveDuration: -1 lies outside 0 to 60",
         both},
        {"a tray scale of NaN", kLevel, queue, asset(queue, R"("QueueFigureScale": 0.5)", R"("QueueFigureScale": "NaN")"),
         "CoreGame/QueueConfig.json: QueueFigureScale: nan is no finite number", both},
        {"a lose share of NaN", kLevel, "CoreGame/LevelsConfig.json",
         R"({"LoseRewardSavePercent": "NaN", "Levels": [)" + kLevel + ", " + kLevel + "]}",
         "CoreGame/LevelsConfig.json: LoseRewardSavePercent: nan is no finite number", both},
        {"a goal on resource 9", Changed(R"("Type": "Food")", R"("Type": 9)"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].Goal.ResourceToCollect[0].Type: 9 names no ResourceType member",
         onlyLevel1},
        {"relief 50 on the starting board", Changed(R"("BoardMatrix": ["Plain")", R"("BoardMatrix": [50)"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardMatrix[0]: 50 names no ReliefType member", onlyLevel1},
        {"an ease that names none", kLevel, combo, asset(combo, R"("ScaleEase": "OutBack")", R"("ScaleEase": 99)"),
         "CoreGame/LinesComboConfig.json: ScaleEase: 99 names no Ease member", both},
        {"weights beyond 32 bits", kLevel, "CoreGame/BoardSteps/Fields.json",
         R"({"Steps": [{"Figures": [{"Figure": "ShapeO", "Weight": 1}],
            "Reliefs": [{"Relief": "Plain", "Weight": 2147483647}, {"Relief": "Plain", "Weight": 1}]}]})",
         "CoreGame/BoardSteps/Fields.json: Steps[0].Reliefs: the total weight does not fit in 32 bits", both},
        {"a board of 46341 x 46341", Changed(R"("BoardSize": {"x": 2, "y": 2})", R"("BoardSize": {"x": 46341, "y": 46341})"),
         "", "",
         "CoreGame/LevelsConfig.json: Levels[1].BoardSize: (46341, 46341) is no board size; a board has 1 to 32 "
         "cells a side",
         onlyLevel1},
        {"a reach of 2147483647", kLevel, buildings,
         asset(buildings, R"("AffectedRangeHorizontal": 2)", R"("AffectedRangeHorizontal": 2147483647)"),
         "CoreGame/BuildingsConfig.json: Buildings[0].AffectedRangeHorizontal: 2147483647 lies outside 0 to 32", both},
        {"a tray of 10,000,000 slots", kLevel, queue, asset(queue, R"("MaxQueueSize": 2)", R"("MaxQueueSize": 10000000)"),
         "CoreGame/QueueConfig.json: MaxQueueSize: 10000000 lies outside 1 to 8", both},
        {"a goal beyond any play", Changed(R"("Count": 4)", R"("Count": 2000000000)"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].Goal.ResourceToCollect[0].Count: 2000000000 lies outside 1 to 100000",
         onlyLevel1},
        {"a reward beyond any wallet", Changed(R"("Count": 10)", R"("Count": 2000000000)"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].Rewards[0].Count: 2000000000 lies outside 0 to 1000000", onlyLevel1},
        {"a line multiplier of 1e30", kLevel, combo, asset(combo, R"("Multiplier": 1.5)", R"("Multiplier": 1e30)"),
         "CoreGame/LinesComboConfig.json: RewardMultipliers[0].Multiplier: 1e+30 lies outside 0 to 100", both},
        {"a goal no building of the level makes", Changed(R"("Type": "Food")", R"("Type": "Wood")"), "", "",
         "CoreGame/LevelsConfig.json: Levels[1].Goal.ResourceToCollect[0].Type: no building the level holds or "
         "deals makes Wood from land it holds or deals",
         onlyLevel1},
        {"a figure between cells", kLevel, figures, asset(figures, R"({"x": 0.5, "y": 0, "z": -0.5}])", R"({"x": 0.8, "y": 0, "z": -0.5}])"),
         "CoreGame/FiguresConfig.json: Figures[1].Prefab.Blocks: the blocks must stand on distinct whole cells, at "
         "most 4 cells from the first, on one level",
         both},
        {"a figure with two blocks on one cell", kLevel, figures,
         asset(figures, R"({"x": 0.5, "y": 0, "z": -0.5}])", R"({"x": -0.5, "y": 0, "z": 0.5}])"),
         "CoreGame/FiguresConfig.json: Figures[1].Prefab.Blocks: the blocks must stand on distinct whole cells, at "
         "most 4 cells from the first, on one level",
         both},
        {"a goal resource without an icon", kLevel, "CoreGame/ResourcesViewsConfig.json",
         R"({"ItemsData": [{"ItemType": "Wood", "Icon": "Icons/Wood"}]})",
         "CoreGame/LevelsConfig.json: Levels[0].Goal.ResourceToCollect[0].Type: ResourcesViewsConfig has no icon for Food",
         both},
        {"a starting board nothing fits", Changed(R"(["Plain", "None", "None", "BuildingWindmill"])",
                                                  R"(["Plain", "Plain", "Plain", "BuildingWindmill"])"),
         "", "", "CoreGame/LevelsConfig.json: Levels[1].BoardMatrix: no figure the level deals fits the starting board",
         onlyLevel1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto loaded = Load(c.level, c.key, c.text);
        // Reading errors[0] below needs at least one message.
        ASSERT_FALSE(loaded.errors.empty());
        // Compared in full, as these messages carry the refused value and the allowed range, which
        // tell a content author what to change.
        EXPECT_EQ(loaded.errors[0], c.expected);
        // One value can be reported once for each level it harms: without a Food icon, both goals
        // may be named, so two messages are allowed. A fault in level 1 alone gets one. The lower
        // limit of 1 matches the check above, which asks for at least one message.
        EXPECT_LE(loaded.errors.size(), std::max<std::size_t>(c.broken.size(), 1))
            << "at most one message for each level it breaks: " << ::testing::PrintToString(loaded.errors);
        // Comparing whole sets also catches a level marked as broken that the value does not
        // touch.
        EXPECT_EQ(loaded.content.BrokenLevels, c.broken);
    }
}

TEST(CoreGameContentReaderTest, TextNestedTooDeepOrWithANumberBeyondRangeIsRefusedWhileParsing) {
    // Each opening bracket has its closing one, so the text is well formed and is refused for its
    // depth alone.
    const std::string deepSteps = R"({"Steps": )" + std::string(20000, '[') + std::string(20000, ']') + "}";
    std::string deepLevel;
    // Opens 20000 objects, each the Goal of the one around it. The next line adds an empty object
    // at the centre and closes them all, so the braces match.
    for (int i = 0; i < 20000; ++i) deepLevel += R"({"Goal": )";
    deepLevel += "{}" + std::string(20000, '}');
    // The same fields as in the cases above, without the set of broken levels, which is not
    // compared here.
    struct Case {
        const char* name;
        std::string level;
        std::string key;
        std::string text;
        std::string expected;
    };
    // The limit is 100 levels of nesting, far below the 20000 here. The deep level sits inside
    // LevelsConfig.json, and the parser refuses that file as a whole, so the message names the
    // file but no level or field. 1e400 is valid JSON text, but a double ends near 1.8e308, so it
    // is refused in parsing, before a range check on the field could see it.
    const Case cases[] = {
        {"a step collection nested 20,000 levels deep", kLevel, "CoreGame/BoardSteps/Fields.json", deepSteps,
         "CoreGame/BoardSteps/Fields.json: nesting deeper than 100 levels"},
        {"a level nested 20,000 levels deep", deepLevel, "", "",
         "CoreGame/LevelsConfig.json: nesting deeper than 100 levels"},
        {"a number beyond the double range", kLevel, "CoreGame/QueueConfig.json", R"({"QueueFigureScale": 1e400})",
         "CoreGame/QueueConfig.json: number overflow parsing '1e400'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture log;
        const auto loaded = Load(c.level, c.key, c.text);
        // The message may stand anywhere in the list, since a refused file can bring further
        // messages about what then could not be read.
        EXPECT_NE(std::find(loaded.errors.begin(), loaded.errors.end(), c.expected), loaded.errors.end())
            << ::testing::PrintToString(loaded.errors);
        // Each returned message is logged as an error too, so the two counts have to match.
        EXPECT_EQ(log.Count(LogType::Error), loaded.errors.size());
    }
}

}  // namespace
}  // namespace landrix
