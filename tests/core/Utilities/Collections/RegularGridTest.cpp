/*
 * Tests a fixed-size two-dimensional grid together with its coordinate helpers and its JSON form.
 * Cells and Coords flatten grids and coordinate sequences into vectors for comparison, and Named
 * fills a grid with cells that identify themselves. Two orders must be kept apart: enumeration
 * goes row by row with x running fastest, while the JSON form lists whole columns. The JSON tests
 * need the converters and the Board description that their suite setup registers.
 */
#include "core/Utilities/Collections/RegularGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Utilities/Collections/GridExtensions.h"
#include "core/Utilities/Random/Random.h"
#include "engine/json/Json.h"
#include "engine/meta/Describe.h"
#include "support/ScriptedRandom.h"

namespace landrix {
namespace {

using ::testing::ElementsAre;
using testing::ScriptedRandom;

// Takes the read-only interface, so it goes through the grid's public enumeration and shows the
// order a caller would see.
template <class TCell>
std::vector<TCell> Cells(const IReadOnlyRegularGrid<TCell>& grid) {
    std::vector<TCell> cells;
    for (const auto& cell : grid) cells.push_back(cell);
    return cells;
}

// Walks the sequence anew on each call, which matters for shuffled coordinates: they draw fresh
// keys every time they are enumerated.
template <class Sequence>
std::vector<Vec2Int> Coords(const Sequence& sequence) {
    std::vector<Vec2Int> coords;
    for (const auto index : sequence) coords.push_back(index);
    return coords;
}

// A grid whose cells name their own coordinates.
RegularGrid<std::string> Named(std::int32_t columns, std::int32_t rows) {
    RegularGrid<std::string> grid(columns, rows, "");
    for (std::int32_t y = 0; y < rows; ++y) {
        // The cell at column 2, row 1 holds "21". The text is unambiguous for single-digit
        // coordinates; (1, 11) and (11, 1) would both give "111".
        for (std::int32_t x = 0; x < columns; ++x) grid(x, y) = std::to_string(x) + std::to_string(y);
    }
    return grid;
}

TEST(RegularGrid, EnumeratesCellsInRowOrder) {
    EXPECT_THAT(Cells(Named(3, 2)), ElementsAre("00", "10", "20", "01", "11", "21"));
    // A size of zero in either direction is legal and gives a grid without cells, whereas a
    // negative size is refused.
    EXPECT_TRUE(Cells(RegularGrid<int>(0, 4, 1)).empty());
    EXPECT_TRUE(Cells(RegularGrid<int>(4, 0, 1)).empty());
}

TEST(RegularGrid, EveryCellStartsWithTheDefaultValue) {
    auto shared = std::make_shared<int>(5);
    const RegularGrid<std::shared_ptr<int>> grid(2, 3, shared);
    for (const auto& cell : grid) EXPECT_EQ(cell, shared);
    // Six cells and the local pointer make seven owners, so the grid keeps no further copy of the
    // default value.
    EXPECT_EQ(shared.use_count(), 7);
}

TEST(RegularGrid, AWriteThroughTheWritableLookupIsSeenByTheReadOnlyOne) {
    RegularGrid<int> grid(3, 2, 0);
    // Both references name the same grid, so a value written through one must be visible through
    // the other at once.
    IRegularGrid<int>& writable = grid;
    const IReadOnlyRegularGrid<int>& readOnly = grid;
    writable(2, 1) = 7;
    // The writable lookup yields the cell itself and not a copy, otherwise the increment would be
    // lost.
    ++writable(0, 1);
    writable[Vec2Int(1, 0)] = 5;
    EXPECT_EQ(readOnly(2, 1), 7);
    EXPECT_EQ(readOnly[Vec2Int(2, 1)], 7);
    EXPECT_EQ(readOnly(0, 1), 1);
    EXPECT_EQ(readOnly(1, 0), 5);
    EXPECT_EQ(readOnly(0, 0), 0);

    // Booleans get a check of their own because std::vector<bool> hands out proxies instead of
    // real references, yet a write must still reach the cell.
    RegularGrid<bool> flags(2, 2, false);
    flags(1, 1) = true;
    EXPECT_THAT(Cells(flags), ElementsAre(false, false, false, true));
}

TEST(RegularGrid, ACopyIsNotAffectedByLaterWritesToTheSource) {
    auto source = Named(2, 2);
    // The cast selects the constructor that copies from the read-only interface; the next line
    // uses the ordinary copy constructor. Both must copy the cells and not share them.
    const RegularGrid<std::string> copy(static_cast<const IReadOnlyRegularGrid<std::string>&>(source));
    const RegularGrid<std::string> plainCopy = source;
    source(1, 1) = "changed";
    EXPECT_EQ(copy(1, 1), "11");
    EXPECT_EQ(plainCopy(1, 1), "11");
    EXPECT_EQ(copy.Columns(), 2);
    EXPECT_EQ(copy.Rows(), 2);
}

TEST(RegularGrid, ALookupOutsideTheGridIsRefused) {
    RegularGrid<int> grid(3, 2, 0);
    // Each axis has to be checked separately. With a row-order index of x + y * 3, the position
    // (3, 0) would give 3, which is the valid cell (0, 1).
    const std::vector<std::pair<int, int>> outside = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}};
    for (const auto& [x, y] : outside) {
        EXPECT_THROW(grid(x, y), std::out_of_range) << x << ", " << y;
        // The const view picks the read-only overload, which must refuse the same positions as the
        // writable one.
        EXPECT_THROW(std::as_const(grid)(x, y), std::out_of_range) << x << ", " << y;
        EXPECT_THROW(grid[Vec2Int(x, y)], std::out_of_range) << x << ", " << y;
    }
    try {
        (void)grid(3, 0);
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Cell (3, 0) is outside the grid of 3 columns and 2 rows");
    }
}

TEST(RegularGrid, ANegativeSizeIsRefused) {
    EXPECT_THROW(RegularGrid<int>(-1, 2, 0), std::invalid_argument);
    EXPECT_THROW(RegularGrid<int>(2, -1, 0), std::invalid_argument);
}

TEST(GridExtensions, IsValidAcceptsExactlyTheCellsOfTheGrid) {
    const RegularGrid<int> grid(3, 2, 0);
    struct Case {
        int x, y;
        bool valid;
    };
    const std::vector<Case> cases = {
        {-1, 0, false}, {0, -1, false}, {3, 0, false}, {0, 2, false},
        {0, 0, true},   {2, 1, true},   {1, 0, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridExtensions::IsValid(grid, c.x, c.y), c.valid) << c.x << ", " << c.y;
        EXPECT_EQ(GridExtensions::IsValid(grid, Vec2Int(c.x, c.y)), c.valid) << c.x << ", " << c.y;
    }
}

TEST(GridExtensions, CoordsComeInRowOrder) {
    const RegularGrid<int> grid(3, 2, 0);
    EXPECT_THAT(Coords(GridExtensions::GetCoords(grid)),
                ElementsAre(Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(2, 0), Vec2Int(0, 1), Vec2Int(1, 1),
                            Vec2Int(2, 1)));
}

TEST(GridExtensions, ShuffledCoordsComeByAscendingKeyDrawnInRowOrderAndTiesKeepRowOrder) {
    const RegularGrid<int> grid(2, 2, 0);
    // The first four keys go to (0,0), (1,0), (0,1) and (1,1) as 5, 1, 5 and 0. Ascending, that
    // gives (1,1), (1,0) and then the two cells with key 5 in row order. The remaining four keys
    // are all equal, so the second walk keeps plain row order.
    ScriptedRandom keys({5, 1, 5, 0, 3, 3, 3, 3});
    const auto shuffled = GridExtensions::GetCoords(grid, keys);
    // Building the sequence draws nothing. Keys are drawn when it is enumerated, four for each
    // walk, hence eight requests at the end. The random source must therefore still exist when the
    // sequence is walked.
    EXPECT_TRUE(keys.Requests().empty());
    EXPECT_THAT(Coords(shuffled), ElementsAre(Vec2Int(1, 1), Vec2Int(1, 0), Vec2Int(0, 0), Vec2Int(0, 1)));
    EXPECT_THAT(Coords(shuffled), ElementsAre(Vec2Int(0, 0), Vec2Int(1, 0), Vec2Int(0, 1), Vec2Int(1, 1)));
    EXPECT_EQ(keys.Requests().size(), 8u);
}

TEST(GridExtensions, ShuffledCoordsHoldEveryCellOnceAndRepeatForEqualSeeds) {
    const RegularGrid<int> grid(7, 5, 0);
    Random first(31), second(31);
    const auto order = Coords(GridExtensions::GetCoords(grid, first));
    EXPECT_EQ(order, Coords(GridExtensions::GetCoords(grid, second)));
    auto sorted = order;
    // Sorting by row and then column turns the shuffle back into row order, so equality proves
    // that no cell is missing or repeated.
    std::ranges::sort(sorted, {}, [](Vec2Int index) { return std::pair(index.y, index.x); });
    EXPECT_EQ(sorted, Coords(GridExtensions::GetCoords(grid)));
    EXPECT_NE(order, Coords(GridExtensions::GetCoords(grid)));
}

TEST(GridExtensions, TheDiagnosticStringShowsTheTopRowFirstPaddedToTheWidestCell) {
    RegularGrid<int> grid(2, 2, 0);
    grid(0, 0) = 1;
    grid(1, 0) = 22;
    grid(0, 1) = 3;
    grid(1, 1) = 4;
    // Row 1 is printed above row 0, so y points upward. The widest cell, 22, sets the width to
    // two, and shorter cells are padded on the left.
    EXPECT_EQ(GridExtensions::ToDiagnosticString(grid), "[ 3,  4]\n[ 1, 22]");
    // A lone cell sets the width itself, so it gets no padding, and its multi-byte UTF-8 text must
    // come through unchanged.
    EXPECT_EQ(GridExtensions::ToDiagnosticString(RegularGrid<std::string>(1, 1, "\xC3\xA9t\xC3\xA9")),
              "[\xC3\xA9t\xC3\xA9]");
    EXPECT_THROW(GridExtensions::ToDiagnosticString(RegularGrid<int>(0, 0, 0)), std::logic_error);
}

// ---- JSON form

struct Board {
    RegularGrid<int> Heights;
    RegularGrid<std::string> Names;
};

class RegularGridJson : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegularGrid<int>::RegisterJsonConverter();
        // The repeated call checks that registering the same converter twice is harmless.
        RegularGrid<int>::RegisterJsonConverter();
        RegularGrid<std::string>::RegisterJsonConverter();
        // A static local is initialized once per process, so Board is described a single time even
        // when GoogleTest repeats the suite and runs this setup again.
        static const bool described = [] {
            Describe<Board>("UtilGridBoard").Field("Heights", &Board::Heights).Field("Names", &Board::Names);
            return true;
        }();
        (void)described;
    }
};

TEST_F(RegularGridJson, AGridIsWrittenColumnByColumnAndReadBackWithTheSameCells) {
    Board board;
    board.Heights = RegularGrid<int>(3, 2, 0);
    board.Heights(2, 0) = 5;
    board.Heights(0, 1) = 7;
    board.Names = Named(1, 2);
    const auto json = Json::Write(board);
    // The outer list holds the three columns. The 7 at (0, 1) is the second entry of the first
    // column, and the 5 at (2, 0) is the first entry of the third.
    EXPECT_EQ(json["Heights"], JsonValue::parse(R"({"Columns":3,"Rows":2,"Cells":[[0,7],[0,0],[5,0]]})"));
    EXPECT_EQ(json["Names"], JsonValue::parse(R"({"Columns":1,"Rows":2,"Cells":[["00","01"]]})"));

    Board read;
    ASSERT_TRUE(Json::Populate(read, json));
    EXPECT_EQ(Cells(read.Heights), Cells(board.Heights));
    EXPECT_EQ(read.Heights.Columns(), 3);
    EXPECT_EQ(read.Heights.Rows(), 2);
    EXPECT_EQ(read.Names(0, 1), "01");

    // The object data can also rebuild a grid directly, without the JSON reader, and this has to
    // work for a grid with no columns too.
    const RegularGrid<int> direct(board.Heights.GetObjectData());
    EXPECT_EQ(Cells(direct), Cells(board.Heights));
    EXPECT_TRUE(Cells(RegularGrid<int>(RegularGrid<int>(0, 4, 1).GetObjectData())).empty());
}

TEST_F(RegularGridJson, CellsThatDoNotFillTheGridAreAnErrorNamingBothAndKeepTheOldGrid) {
    struct Case {
        const char* json;
        const char* error;
    };
    const std::vector<Case> cases = {
        {R"({"Columns":3,"Rows":2,"Cells":[[1,2],[3,4]]})",
         "Heights: Cells holds 2 columns, but the grid has 3 columns and 2 rows"},
        {R"({"Columns":2,"Rows":2,"Cells":[[1,2],[3,4,5]]})",
         "Heights: Cells[1] holds 3 cells, but the grid has 2 columns and 2 rows"},
        {R"({"Columns":2,"Rows":3,"Cells":[[1,2,3],[4]]})",
         "Heights: Cells[1] holds 1 cells, but the grid has 2 columns and 3 rows"},
        {R"({"Columns":1,"Rows":1,"Cells":[5]})", "Heights: Cells[0] must be a list of cells"},
        {R"({"Columns":1,"Rows":1,"Cells":[["high"]]})", "Heights: Cells[0][0]: "},
        {R"({"Columns":-1,"Rows":1,"Cells":[]})", "Heights: Columns must be a whole number from 0 up"},
        {R"({"Columns":1,"Cells":[[1]]})", "Heights: Rows must be a whole number from 0 up"},
        {R"({"Columns":1,"Rows":1})", "Heights: Cells must be a list of columns"},
        {R"([1,2])", "Heights: A grid is an object with Columns, Rows and Cells"},
    };
    for (const auto& c : cases) {
        Board board;
        // A single 9 marks the old grid. Finding it afterwards shows that a failed read replaces
        // nothing, even when some of the cells were readable.
        board.Heights = RegularGrid<int>(1, 1, 9);
        JsonValue json = JsonValue::object();
        json["Heights"] = JsonValue::parse(c.json);
        const auto report = Json::Populate(board, json);
        ASSERT_FALSE(report.Ok()) << c.json;
        // Compares just the beginning, because for a cell of the wrong type the expected text
        // stops after the position "Cells[0][0]: ".
        EXPECT_THAT(report.Errors().front().what(), ::testing::StartsWith(c.error)) << c.json;
        EXPECT_THAT(Cells(board.Heights), ElementsAre(9)) << c.json;
    }
}

}  // namespace
}  // namespace landrix
