// The service log lines as built without ENABLE_CORE_LOGGING, whatever the build's own setting.
#undef ENABLE_CORE_LOGGING
#include <gtest/gtest.h>

#include "tests/core/Core/App/Services/ChattyService.h"

#include "support/ManualLoop.h"

namespace landrix {
namespace {

TEST(ServiceWithoutLogging, TheInformationalLinesVanishWithTheirArguments) {
    testing::ManualLoop loop;
    LogCapture log;
    ChattyService service;
    service.verbose = true;
    service.CollectDependencies({&service});
    service.Speak();
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(service.evaluated, 0) << "a disabled line evaluates none of its arguments";
}

}  // namespace
}  // namespace landrix
