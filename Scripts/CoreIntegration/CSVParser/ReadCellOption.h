#pragma once

#include <string>

namespace landrix {

enum class TableCellType { Text = 0, Array = 1 };

// Which column of a table fills which field of a record.
struct ReadCellOption {
    TableCellType cellType = TableCellType::Text;  // either way the field receives the cell's text
    std::string columnTitle;
    std::string fieldName;
};

}  // namespace landrix
