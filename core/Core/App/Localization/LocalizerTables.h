#pragma once

namespace landrix {

struct LocalizerTables {
    // Every key of the framework and the game lives in this one table.
    static constexpr const char* GlobalLocalizationTableName = "GlobalLocalization";
};

}  // namespace landrix
