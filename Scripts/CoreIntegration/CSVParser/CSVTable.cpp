/*
 * Looks fields up in a parsed table. A title is first turned into a column number, and both forms
 * then share the bounds checks of the index lookup. The Try forms set value to an empty string on
 * a miss, so their result is what tells a missing field from an empty one.
 */
#include "Scripts/CoreIntegration/CSVParser/CSVTable.h"

namespace landrix {

std::optional<std::string> CSVTable::GetValue(int row, int column) const {
    // rowsCount and the table are separate public members, so both limits are checked before
    // indexing.
    if (row < 0 || column < 0 || row >= rowsCount || static_cast<std::size_t>(row) >= table.size()) {
        return std::nullopt;
    }
    const auto& fields = table[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= fields.size()) return std::nullopt;
    return fields[static_cast<std::size_t>(column)];
}

bool CSVTable::TryGetValue(int row, int column, std::string& value) const {
    auto found = GetValue(row, column);
    value = found.value_or(std::string());
    return found.has_value();
}

std::optional<std::string> CSVTable::GetValue(int row, std::string_view columnTitle) const {
    const auto title = columnTitles.find(columnTitle);
    if (title == columnTitles.end()) return std::nullopt;
    return GetValue(row, title->second);
}

bool CSVTable::TryGetValue(int row, std::string_view columnTitle, std::string& value) const {
    auto found = GetValue(row, columnTitle);
    value = found.value_or(std::string());
    return found.has_value();
}

bool CSVTable::HasColumnTitle(std::string_view title) const {
    return columnTitles.contains(title);
}

}  // namespace landrix
