// The service log lines as built with ENABLE_CORE_LOGGING, whatever the build's own setting.
#ifndef ENABLE_CORE_LOGGING
#define ENABLE_CORE_LOGGING
#endif
#include <gtest/gtest.h>

#include "tests/core/Core/App/Services/ChattyService.h"

#include "support/ManualLoop.h"

namespace landrix {
namespace {

TEST(ServiceLogging, WithTheSymbolEachLineTakesItsFormatAndConditionsAndVerbosityApply) {
    testing::ManualLoop loop;
    LogCapture log;
    ChattyService service;
    // Without this step the log lines would lack the frame number expected below.
    service.CollectDependencies({&service});
    // Two frames pass before the first line, which is where the [2] comes from.
    loop.Frames(2);
    service.Speak();
    service.verbose = true;
    service.Speak();

    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) lines.push_back(entry.Message);
    // "hidden" and "quiet" are missing because their condition is false.
    const std::vector<std::string> once = {"[2][LOG][Chatty]: hello", "[2][LOG][Chatty]: shown",
                                           "[2][WARNING][Chatty]: careful"};
    std::vector<std::string> expected = once;
    expected.insert(expected.end(), once.begin(), once.end());
    // Verbose output was off in the first round, so this line comes once, at the end, and it
    // carries no frame number.
    expected.push_back("[VERBOSE][Chatty]: details");
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(log.Count(LogType::Warning), 2u);
}

}  // namespace
}  // namespace landrix
