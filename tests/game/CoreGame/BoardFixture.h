/*
 * Supplies the content and the empty board that board tests start from. The Make...Config
 * functions build the settings in code, with no asset files, and Board hands them to a figure
 * factory beside a grid of the asked size. A test makes figures with Make, or puts single blocks
 * straight into the grid with Fill, and reads the result back with Occupied. AllShapes and
 * QuarterTurns let a test run through every shape and turn.
 */
#pragma once

// A small board world for tests: the eight figure shapes, the four buildings, a mesh catalogue,
// and a board of a chosen size with its factory.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Figures/Figure.h"
#include "Scripts/CoreGame/Figures/FiguresConfig.h"
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridArea.h"
#include "Scripts/CoreGame/StackelGrid/StackelGridSizeProvider.h"
#include "core/Utilities/Random/Random.h"
#include "engine/math/Quaternion.h"

namespace landrix::testing {

// Block offsets (x, z) in cells around the centre of each shape's cell box.
inline FiguresConfig MakeFiguresConfig() {
    // The type is written both to the data entry and to its prefab, so the two agree. Blocks lie
    // at height 0, and every shape gets the same collider size whatever its cells.
    const auto shape = [](FigureType type, std::vector<std::pair<float, float>> cells) {
        FigureData data;
        data.FigureType = type;
        data.Prefab.FigureType = type;
        for (const auto& [x, z] : cells) data.Prefab.Blocks.emplace_back(x, 0.0f, z);
        data.Prefab.ColliderSize = Vec3(2.0f, 0.5f, 2.0f);
        return data;
    };
    FiguresConfig config;
    // A side with an odd number of cells has its centres on whole numbers, an even one on halves.
    // ShapeI is 1 by 4, so x is 0 and z runs from 1.5 to -1.5.
    config.Figures = {
        shape(FigureType::ShapeL, {{-0.5f, 1}, {-0.5f, 0}, {-0.5f, -1}, {0.5f, -1}}),
        shape(FigureType::ShapeJ, {{0.5f, 1}, {0.5f, 0}, {0.5f, -1}, {-0.5f, -1}}),
        shape(FigureType::ShapeZ, {{-1, 0.5f}, {0, 0.5f}, {0, -0.5f}, {1, -0.5f}}),
        shape(FigureType::ShapeS, {{0, 0.5f}, {1, 0.5f}, {-1, -0.5f}, {0, -0.5f}}),
        shape(FigureType::ShapeI, {{0, 1.5f}, {0, 0.5f}, {0, -0.5f}, {0, -1.5f}}),
        shape(FigureType::ShapeT, {{-1, 0.5f}, {0, 0.5f}, {1, 0.5f}, {0, -0.5f}}),
        shape(FigureType::ShapeO, {{-0.5f, 0.5f}, {0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}}),
        shape(FigureType::SingleBlock, {{0, 0}}),
    };
    return config;
}

inline BuildingsConfig MakeBuildingsConfig() {
    BuildingsConfig config;
    config.Buildings = {
        {ReliefType::BuildingSawmill, {{ReliefType::Forest, 1.0f}}, "Buildings/Sawmill", 1, 1, 1},
        {ReliefType::BuildingWindmill, {{ReliefType::Plain, 1.0f}}, "Buildings/Windmill", 1, 1, 1},
        {ReliefType::BuildingQuarry, {{ReliefType::Mountains, 1.0f}}, "Buildings/Quarry", 2, 2, 0},
    };
    return config;
}

inline ReliefsConfig MakeReliefsConfig() {
    ReliefsConfig config;
    for (const auto land :
         {ReliefType::Plain, ReliefType::Forest, ReliefType::Mountains, ReliefType::River}) {
        // The mesh keys are built from the land's own name, so they differ from land to land and a
        // test can tell from a key which land it belongs to.
        const std::string name(ToString(land));
        config.ReliefMeshesData.push_back(
            {land, {name + "/Box1", name + "/Box2"}, {name + "/Relief1", name + "/Relief2"}});
    }
    return config;
}

inline const std::vector<FigureType>& AllShapes() {
    // Same shapes and order as in MakeFiguresConfig. A shape added there has to be added here as
    // well, or tests that loop over this list will pass it by.
    static const std::vector<FigureType> shapes{
        FigureType::ShapeL, FigureType::ShapeJ, FigureType::ShapeZ, FigureType::ShapeS,
        FigureType::ShapeI, FigureType::ShapeT, FigureType::ShapeO, FigureType::SingleBlock};
    return shapes;
}

inline const std::vector<float>& QuarterTurns() {
    // Degrees, as the yaw of Board::Make takes them.
    static const std::vector<float> angles{0.0f, 90.0f, 180.0f, 270.0f};
    return angles;
}

// A board of W x H cells centred on the origin, with the content above.
struct Board {
    // Members are built in the order they are declared, and the grid and the factory are given
    // members above them. Keep the configs, the random source and the size ahead of both.
    FiguresConfig figures = MakeFiguresConfig();
    BuildingsConfig buildings = MakeBuildingsConfig();
    ReliefsConfig reliefs = MakeReliefsConfig();
    // A fixed seed, so a test draws the same numbers on every run.
    Random meshRandom{7};
    StackelGridSizeProvider size;
    StackelGridArea grid{size};
    Figure::Factory factory{buildings, reliefs, meshRandom};

    explicit Board(Vec2Int cells, Vec3 center = Vec3(0.0f, 0.0f, 0.0f)) : size(cells, center) {}

    Figure& Make(FigureType type, ReliefType relief = ReliefType::Plain, float yaw = 0.0f) {
        // The result of GetFigureData is used unchecked, so the type must be in the config, as all
        // of AllShapes are. The new figure is not put on the grid.
        auto& figure = factory.Create(figures.GetFigureData(type)->Prefab, relief, true, true);
        figure.SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
        return figure;
    }

    // Lands one plain single block in each cell.
    void Fill(const std::vector<Vec2Int>& cells, ReliefType relief = ReliefType::Plain) {
        // A SingleBlock figure has just one block, so Blocks()[0] is all of it. One call uses one
        // land for all cells, so a mixed board takes a call for each land.
        for (const auto cell : cells) grid.AddBlock(cell, *Make(FigureType::SingleBlock, relief).Blocks()[0]);
    }

    std::set<std::pair<int, int>> Occupied() const {
        // A set compares equal whatever order the cells were filled in, so tests can list the
        // expected cells freely.
        std::set<std::pair<int, int>> cells;
        for (int x = 0; x < size.CellsCount().x; ++x) {
            for (int y = 0; y < size.CellsCount().y; ++y) {
                if (grid.GetBlockByIndex(x, y)) cells.insert({x, y});
            }
        }
        return cells;
    }
};

// The box around a figure's block centres, relative to the figure's position.
inline Bounds LocalBoundsOf(const Figure& figure) {
    // Starts as a box of no size at the first block, because a box begun at the origin would
    // always take the origin in. The figure needs at least one block. An unrotated ShapeL at full
    // scale gives size (1, 0, 2), one less than its 2 by 3 cells, as only the centres count.
    Bounds bounds(figure.Blocks()[0]->Position(), Vec3());
    for (const auto* block : figure.Blocks()) bounds.Encapsulate(block->Position());
    bounds.center = bounds.center - figure.Position();
    return bounds;
}

}  // namespace landrix::testing
