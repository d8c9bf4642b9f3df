/*
 * Checks that the landing and stashing marks join into one busy flag, which stays up until both
 * are cleared.
 */
#include "Scripts/CoreGame/StackelGrid/GridProcessingStatusProvider.h"

#include <gtest/gtest.h>

#include <vector>

namespace landrix {
namespace {

TEST(GridProcessingStatusProviderTest, TheBoardIsBusyWhileALandingOrAStashingIsMarkedAndSaysSoOnlyOnChanges) {
    GridProcessingStatusProvider status;
    IGridProcessing& processing = status;
    std::vector<bool> seen;
    auto watching = processing.IsProcessing().Subscribe([&](bool busy) { seen.push_back(busy); });

    processing.SetLandingStatus(true);
    processing.SetStashingStatus(true);
    processing.SetLandingStatus(false);
    EXPECT_TRUE(processing.IsProcessing().Value()) << "still stashing";
    processing.SetStashingStatus(false);
    processing.SetLandingStatus(false);

    // The first false is the value handed over on subscribing; the second mark and the repeated
    // landing false at the end add no entry.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace landrix
