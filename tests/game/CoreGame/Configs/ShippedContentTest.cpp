// The campaign as shipped in assets/: it loads without a problem, and every level can be built
// and dealt.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "Scripts/CoreGame/Relief/ReliefTypeExtension.h"
#include "Scripts/CoreGame/StackelGrid/FigurePossiblePlacementChecker.h"
#include "Scripts/CoreGame/StackelGrid/StackelBoardInitializer.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridAreaUtils.h"
#include "Scripts/CoreGame/StackelQueue/FigureQueue.h"
#include "core/Utilities/Random/Random.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// The content is loaded once for the suite and shared by the tests, which reach it through
// pointers to const, so no test can change what the next one sees.
class ShippedContentTest : public ::testing::Test {
protected:
    // Load problems are only collected here; EveryShippedAssetLoadsAndValidates is the test that
    // reports them. The other tests still run on whatever was loaded.
    static void SetUpTestSuite() {
        AssetCatalog catalog({LANDRIX_TEST_ASSETS_DIR});
        LogCapture log;
        loaded = std::make_unique<Loaded>();
        loaded->content = CoreGameContentReader::Load(catalog, loaded->errors);
    }
    static void TearDownTestSuite() { loaded.reset(); }

    struct Loaded {
        CoreGameContent content;
        std::vector<std::string> errors;
    };
    static inline std::unique_ptr<Loaded> loaded;
    // These initializers run each time a fixture object is made for a test, which is after
    // SetUpTestSuite has filled the static pointer. They would dereference null if the content
    // were loaded any later.
    const CoreGameContent* content = &loaded->content;
    const std::vector<std::string>* errors = &loaded->errors;
};

// What a level offers: the land kinds and buildings on its board and in its steps.
std::set<ReliefType> ReliefsOf(const LevelData& level) {
    // Buildings are ReliefType values as well, so one set holds both land and buildings. Revive
    // steps are not looked at, so what only a revive deals does not count as offered.
    std::set<ReliefType> reliefs(level.BoardMatrix.begin(), level.BoardMatrix.end());
    for (const auto& collection : level.BoardStepsCollections) {
        for (const auto& step : collection->Steps) {
            // A step contributes either its buildings or its land: for a building step the Reliefs
            // list is ignored, and for other steps the Buildings list is.
            if (step.IsBuildingStep()) {
                for (const auto& building : step.Buildings) reliefs.insert(building.ReliefType);
            } else {
                for (const auto& relief : step.Reliefs) reliefs.insert(relief.Relief);
            }
        }
    }
    // Empty board cells put None into the set; it is neither land nor a building.
    reliefs.erase(ReliefType::None);
    return reliefs;
}

TEST_F(ShippedContentTest, EveryShippedAssetLoadsAndValidates) {
    EXPECT_TRUE(errors->empty()) << ::testing::PrintToString(*errors);
    // A lower bound, so adding levels does not break the test.
    EXPECT_GE(content->Levels.Levels.size(), 12u);
    for (const auto type :
         {FigureType::ShapeL, FigureType::ShapeJ, FigureType::ShapeZ, FigureType::ShapeS, FigureType::ShapeI,
          FigureType::ShapeT, FigureType::ShapeO, FigureType::SingleBlock}) {
        EXPECT_NE(content->Figures.GetFigureData(type), nullptr) << ToString(type);
    }
}

// Each goal can be met: the level deals (or starts with) the land that yields each goal resource and
// a building whose recipe takes that land.
TEST_F(ShippedContentTest, EveryGoalResourceHasItsLandAndABuildingInTheLevel) {
    // Land and building are searched for separately over all offered kinds, and both must be
    // found. For the first level, which offers Plain and BuildingWindmill with a Food goal, Plain
    // sets land and the windmill's recipe for Plain sets building.
    for (std::size_t i = 0; i < content->Levels.Levels.size(); ++i) {
        const auto& level = content->Levels.Levels[i];
        const auto offered = ReliefsOf(level);
        for (const auto& goal : level.Goal.ResourceToCollect) {
            bool land = false;
            bool building = false;
            for (const auto relief : offered) {
                if (ReliefTypeExtension::GetResourceType(relief) == goal.Type) land = true;
                const auto* data = content->Buildings.GetBuildingData(relief);
                // Plain land has no building data, so null is an ordinary answer here and only
                // ends the building half of the search for this kind.
                if (data == nullptr) continue;
                // One fitting recipe is enough; the others may make resources outside the goal.
                for (const auto& recipe : data->RecipeBook) {
                    building |= ReliefTypeExtension::GetResourceType(recipe.SourceReliefType) == goal.Type;
                }
            }
            EXPECT_TRUE(land && building) << "Levels[" << i << "] " << ToString(goal.Type);
        }
    }
}

// A revive comes when the figures ran out, so it must not deal a building the goal has no use for.
TEST_F(ShippedContentTest, EveryBuildingARevivesDealsMakesAResourceOfItsLevelsGoal) {
    for (std::size_t i = 0; i < content->Levels.Levels.size(); ++i) {
        const auto& level = content->Levels.Levels[i];
        std::set<ResourceType> goal;
        for (const auto& entry : level.Goal.ResourceToCollect) goal.insert(entry.Type);
        for (const auto& collection : level.ReviveSteps) {
            // A revive step without buildings passes unchecked, as the inner loop has nothing to
            // visit.
            for (const auto& step : collection->Steps) {
                for (const auto& building : step.Buildings) {
                    const auto* data = content->Buildings.GetBuildingData(building.ReliefType);
                    ASSERT_NE(data, nullptr);
                    // Stays false until some recipe takes land whose resource is in the goal, so a
                    // building with an empty recipe book fails as well.
                    bool serves = false;
                    for (const auto& recipe : data->RecipeBook)
                        serves |= goal.count(ReliefTypeExtension::GetResourceType(recipe.SourceReliefType)) != 0;
                    EXPECT_TRUE(serves) << "Levels[" << i << "] revive \"" << collection->Name << "\" deals "
                                        << ToString(building.ReliefType);
                }
            }
        }
    }
}

// Plain land and the windmill come first, then one new resource at a time.
TEST_F(ShippedContentTest, TheCampaignIntroducesOneResourceAtATimeStartingWithFood) {
    // Kept across the levels, so a resource counts as new only in the first level that asks for
    // it.
    std::set<ResourceType> known;
    for (std::size_t i = 0; i < content->Levels.Levels.size(); ++i) {
        // insert(...).second is true only for a resource not seen before. If Food is known and a
        // level asks for Food and one new resource, the sum is 0 + 1 = 1 and passes; two new ones
        // give 2 and fail.
        int added = 0;
        for (const auto& goal : content->Levels.Levels[i].Goal.ResourceToCollect)
            added += known.insert(goal.Type).second;
        // At most one, not exactly one: a level may repeat known resources.
        EXPECT_LE(added, 1) << "Levels[" << i << "]";
        if (i == 0) {
            EXPECT_EQ(known, std::set<ResourceType>{ResourceType::Food});
            EXPECT_EQ(ReliefsOf(content->Levels.Levels[0]),
                      (std::set<ReliefType>{ReliefType::Plain, ReliefType::BuildingWindmill}));
        }
    }
    // Pins the number of different resources the whole campaign asks for; a fifth one would need
    // this count changed.
    EXPECT_EQ(known.size(), 4u);
}

// A starting building takes the land in its reach before the first landing and leaves with it, so
// the board would not start as laid out; layouts keep such land out of reach.
TEST_F(ShippedContentTest, NoStartingLandLiesInTheReachOfAStartingBuildingThatTakesIt) {
    for (std::size_t i = 0; i < content->Levels.Levels.size(); ++i) {
        const auto& level = content->Levels.Levels[i];
        const Vec2Int size = level.BoardSize;
        // The matrix is stored row by row: on a board 4 cells wide, cell (1, 1) is entry 1 * 4 + 1
        // = 5. There is no bounds check, so pass only cells on the board.
        const auto at = [&](Vec2Int cell) {
            return level.BoardMatrix[static_cast<std::size_t>(cell.y * size.x + cell.x)];
        };
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const auto* building = content->Buildings.GetBuildingData(at({x, y}));
                // Empty cells and plain land have no building data and are skipped.
                if (building == nullptr) continue;
                // The three calls add to the same set, so a cell covered by more than one range is
                // checked once.
                std::unordered_set<Vec2Int> reach;
                StackelGridAreaUtils::FillHighlightIndexesHorizontally(
                    size, {x, y}, building->AffectedRangeHorizontal, reach);
                StackelGridAreaUtils::FillHighlightIndexesVertically(size, {x, y},
                                                                     building->AffectedRangeVertical, reach);
                StackelGridAreaUtils::FillHighlightIndexesDiagonally(size, {x, y},
                                                                     building->AffectedRangeDiagonal, reach);
                // Each reached cell is compared with the source land of each recipe, so a single
                // match fails and the message gives both cells.
                for (const auto cell : reach) {
                    for (const auto& recipe : building->RecipeBook) {
                        EXPECT_NE(at(cell), recipe.SourceReliefType)
                            << "Levels[" << i << "] building at " << x << "," << y << " reaches " << cell.x
                            << "," << cell.y;
                    }
                }
            }
        }
    }
}

// Assembles the board and the queue by hand for each level, with no level controller: the grid is
// filled first, then the queue is dealt, and only then is the tray tried against the filled grid.
TEST_F(ShippedContentTest, EveryLevelBuildsItsBoardAndDealsATrayThatFits) {
    ASSERT_FALSE(content->Levels.Levels.empty());
    // The first level sets the size that all the others are compared with, hence the check above
    // that there is one.
    const Vec2Int boardSize = content->Levels.Levels[0].BoardSize;
    for (std::size_t i = 0; i < content->Levels.Levels.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "Levels[" << i << "]");
        const auto& level = content->Levels.Levels[i];
        EXPECT_EQ(level.BoardSize, boardSize) << "one level scene, one board size";

        // Declared first in the iteration, so it is destroyed last, after the queue and the board
        // objects.
        testing::ManualLoop loop;
        // Set up before anything is built, so that errors logged during initialization and dealing
        // are counted by the check at the end.
        LogCapture log;
        StackelGridSizeProvider size(boardSize, Vec3());
        StackelGridArea grid(size);
        // Fixed seeds taken from the index, for example 3 and 1003 for level 3, make every run
        // deal the same tray, so a failure can be repeated.
        Random meshes(static_cast<std::uint32_t>(i));
        Random queueRandom(static_cast<std::uint32_t>(1000 + i));
        Figure::Factory factory(content->Buildings, content->Reliefs, meshes);
        CoreModuleArguments arguments(static_cast<int>(i), level.IsShowTutorialAfterLevelStart);
        StackelBoardInitializer initializer(size, grid, factory, content->Figures, content->Levels,
                                            arguments);
        initializer.Initialize();

        BoardStepsProvider steps;
        steps.SetSteps(level.BoardStepsCollections);
        CancellationTokenSource levelToken;
        FigureQueue queue(content->Queue, content->Figures, factory, size, steps, levelToken.Token(),
                          queueRandom);
        queue.Initialize(Vec3(0.0f, 0.0f, -7.0f), Vec2Int(8, 2));
        queue.SetupQueue();
        // MaxStep is one below the number of figures to deal: with a MaxStep of 9 the queue has to
        // report 10.
        EXPECT_EQ(queue.TotalFiguresLeftRx().Value(), steps.MaxStep() + 1);

        FigurePossiblePlacementChecker checker(size, grid);
        // One figure with a place is enough, because a level is lost at the start only when the
        // whole tray fits nowhere.
        bool fits = false;
        for (const auto* figure : queue.ActiveQueueFigures())
            fits |= checker.IsFigurePlacementPossible(*figure);
        EXPECT_TRUE(fits);
        EXPECT_EQ(log.Count(LogType::Error), 0u);
        // Cancelled while the queue, the factory and the loop still exist, so that work bound to
        // this token does not outlive them.
        levelToken.Cancel();
    }
}

}  // namespace
}  // namespace landrix
