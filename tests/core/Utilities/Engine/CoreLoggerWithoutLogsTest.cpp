// The logger as built without ENABLE_LOGS, whatever the build's own setting.
#undef ENABLE_LOGS
#include "core/Utilities/Engine/CoreLogger.h"

#include <gtest/gtest.h>

#include "tests/core/Utilities/Engine/CoreLoggerFixture.h"

namespace landrix {
namespace {

TEST(CoreLoggerWithoutLogsTest, EveryFormCompilesToNothing) {
    const NamedContext panel("ConsentPanel");
    LogCapture log;
    // The counter is static and may hold counts from elsewhere, so it starts from zero here. Four
    // of the calls below pass a Tracked; if one of them still turned its argument into text, the
    // last check would see a count above zero.
    Tracked::serialized = 0;
    CoreLogger::Log("Started");
    CoreLogger::Log("Ads", "Shown");
    CoreLogger::Warning("Late", &panel);
    CoreLogger::LogError("Ads", "Failed", &panel);
    CoreLogger::Log("Shown {0}", Tracked{});
    CoreLogger::Log("Ads", "Shown {0}", Tracked{});
    CoreLogger::Warning("Took {0}", &panel, Tracked{});
    CoreLogger::LogError("Ads", &panel, "Code {0}", Tracked{});
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(Tracked::serialized, 0) << "no argument is serialized";
}

}  // namespace
}  // namespace landrix
