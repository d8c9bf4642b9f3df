#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Scripts/CoreGame/Configs/CoreGameContentReader.h"
#include "engine/assets/AssetCatalog.h"

namespace landrix::testing {

// The shipped board content, read once for a suite; any error it has fails the test that read it.
inline std::unique_ptr<CoreGameContent> LoadShippedGameContent() {
    AssetCatalog catalog({LANDRIX_TEST_ASSETS_DIR});
    std::vector<std::string> errors;
    auto content = std::make_unique<CoreGameContent>(CoreGameContentReader::Load(catalog, errors));
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    return content;
}

}  // namespace landrix::testing
