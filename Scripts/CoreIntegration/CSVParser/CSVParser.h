#pragma once

// Reading comma-separated tables from text, from a file, from a file on a worker thread, and from
// a file piece by piece.
//
// Records end at a line feed outside double quotes; carriage returns are dropped; a line feed after
// the last record adds no row, and an empty text gives an empty table. Fields end at a comma outside
// double quotes; a double quote opens or closes quoting anywhere in a field and is not kept, except
// that two in a row inside quotes stand for one. The text reads keep a quoted field's line feeds and
// a quoted title's quotes; the file-by-line reads (worker thread and pieces) join a quoted field's
// lines without a line feed and remove a title's quotes. Every read is linear in the input's size.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "Scripts/CoreIntegration/CSVParser/CSVTable.h"
#include "Scripts/CoreIntegration/CSVParser/ReadCellOption.h"
#include "engine/meta/TypeOf.h"

namespace landrix::CSVParser {

namespace detail {
// Adds one record per data row through the description of its type; addRecord gives a new
// default record of that type.
void LoadRecordsFromText(std::string_view csvTableText, const std::vector<ReadCellOption>& options,
                         const TypeDescription& type, const std::function<void*()>& addRecord);
}  // namespace detail

CSVTable LoadTableFromText(std::string_view csvTableText, bool firstRowTableTitle);

// Reads the whole file and parses it as LoadTableFromText; none, after logging "File not exist",
// when there is no such file.
std::optional<CSVTable> LoadTableFromFile(const std::filesystem::path& filePath, bool firstRowTableTitle);

// Reads the file on a worker thread and calls OnComplete with the table on that thread: the callback
// hands the table to the main thread itself. A missing file logs a warning and calls nothing, as
// does a read error (logged too).
void LoadTableFromFileAsync(std::filesystem::path filePath, bool firstRowColumnTitle,
                            std::function<void(CSVTable)> OnComplete);

// Opens the file for reading in pieces (closing any file streamed before) and reads at most `rows`
// lines of it: calls OnComplete with the table when the file's end was reached, else
// PartLoadingComplete. A record cut by the end of a piece is finished by the next piece. Main
// thread; the callbacks are called before it returns. A missing file logs a warning and calls nothing.
void StreamFile(const std::filesystem::path& filePath, bool firstRowColumnTitle, int rows,
                std::function<void(CSVTable)> PartLoadingComplete, std::function<void(CSVTable)> OnComplete);

// Reads the next at most `rows` lines of the streamed file into a new table, calling back as
// StreamFile does. The file is closed once its end was reached. Throws std::logic_error when no file
// is being streamed (StreamFile was not called, or the last piece completed).
void StreamFileLoadNext(int rows, std::function<void(CSVTable)> PartLoadingComplete,
                        std::function<void(CSVTable)> OnComplete);

// One T per data row, in row order; the first record is always the title row. Each option whose
// column title is known and whose field name is a public text field of T (described in the type
// registry) sets that field to the row's cell; other options are skipped. A row without a field at
// a mapped column, or a mapped field that is not text, throws std::runtime_error.
template <class T>
std::vector<T> LoadArrayFromText(std::string_view csvTableText, const std::vector<ReadCellOption>& options) {
    std::vector<T> records;
    detail::LoadRecordsFromText(csvTableText, options, TypeOf<T>(),
                                [&records]() -> void* { return &records.emplace_back(); });
    return records;
}

}  // namespace landrix::CSVParser
