#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace landrix {

// Rows of text fields read from CSV, with an optional title row mapping column titles to columns.
struct CSVTable {
    std::vector<std::vector<std::string>> table;  // rows may have different lengths
    int rowsCount = 0;                            // the title row not included
    int columnsCount = 0;  // with a title row the number of distinct titles, else the first row's fields
    std::map<std::string, int, std::less<>> columnTitles;  // title -> 0-based column; the first column wins

    // The field at (row, column), or none when either is outside the table or that row.
    std::optional<std::string> GetValue(int row, int column) const;
    bool TryGetValue(int row, int column, std::string& value) const;
    // The field of the titled column, or none for an unknown title or a row without that field.
    std::optional<std::string> GetValue(int row, std::string_view columnTitle) const;
    bool TryGetValue(int row, std::string_view columnTitle, std::string& value) const;
    bool HasColumnTitle(std::string_view title) const;
};

}  // namespace landrix
