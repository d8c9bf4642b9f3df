#pragma once

#include <vector>

#include "Scripts/CoreIntegration/CSVParser/ReadCellOption.h"

namespace landrix {

// Content settings: the column-to-field mapping of one kind of table.
struct TableSettingsSO {
    std::vector<ReadCellOption> readOptions;
};

}  // namespace landrix
