/*
 * Turns comma-separated text into tables or described records along two paths. Text reads go
 * through ReadTable, which splits the whole text into records at once, while the worker-thread and
 * streamed reads collect lines in a RecordReader until their quotes balance. Both paths cut data
 * records into fields with SplitCsv. The streamed read keeps its open file and half-read record in
 * the one object behind Stream(), so StreamFile has to come before StreamFileLoadNext.
 */
#include "Scripts/CoreIntegration/CSVParser/CSVParser.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/app/Log.h"
#include "engine/meta/TypeDescription.h"

namespace landrix::CSVParser {
namespace {

using Fields = std::vector<std::string>;

struct Records {
    std::vector<std::string> lines;
    std::map<std::string, int, std::less<>> titles;
};

// True when the line holds an even number of double quotes.
bool CheckIfQuotesClosed(std::string_view line) {
    // A doubled quote adds two and leaves the parity alone: "a ""b"" holds five quotes and is
    // still open.
    return std::count(line.begin(), line.end(), '"') % 2 == 0;
}

// The records of a whole text: a line feed inside quotes stays in the record.
std::vector<std::string> SplitCsvLines(std::string_view text) {
    std::vector<std::string> records;
    std::string current;
    bool inQuotes = false;
    for (const char c : text) {
        if (c == '\r') continue;
        if (c == '"') inQuotes = !inQuotes;
        if (c == '\n' && !inQuotes) {
            records.push_back(std::move(current));
            current.clear();
            continue;
        }
        current += c;
    }
    // What follows the last line feed is a record only when there is something.
    if (!current.empty()) records.push_back(std::move(current));
    return records;
}

// The fields of one record.
Fields SplitCsv(std::string_view record) {
    Fields fields;
    std::string current;
    bool inQuotes = false;
    for (std::size_t i = 0; i < record.size(); ++i) {
        const char c = record[i];
        if (c == '"') {
            // The next character is tested before the quote is taken as closing, and ++i skips the
            // second of the pair: "a""b",c gives the fields a"b and c.
            if (inQuotes && i + 1 < record.size() && record[i + 1] == '"') {
                current += '"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (c == ',' && !inQuotes) {
            fields.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    // The last field has no comma after it, so it is added here: a, gives two fields, the second
    // empty, and an empty record gives one empty field.
    fields.push_back(std::move(current));
    return fields;
}

// try_emplace keeps an entry already present, so a repeated title maps to its first column:
// id,name,id gives id 0 and name 1, two entries for three columns.
void AddTitles(std::map<std::string, int, std::less<>>& titles, Fields names) {
    for (std::size_t i = 0; i < names.size(); ++i)
        titles.try_emplace(std::move(names[i]), static_cast<int>(i));
}

// The records of a text and the titles of its first record, split at every comma followed by an
// even number of double quotes up to the record's end, each title kept as written.
Records ReadTable(std::string_view text) {
    Records result{SplitCsvLines(text), {}};
    if (result.lines.empty()) return result;
    const std::string_view first = result.lines.front();
    // Counts the quotes not yet passed, so the test at a comma needs no new scan. In "a,b",c the
    // first comma has one quote after it and stays in the title; the second has none and splits,
    // giving "a,b" with its quotes, and c.
    auto quotesAfter = static_cast<std::size_t>(std::count(first.begin(), first.end(), '"'));
    Fields names;
    std::string current;
    for (const char c : first) {
        if (c == '"') --quotesAfter;
        if (c == ',' && quotesAfter % 2 == 0) {
            names.push_back(std::move(current));
            current.clear();
        } else if (c != '\r') {
            current += c;
        }
    }
    names.push_back(std::move(current));
    AddTitles(result.titles, std::move(names));
    return result;
}

void FillCounts(CSVTable& table, bool hasTitleRow) {
    table.rowsCount = static_cast<int>(table.table.size());
    if (hasTitleRow) {
        table.columnsCount = static_cast<int>(table.columnTitles.size());
    } else {
        table.columnsCount = table.table.empty() ? 0 : static_cast<int>(table.table.front().size());
    }
}

std::string WithoutCarriageReturns(std::string line) {
    std::erase(line, '\r');
    return line;
}

// Lines of a file joined into records until their double quotes balance; the lines of one record
// are joined without a line feed. Keeps the quote parity as it goes, so a long record costs its length.
class RecordReader {
public:
    // Adds a line; returns true when it completed a record, now in Pending().
    bool AddLine(std::string line) {
        line = WithoutCarriageReturns(std::move(line));
        // A line with an odd number of quotes flips the state. The line "a opens a record and the
        // line b" closes it, leaving "ab" with its quotes as the record.
        if (!CheckIfQuotesClosed(line)) _open = !_open;
        _pending += line;
        return !_open;
    }
    std::string TakeRecord() {
        _open = false;
        return std::exchange(_pending, std::string());
    }

private:
    std::string _pending;
    bool _open = false;
};

void WarnInvalidPath(const std::filesystem::path& filePath) {
    Log::Warning("This file path is invalid tho: '" + filePath.string() + "'");
}

// What survives from one piece to the next: the file position, a record cut in the middle, and the
// record count that tells the title row from data. Destroying it closes the file.
struct StreamState {
    std::ifstream streamReader;
    RecordReader pending;
    bool firstRowColumnTitle = false;
    int recordsRead = 0;
};

// Null means no file is being streamed. The pointer is shared by the streaming functions without a
// lock, so they belong on one thread.
std::unique_ptr<StreamState>& Stream() {
    static std::unique_ptr<StreamState> state;
    return state;
}

void ReadPiece(int rows, const std::function<void(CSVTable)>& PartLoadingComplete,
               const std::function<void(CSVTable)>& OnComplete) {
    auto& state = *Stream();
    CSVTable table;
    bool hasTitleRow = false;
    bool complete = false;
    std::string line;
    // Physical lines are counted, not records: a record spread over three lines uses up three of
    // rows, so a piece may finish no record.
    for (int lines = 0; lines < rows; ++lines) {
        if (!std::getline(state.streamReader, line)) {
            complete = true;
            break;
        }
        if (!state.pending.AddLine(std::move(line))) continue;
        Fields fields = SplitCsv(state.pending.TakeRecord());
        // recordsRead lives in the state, so the title row is taken once per file. Later pieces
        // come without titles, and their columnsCount is the length of their first row.
        if (state.firstRowColumnTitle && state.recordsRead == 0) {
            AddTitles(table.columnTitles, std::move(fields));
            hasTitleRow = true;
        } else {
            table.table.push_back(std::move(fields));
        }
        ++state.recordsRead;
    }
    // bad() reports a read error, not the end of the file. The stream is dropped and neither
    // callback runs, so a further StreamFileLoadNext throws.
    if (state.streamReader.bad()) {
        Log::Error("Can't read the streamed file");
        Stream().reset();
        return;
    }
    // Looks one character ahead so that a piece ending exactly at the last line counts as
    // complete: a four-line file read with rows 2 finishes on the second call, without a third,
    // empty piece.
    if (!complete && state.streamReader.peek() == std::char_traits<char>::eof()) complete = true;
    FillCounts(table, hasTitleRow);
    if (complete) {
        // Dropped before the callback, so OnComplete may start another StreamFile without this
        // call closing it afterwards. The reference state is dangling from here on.
        Stream().reset();
        if (OnComplete) OnComplete(std::move(table));
    } else if (PartLoadingComplete) {
        PartLoadingComplete(std::move(table));
    }
}

}  // namespace

namespace detail {

void LoadRecordsFromText(std::string_view csvTableText, const std::vector<ReadCellOption>& options,
                         const TypeDescription& type, const std::function<void*()>& addRecord) {
    Records records = ReadTable(csvTableText);
    // The options that apply, with their column and member.
    struct Mapping {
        int column;
        const ReadCellOption* option;
        const MemberDescription* member;
    };
    std::vector<Mapping> mappings;
    for (const auto& option : options) {
        const auto title = records.titles.find(option.columnTitle);
        const MemberDescription* member = type.FindMember(option.fieldName);
        if (title == records.titles.end() || !member || member->Kind() != MemberKind::Field ||
            !member->IsPublic()) {
            continue;
        }
        mappings.push_back({title->second, &option, member});
    }
    for (std::size_t i = 1; i < records.lines.size(); ++i) {
        Fields row = SplitCsv(records.lines[i]);
        // The pointer is used for this row only: LoadArrayFromText hands out an element of a
        // growing vector, which the next call may move.
        void* record = addRecord();
        for (const auto& mapping : mappings) {
            if (mapping.member->Type().Kind() != TypeKind::String) {
                throw std::runtime_error("Field " + mapping.option->fieldName + " of " + type.Name() +
                                         " does not hold text");
            }
            // Rows may be shorter than the title record: with titles id,name the record 7 has no
            // column 1 and throws as row 1, since i counts the title record as 0.
            if (static_cast<std::size_t>(mapping.column) >= row.size()) {
                throw std::runtime_error("Row " + std::to_string(i) + " has no field in column \"" +
                                         mapping.option->columnTitle + "\"");
            }
            // Copied rather than moved, because two options may read the same column.
            std::string value = row[static_cast<std::size_t>(mapping.column)];
            mapping.member->Set(type.CastTo(mapping.member->DeclaringType(), record), &value);
        }
    }
}

}  // namespace detail

CSVTable LoadTableFromText(std::string_view csvTableText, bool firstRowTableTitle) {
    Records records = ReadTable(csvTableText);
    CSVTable table;
    // ReadTable parses titles in any case, but without a title row the first record is data. The
    // record a,b followed by 1,2 gives one row with the flag and two without.
    const std::size_t firstRow = firstRowTableTitle ? 1 : 0;
    for (std::size_t i = firstRow; i < records.lines.size(); ++i)
        table.table.push_back(SplitCsv(records.lines[i]));
    if (firstRowTableTitle) table.columnTitles = std::move(records.titles);
    FillCounts(table, firstRowTableTitle);
    return table;
}

std::optional<CSVTable> LoadTableFromFile(const std::filesystem::path& filePath, bool firstRowTableTitle) {
    std::ifstream file(filePath, std::ios::binary);
    if (!std::filesystem::is_regular_file(filePath) || !file) {
        Log::Error("File not exist");
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (file.bad()) {
        Log::Error("Can't read the file '" + filePath.string() + "'");
        return std::nullopt;
    }
    return LoadTableFromText(text.str(), firstRowTableTitle);
}

void LoadTableFromFileAsync(std::filesystem::path filePath, bool firstRowColumnTitle,
                            std::function<void(CSVTable)> OnComplete) {
    if (!std::filesystem::is_regular_file(filePath)) {
        WarnInvalidPath(filePath);
        return;
    }
    // The thread owns its path and callback, since it is detached and may outlive the caller;
    // nothing can wait for it or cancel it.
    std::thread([filePath = std::move(filePath), firstRowColumnTitle, OnComplete = std::move(OnComplete)] {
        // An exception leaving a thread function ends the program, so everything is caught and
        // logged here, including what OnComplete throws.
        try {
            std::ifstream file(filePath, std::ios::binary);
            if (!file) throw std::runtime_error("Can't open '" + filePath.string() + "'");
            CSVTable table;
            RecordReader reader;
            int recordsRead = 0;
            std::string line;
            while (std::getline(file, line)) {
                if (!reader.AddLine(std::move(line))) continue;
                Fields fields = SplitCsv(reader.TakeRecord());
                if (firstRowColumnTitle && recordsRead == 0) {
                    AddTitles(table.columnTitles, std::move(fields));
                } else {
                    table.table.push_back(std::move(fields));
                }
                ++recordsRead;
            }
            if (file.bad()) throw std::runtime_error("Can't read '" + filePath.string() + "'");
            file.close();
            FillCounts(table, firstRowColumnTitle);
            if (OnComplete) OnComplete(std::move(table));
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }).detach();
}

void StreamFile(const std::filesystem::path& filePath, bool firstRowColumnTitle, int rows,
                std::function<void(CSVTable)> PartLoadingComplete, std::function<void(CSVTable)> OnComplete) {
    // Done before the path check, so even a failed call ends the previous stream.
    Stream().reset();
    if (!std::filesystem::is_regular_file(filePath)) {
        WarnInvalidPath(filePath);
        return;
    }
    auto state = std::make_unique<StreamState>();
    state->streamReader.open(filePath, std::ios::binary);
    if (!state->streamReader) {
        WarnInvalidPath(filePath);
        return;
    }
    state->firstRowColumnTitle = firstRowColumnTitle;
    Stream() = std::move(state);
    ReadPiece(rows, PartLoadingComplete, OnComplete);
}

void StreamFileLoadNext(int rows, std::function<void(CSVTable)> PartLoadingComplete,
                        std::function<void(CSVTable)> OnComplete) {
    if (!Stream())
        throw std::logic_error("StreamFileLoadNext needs a file opened by StreamFile and not yet complete");
    ReadPiece(rows, PartLoadingComplete, OnComplete);
}

}  // namespace landrix::CSVParser
