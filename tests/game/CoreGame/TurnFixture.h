#pragma once

// A board with everything one turn needs: the terraforming, the resources, the line rewards, the
// animations and the turn resolution, over recording fakes of the wallet and analytics, on a
// manual clock with a top-down main camera.

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Utilities/Random/Random.h"
#include "engine/async/CancellationToken.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Screen.h"
#include "Scripts/CoreGame/Buildings/CollectBlockInBuildingProcessor.h"
#include "Scripts/CoreGame/Buildings/TerraformingMaker.h"
#include "Scripts/CoreGame/Burning/BuildingsFlyAwayProcessor.h"
#include "Scripts/CoreGame/Burning/BurningCellsProcessor.h"
#include "Scripts/CoreGame/GameResources/ResourceCollector.h"
#include "Scripts/CoreGame/Rewards/LinesComboProcessor.h"
#include "Scripts/CoreGame/StackelGrid/FieldProcessor.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"
#include "support/RecordingAnalytics.h"
#include "support/RecordingWallet.h"
#include "tests/game/CoreGame/BoardFixture.h"

namespace landrix::testing {

// '.' empty, P plain, F forest, M mountains, R river, s sawmill, w windmill, q quarry, p water pump.
inline ReliefType ReliefOf(char c) {
    switch (c) {
        case 'P': return ReliefType::Plain;
        case 'F': return ReliefType::Forest;
        case 'M': return ReliefType::Mountains;
        case 'R': return ReliefType::River;
        case 's': return ReliefType::BuildingSawmill;
        case 'w': return ReliefType::BuildingWindmill;
        case 'q': return ReliefType::BuildingQuarry;
        case 'p': return ReliefType::BuildingWaterPump;
        default: return ReliefType::None;
    }
}

inline char CharOf(ReliefType relief) {
    for (const char c : std::string("PFMRswqp")) {
        if (ReliefOf(c) == relief) return c;
    }
    return '.';
}

// Sawmill: forest at 1, reach 1 all round. Windmill: plain at 2, reach 1. Quarry: mountains at 1,
// reach 2 along rows and columns, none diagonally. Water pump: river at 0.5, reach 1.
inline BuildingsConfig MakeTurnBuildingsConfig() {
    BuildingsConfig config;
    config.Buildings = {
        {ReliefType::BuildingSawmill, {{ReliefType::Forest, 1.0f}}, "Buildings/Sawmill", 1, 1, 1},
        {ReliefType::BuildingWindmill, {{ReliefType::Plain, 2.0f}}, "Buildings/Windmill", 1, 1, 1},
        {ReliefType::BuildingQuarry, {{ReliefType::Mountains, 1.0f}}, "Buildings/Quarry", 2, 2, 0},
        {ReliefType::BuildingWaterPump, {{ReliefType::River, 0.5f}}, "Buildings/WaterPump", 1, 1, 1},
    };
    config.ResourceHintViewOffset = Vec3(0.0f, 1.0f, 0.0f);
    return config;
}

// Money, 10 a turn; 2 lines pay 1.5 times, 3 lines twice.
inline LinesComboConfig MakeLinesComboConfig() {
    LinesComboConfig config;
    config.RewardCurrencyType = ConsumableCurrencyType::Money;
    config.BaseRewardAmount = 10;
    config.RewardHintViewOffset = Vec3(0.0f, 1.0f, 0.0f);
    config.RewardMultipliers = {{2, 1.5f}, {3, 2.0f}};
    config.ComboHintViewOffset = Vec3(0.0f, 0.5f, 0.0f);
    config.ScaleDuration = 0.2f;
    config.VerticalMoveDuration = 0.5f;
    config.UIVerticalMoveDistance = 100.0f;
    config.SingleLineHintTextId = "combo.single";
    config.MultiLineHintTextId = "combo.multi";
    return config;
}

inline ParachuteViewConfig MakeParachuteViewConfig() {
    ParachuteViewConfig config;
    config.ParachuteViews = {{ReliefType::BuildingSawmill, "Parachutes/Sawmill"}};
    config.BuildingGoUpOffset = Vec3(0.0f, 1.0f, 0.0f);
    config.BuildingGoUpDuration = 0.3f;
    config.BuildingFlyAwayDirections = {Vec2(1.0f, 0.0f)};
    config.BuildingFlyAwayDuration = 0.5f;
    return config;
}

class TurnWorld {
public:
    // Level index 2: its events carry level 3.
    explicit TurnWorld(Vec2Int cells, double frameDelta = 0.01) : loop(frameDelta), board(cells) {
        Screen::Reset();
        scenes.CreateScene("Level");
        auto& cameraObject = GameObject::Create("Camera");
        cameraObject.SetTag(Camera::MainCameraTag);
        cameraObject.GetTransform().SetPositionAndRotation(Vec3(0.0f, 10.0f, 0.0f), Quaternion::Euler(90.0f, 0.0f, 0.0f));
        auto& camera = cameraObject.AddComponent<Camera>();
        camera.SetOrthographic(true);
        camera.SetOrthographicSize(8.0f);
        landedSubscription = board.grid.FigureLanded().Subscribe([this](const FigureLandResult& r) { landed = r; });
    }
    TurnWorld(const TurnWorld&) = delete;
    TurnWorld& operator=(const TurnWorld&) = delete;
    // The level ends before its services go, as a level module does.
    ~TurnWorld() { level.Cancel(); }

    // Lands one single-block figure per cell of the rows (row 0 first), in row order, as the board
    // initializer does.
    void Setup(const std::vector<std::string>& rows) {
        for (int y = 0; y < static_cast<int>(rows.size()); ++y) {
            for (int x = 0; x < static_cast<int>(rows[y].size()); ++x) {
                const ReliefType relief = ReliefOf(rows[y][x]);
                if (relief != ReliefType::None) Place(Vec2Int(x, y), relief);
            }
        }
    }

    Block& Place(Vec2Int cell, ReliefType relief) {
        auto& figure = board.factory.Create(board.figures.GetFigureData(FigureType::SingleBlock)->Prefab, relief,
                                            false, false);
        board.grid.AddBlock(cell, *figure.Blocks()[0]);
        return *figure.Blocks()[0];
    }

    // A figure of one relief whose blocks stand on the cells, in order, landed on the grid; nothing
    // when the grid refuses it.
    std::optional<FigureLandResult> TryLand(const std::vector<Vec2Int>& cells, ReliefType relief) {
        auto& prefab = templates.emplace_back();
        prefab.FigureType = FigureType::ShapeI;
        for (const auto cell : cells) prefab.Blocks.push_back(board.grid.GridIndexToWorldPosition(cell, 0.0f));
        auto& figure = board.factory.Create(prefab, relief, false, false);
        if (!board.grid.AddFigureToLandedBlocks(figure)) return std::nullopt;
        return landed;
    }

    FigureLandResult Land(const std::vector<Vec2Int>& cells, ReliefType relief) {
        const auto result = TryLand(cells, relief);
        EXPECT_TRUE(result.has_value()) << "the grid refused the landing";
        return result.value_or(FigureLandResult{});
    }

    std::vector<std::string> Rows() const {
        const Vec2Int count = board.size.CellsCount();
        std::vector<std::string> rows(count.y, std::string(count.x, '.'));
        for (int y = 0; y < count.y; ++y) {
            for (int x = 0; x < count.x; ++x) {
                if (const auto* block = board.grid.GetBlockByIndex(x, y)) rows[y][x] = CharOf(block->ReliefType());
            }
        }
        return rows;
    }

    // Runs frames until the task has ended (at most `limit` frames); whether it did.
    bool RunUntilDone(const Task<>& task, int limit = 1000) {
        for (int i = 0; i < limit && !task.IsCompleted(); ++i) loop.Frame();
        return task.IsCompleted();
    }

    ManualLoop loop;
    SceneManager scenes;
    Board board;
    std::deque<FigureTemplate> templates;
    Random visualRandom{11};
    RecordingWallet wallet;
    RecordingAnalytics analytics;
    KeyLocalizer localizer;
    CoreModuleArguments arguments{2, false};
    FeaturesConfig features;
    LinesComboConfig linesComboConfig = MakeLinesComboConfig();
    CollectBlockInBuildingConfig collectConfig;
    BurningCellsConfig burningConfig;
    ParachuteViewConfig parachuteConfig = MakeParachuteViewConfig();
    ResourceCollector collector{arguments, analytics};
    // The board's buildings (which its factory reads) become the turn's before anything lands.
    TerraformingMaker terraforming{board.grid, (board.buildings = MakeTurnBuildingsConfig()), collector};
    LinesComboProcessor linesCombo{linesComboConfig, board.size, board.grid, wallet, analytics, arguments, localizer};
    CollectBlockInBuildingProcessor collect{collectConfig};
    BurningCellsProcessor burning{burningConfig};
    BuildingsFlyAwayProcessor flyAway{parachuteConfig, visualRandom};
    FieldProcessor field{linesCombo, board.size, board.grid, terraforming, features, collect, burning, flyAway};
    CancellationTokenSource level;
    FigureLandResult landed;
    Subscription landedSubscription;
};

}  // namespace landrix::testing
