/*
 * Exercises a CSV parser through its ways in: text, whole file, worker-thread read, piecewise
 * streaming and filling described records. The text cases fix the quoting rules, and the file read
 * is held to the same result. The worker-thread and streaming reads differ on purpose in the
 * expectations: they drop line breaks inside quotes and strip the quotes from titles. Streaming
 * keeps its position inside the parser between calls, so StreamFile must come before
 * StreamFileLoadNext. Files are written to a temporary directory by the fixture.
 */
#include "Scripts/CoreIntegration/CSVParser/CSVParser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <future>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Log.h"
#include "engine/meta/Describe.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

using Rows = std::vector<std::vector<std::string>>;

class CSVParserTest : public ::testing::Test {
protected:
    testing::TempDir temp;
    // This refers into temp, so temp must stay declared before it.
    const std::filesystem::path& dir = temp.Path();

    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto path = dir / name;
        // Binary mode keeps \r\n and \n exactly as given on every platform. The temporary stream
        // closes at the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Runs the worker-thread read and waits for its callback (or gives none when it never comes).
    std::optional<CSVTable> LoadAsync(const std::filesystem::path& path, bool titles,
                                      std::thread::id* callbackThread = nullptr) {
        std::promise<CSVTable> done;
        auto result = done.get_future();
        CSVParser::LoadTableFromFileAsync(path, titles, [&](CSVTable table) {
            // The id is stored before set_value, so once the waiting thread has the result it can
            // read the id without a race.
            if (callbackThread) *callbackThread = std::this_thread::get_id();
            done.set_value(std::move(table));
        });
        // The time limit turns a callback that doesn't come into an empty result instead of a
        // hanging test.
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
        return result.get();
    }
};

TEST_F(CSVParserTest, FieldsSplitAtCommasOutsideQuotesAndDoubledQuotesStandForOne) {
    struct Case {
        std::string text;
        Rows rows;
    };
    // The less obvious cases: quotes may open in mid-field, so ab"c,d"e is the single field
    // abc,de. A trailing comma adds an empty field, and a blank line is a row with one empty
    // field. A line feed at the end adds no row, but inside an unclosed quote it stays in the
    // field, giving "2\n".
    const std::vector<Case> cases = {
        {"x,\"y,z\",w", {{"x", "y,z", "w"}}},
        {"\"\"\"hi\"\"\"", {{"\"hi\""}}},
        {"\"a \"\"quoted\"\" word\",b", {{"a \"quoted\" word", "b"}}},
        {"\"\"\"\"", {{"\""}}},
        {"a,\"\",b", {{"a", "", "b"}}},
        {"ab\"c,d\"e", {{"abc,de"}}},
        {"a,", {{"a", ""}}},
        {"a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"\"line one\nline two\",x\ny", {{"line one\nline two", "x"}, {"y"}}},
        {"1,\"2\n", {{"1", "2\n"}}},
    };
    for (const auto& c : cases) {
        const CSVTable table = CSVParser::LoadTableFromText(c.text, false);
        EXPECT_EQ(table.table, c.rows) << c.text;
        EXPECT_EQ(table.rowsCount, static_cast<int>(c.rows.size())) << c.text;
        // The column count comes from the first row: a,b followed by c counts two columns,
        // although the second row has one field.
        EXPECT_EQ(table.columnsCount, static_cast<int>(c.rows.front().size())) << c.text;
        EXPECT_TRUE(table.columnTitles.empty()) << c.text;
    }
}

TEST_F(CSVParserTest, ATitleRowMapsTitlesToColumnsAndATrailingLineFeedAddsNoRow) {
    const CSVTable table = CSVParser::LoadTableFromText("a,b\n1,2\n", true);
    EXPECT_EQ(table.table, (Rows{{"1", "2"}}));
    EXPECT_EQ(table.rowsCount, 1);
    EXPECT_EQ(table.columnsCount, 2);
    EXPECT_EQ(table.GetValue(0, "b"), "2");

    // The comma inside "x,y" doesn't split the title. The second "id" sits at column 3 but the
    // title still maps to 0, so row 0 gives 7 and not 10, and the count is 3 for four fields.
    const CSVTable titled = CSVParser::LoadTableFromText("\"id\",\"x,y\",name,\"id\"\n7,8,nine,10", true);
    EXPECT_EQ(titled.columnTitles,
              (std::map<std::string, int, std::less<>>{{"\"id\"", 0}, {"\"x,y\"", 1}, {"name", 2}}))
        << "a quoted title keeps its quotes, and a repeated title keeps its first column";
    EXPECT_EQ(titled.columnsCount, 3);
    EXPECT_EQ(titled.GetValue(0, "\"id\""), "7");
    EXPECT_EQ(titled.GetValue(0, "name"), "nine");
}

TEST_F(CSVParserTest, AnEmptyTextGivesAnEmptyTable) {
    for (const bool titles : {false, true}) {
        const CSVTable table = CSVParser::LoadTableFromText("", titles);
        EXPECT_TRUE(table.table.empty());
        EXPECT_EQ(table.rowsCount, 0);
        EXPECT_EQ(table.columnsCount, 0);
        // Even when titles are asked for, an empty text yields no blank title.
        EXPECT_FALSE(table.HasColumnTitle(""));
    }
}

TEST_F(CSVParserTest, LookupsOutsideTheTableGiveNone) {
    // The last row holds just "4", so row 1, column 1 lies within the three columns but has no
    // field.
    const CSVTable table = CSVParser::LoadTableFromText("a,b,c\n1,2,3\n4", true);
    struct Case {
        int row;
        int column;
        std::optional<std::string> value;
    };
    const std::vector<Case> byIndex = {{0, 0, "1"}, {1, 0, "4"}, {0, 2, "3"}, {-1, 0, {}},
                                       {2, 0, {}},  {0, -1, {}}, {0, 3, {}},  {1, 1, {}}};
    for (const auto& c : byIndex) {
        // The stale start value shows that a failed TryGetValue clears its output rather than
        // leaving it alone.
        std::string value = "stale";
        EXPECT_EQ(table.GetValue(c.row, c.column), c.value) << c.row << "," << c.column;
        EXPECT_EQ(table.TryGetValue(c.row, c.column, value), c.value.has_value()) << c.row << "," << c.column;
        EXPECT_EQ(value, c.value.value_or("")) << c.row << "," << c.column;
    }
    std::string value = "stale";
    EXPECT_EQ(table.GetValue(1, "a"), "4");
    EXPECT_FALSE(table.TryGetValue(1, "b", value)) << "the row has no field at that column";
    EXPECT_EQ(value, "");
    EXPECT_FALSE(table.GetValue(0, "d").has_value());
    EXPECT_FALSE(table.GetValue(5, "a").has_value());
    EXPECT_TRUE(table.HasColumnTitle("c"));
    // Without a title row, "a" is plain data in row 0 and names no column.
    EXPECT_FALSE(CSVParser::LoadTableFromText("a,b,c\n1,2,3", false).HasColumnTitle("a"));
}

TEST_F(CSVParserTest, AFileReadsAsItsTextAndAMissingFileGivesNone) {
    const std::string text = "\"name\",note\nx,\"two\nlines\"\n";
    const auto table = CSVParser::LoadTableFromFile(Write("t.csv", text), true);
    ASSERT_TRUE(table.has_value());
    const CSVTable fromText = CSVParser::LoadTableFromText(text, true);
    EXPECT_EQ(table->table, fromText.table);
    EXPECT_EQ(table->columnTitles, fromText.columnTitles);

    LogCapture log;
    // This read reports a missing file as an error and returns none; the worker-thread and
    // streaming reads log a warning instead.
    EXPECT_FALSE(CSVParser::LoadTableFromFile(dir / "missing.csv", true).has_value());
    EXPECT_TRUE(log.Contains(LogType::Error, "File not exist"));
}

TEST_F(CSVParserTest, TheWorkerThreadReadJoinsQuotedLinesAndRemovesTitleQuotes) {
    // Quoted line breaks vanish here, so two\r\nlines becomes twolines, whereas the text parser
    // keeps the break. The title "name" loses its quotes, and the tripled quotes around q still
    // leave one literal pair.
    const auto path = Write("t.csv", "\"name\",note\r\nx,\"two\r\nlines\"\r\n\"y\",\"\"\"q\"\"\"\r\n");
    std::thread::id callbackThread;
    const auto table = LoadAsync(path, true, &callbackThread);
    ASSERT_TRUE(table.has_value());
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_EQ(table->columnTitles, (std::map<std::string, int, std::less<>>{{"name", 0}, {"note", 1}}));
    EXPECT_EQ(table->table, (Rows{{"x", "twolines"}, {"y", "\"q\""}}));
    EXPECT_EQ(table->rowsCount, 2);
    EXPECT_EQ(table->columnsCount, 2);
}

TEST_F(CSVParserTest, TheWorkerThreadReadCompletesOnAnEmptyFileAndDropsAnUnclosedRecord) {
    const auto empty = LoadAsync(Write("empty.csv", ""), false);
    ASSERT_TRUE(empty.has_value()) << "an empty file still completes";
    EXPECT_EQ(empty->rowsCount, 0);
    EXPECT_EQ(empty->columnsCount, 0);

    // The quote before c is not closed, so that record is dropped and just a,b remains. The text
    // parser would keep such a field.
    const auto unclosed = LoadAsync(Write("unclosed.csv", "a,b\n\"c\nd\n"), false);
    ASSERT_TRUE(unclosed.has_value());
    EXPECT_EQ(unclosed->table, (Rows{{"a", "b"}}));

    LogCapture log;
    bool called = false;
    CSVParser::LoadTableFromFileAsync(dir / "missing.csv", false, [&](CSVTable) { called = true; });
    // The warning is expected as soon as the call returns, with no waiting, and the callback isn't
    // run for a missing file.
    EXPECT_TRUE(log.Contains(LogType::Warning,
                             "This file path is invalid tho: '" + (dir / "missing.csv").string() + "'"));
    EXPECT_FALSE(called);
}

TEST_F(CSVParserTest, StreamingReadsPiecesOfLinesUntilTheEndOfTheFile) {
    // Pieces are counted in lines of the file, not records. The record with id 2 covers two lines,
    // so the file has six lines: the title, one for id 1, two for id 2 and one each for ids 3 and
    // 4.
    const auto path = Write("s.csv", "\"id\",text\n1,one\n2,\"two\nand more\"\n3,three\n4,four\n");
    std::vector<std::string> calls;
    std::vector<CSVTable> pieces;
    auto part = [&](CSVTable table) {
        calls.push_back("part");
        pieces.push_back(std::move(table));
    };
    auto complete = [&](CSVTable table) {
        calls.push_back("complete");
        pieces.push_back(std::move(table));
    };
    // Three lines take in the title, record 1 and the first half of record 2. The half record is
    // held back, so the piece has one row.
    CSVParser::StreamFile(path, true, 3, part, complete);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].columnTitles, (std::map<std::string, int, std::less<>>{{"id", 0}, {"text", 1}}));
    EXPECT_EQ(pieces[0].table, (Rows{{"1", "one"}}))
        << "the record cut by the piece's end waits for the next";
    EXPECT_EQ(pieces[0].columnsCount, 2);

    // Two more lines finish record 2, joined as "twoand more", and add record 3. Titles came with
    // the first piece and aren't repeated.
    CSVParser::StreamFileLoadNext(2, part, complete);
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[1].table, (Rows{{"2", "twoand more"}, {"3", "three"}}));
    EXPECT_TRUE(pieces[1].columnTitles.empty());
    EXPECT_EQ(pieces[1].rowsCount, 2);

    // Five lines are asked for but one is left, so the end of the file is reached and complete is
    // called in place of part.
    CSVParser::StreamFileLoadNext(5, part, complete);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[2].table, (Rows{{"4", "four"}}));
    EXPECT_EQ(calls, (std::vector<std::string>{"part", "part", "complete"}));
    EXPECT_THROW(CSVParser::StreamFileLoadNext(1, part, complete), std::logic_error)
        << "the file is closed once complete";
}

TEST_F(CSVParserTest, StreamingCompletesAtTheLastLineAndRefusesAMissingFile) {
    int parts = 0;
    std::vector<CSVTable> done;
    // The file has exactly the two lines asked for, the last without a line feed. The end is
    // noticed in the same call, so the rows go to complete and part isn't called.
    CSVParser::StreamFile(
        Write("two.csv", "a,b\nc,d"), false, 2, [&](CSVTable) { ++parts; },
        [&](CSVTable table) { done.push_back(std::move(table)); });
    ASSERT_EQ(done.size(), 1u) << "reaching the end with the last line completes at once";
    EXPECT_EQ(parts, 0);
    EXPECT_EQ(done[0].table, (Rows{{"a", "b"}, {"c", "d"}}));
    EXPECT_EQ(done[0].columnsCount, 2);

    done.clear();
    // An empty file still completes, with an empty table, though a title row was asked for.
    CSVParser::StreamFile(
        Write("empty.csv", ""), true, 4, [&](CSVTable) { ++parts; },
        [&](CSVTable table) { done.push_back(std::move(table)); });
    ASSERT_EQ(done.size(), 1u);
    EXPECT_EQ(done[0].rowsCount, 0);
    EXPECT_EQ(done[0].columnsCount, 0);

    LogCapture log;
    bool called = false;
    CSVParser::StreamFile(
        dir / "missing.csv", false, 4, [&](CSVTable) { called = true; }, [&](CSVTable) { called = true; });
    EXPECT_TRUE(log.Contains(LogType::Warning, "This file path is invalid tho: '"));
    EXPECT_FALSE(called);
    // A refused file leaves no stream open, so asking for the next piece throws.
    EXPECT_THROW(CSVParser::StreamFileLoadNext(1, nullptr, nullptr), std::logic_error);
}

struct NamedRow {
    std::string id;
};
struct ItemRow : NamedRow {
    std::string title;
    std::string secret;
    int count = 0;
};

void DescribeRows() {
    // The function-local static runs the descriptions once, although two tests call this function.
    static const bool described = [] {
        Describe<NamedRow>("CsvNamedRow").Field("id", &NamedRow::id);
        Describe<ItemRow>("CsvItemRow")
            .Base<NamedRow>()
            .Field("title", &ItemRow::title)
            .Field("secret", &ItemRow::secret, NonPublic())
            .Field("count", &ItemRow::count);
        return true;
    }();
    (void)described;
}

TEST_F(CSVParserTest, RowsFillTheNamedTextFieldsOfNewRecords) {
    DescribeRows();
    // An option pairs a column title with a field name. The unknown column and the unknown field
    // are both skipped without an error, so title keeps the value from the Title column. The Id
    // option is marked Array, yet its text still fills the field.
    const std::vector<ReadCellOption> options = {
        {TableCellType::Text, "Title", "title"},   {TableCellType::Array, "Id", "id"},
        {TableCellType::Text, "Secret", "secret"}, {TableCellType::Text, "Unknown", "title"},
        {TableCellType::Text, "Title", "nothing"},
    };
    const auto rows = CSVParser::LoadArrayFromText<ItemRow>(
        "Id,Title,Secret\nsword,\"Sword, long\",s1\nbow,Bow,s2\n", options);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, "sword") << "a field of the base class";
    EXPECT_EQ(rows[0].title, "Sword, long");
    EXPECT_EQ(rows[1].id, "bow");
    EXPECT_EQ(rows[1].title, "Bow");
    EXPECT_EQ(rows[0].secret, "") << "a non-public field is skipped";
}

TEST_F(CSVParserTest, AShortRowOrAFieldThatIsNotTextIsAnError) {
    DescribeRows();
    // The second row has just one field, so it has no value for Title; this is an error, unlike a
    // column missing from the title row.
    EXPECT_THROW(
        CSVParser::LoadArrayFromText<ItemRow>("Id,Title\na,b\nc", {{TableCellType::Text, "Title", "title"}}),
        std::runtime_error);
    EXPECT_THROW(CSVParser::LoadArrayFromText<ItemRow>("Count\n3", {{TableCellType::Text, "Count", "count"}}),
                 std::runtime_error);
    // The same int field raises no error when there are no data rows, so the check happens while a
    // row is being filled.
    EXPECT_TRUE(
        CSVParser::LoadArrayFromText<ItemRow>("Count", {{TableCellType::Text, "Count", "count"}}).empty());
}

}  // namespace
}  // namespace landrix
