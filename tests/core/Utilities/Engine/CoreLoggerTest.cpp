// The logger as built with ENABLE_LOGS, whatever the build's own setting.
#ifndef ENABLE_LOGS
#define ENABLE_LOGS
#endif
#include "core/Utilities/Engine/CoreLogger.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/core/Utilities/Engine/CoreLoggerFixture.h"

namespace landrix {
namespace {

TEST(CoreLoggerTest, EveryFormWritesItsPrefixedTextAtItsLevel) {
    // The cases capture this context by reference, so it has to be declared before them and
    // outlive their calls.
    const NamedContext panel("ConsentPanel");
    struct Case {
        std::function<void()> call;
        LogType type;
        std::string message;
        std::string context;
    };
    // Without a tag the prefix is "Custom Logs". Two plain strings are read as tag and text, while
    // a string followed by numbers is a format with its arguments. The context pointer follows the
    // text when there are no arguments, and precedes the arguments when there are some.
    const std::vector<Case> cases = {
        {[] { CoreLogger::Log("Started"); }, LogType::Info, "[Custom Logs] Started", ""},
        {[] { CoreLogger::Log("Ads", "Shown"); }, LogType::Info, "[Ads] Shown", ""},
        {[&] { CoreLogger::Warning("Late", &panel); }, LogType::Warning, "[Custom Logs] Late",
         "ConsentPanel"},
        {[&] { CoreLogger::LogError("Ads", "Failed", &panel); }, LogType::Error, "[Ads] Failed",
         "ConsentPanel"},
        {[] { CoreLogger::Log("Shown {0} of {1}", 3, 5); }, LogType::Info, "[Custom Logs] Shown 3 of 5", ""},
        {[] { CoreLogger::Log("Ads", "Shown {0}", 3); }, LogType::Info, "[Ads] Shown 3", ""},
        {[&] { CoreLogger::Warning("Took {0}s", &panel, 1.5); }, LogType::Warning, "[Custom Logs] Took 1.5s",
         "ConsentPanel"},
        {[&] { CoreLogger::LogError("Ads", &panel, "Code {0}: {1}", 7, "timeout"); }, LogType::Error,
         "[Ads] Code 7: \"timeout\"", "ConsentPanel"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // A fresh capture for each case keeps earlier messages out of the count.
        LogCapture log;
        cases[i].call();
        // Stops the test on a wrong count, because the next lines read entry 0.
        ASSERT_EQ(log.Entries().size(), 1u) << "form " << i + 1;
        EXPECT_EQ(log.Entries()[0].Type, cases[i].type) << "form " << i + 1;
        EXPECT_EQ(log.Entries()[0].Message, cases[i].message) << "form " << i + 1;
        EXPECT_EQ(log.Entries()[0].Context, cases[i].context) << "form " << i + 1;
    }
}

TEST(CoreLoggerTest, PlaceholdersTakeEachArgumentAsJson) {
    struct Case {
        std::function<void()> call;
        std::string message;
    };
    // Strings appear in quotes because arguments are written as JSON. An index without an
    // argument, such as {2} with two arguments, becomes empty. Doubled braces give single ones,
    // the width and format in {0,5:N2} are ignored, and malformed placeholders stay as they are.
    const std::vector<Case> cases = {
        {[] { CoreLogger::Log("Ads", "Shown {0}", std::string("x")); }, "[Ads] Shown \"x\""},
        {[] {
             CoreLogger::Log("Ads", "{0} {1}", true, std::vector<int>{1, 2});
         },
         "[Ads] true [1,2]"},
        {[] { CoreLogger::Log("Ads", "{1}{0}{2}", 1, 2); }, "[Ads] 21"},
        {[] { CoreLogger::Log("Ads", "{{0}} is {0,5:N2}", 4); }, "[Ads] {0} is 4"},
        {[] { CoreLogger::Log("Ads", "{x} {0", 4); }, "[Ads] {x} {0"},
        {[] { CoreLogger::Log("Ads", "{0}", Tracked{}); }, "[Ads] {\"tracked\":true}"},
    };
    for (const auto& c : cases) {
        LogCapture log;
        c.call();
        ASSERT_EQ(log.Entries().size(), 1u);
        EXPECT_EQ(log.Entries()[0].Message, c.message);
    }
}

TEST(CoreLoggerTest, ArgumentsAreSerializedWhenTheLogsAreCompiled) {
    LogCapture log;
    // The counter is static and shared with the placeholder test, which also serializes a Tracked,
    // so it must start from zero here.
    Tracked::serialized = 0;
    CoreLogger::Log("Ads", "{0}", Tracked{});
    EXPECT_EQ(Tracked::serialized, 1);
}

struct Unserializable {};
// Declared in the same namespace as its type, so the JSON library finds it by argument-dependent
// lookup and the exception arises in the middle of logging.
[[noreturn]] void to_json(nlohmann::json&, const Unserializable&) { throw std::runtime_error("no JSON form"); }

TEST(CoreLoggerTest, LoggingNeverThrowsOnTextThatIsNotUtf8OrOnAnArgumentThatFailsToSerialize) {
    LogCapture log;
    // By default nlohmann::json throws when it dumps a string that is not valid UTF-8, so the
    // logger has to replace the bad byte instead.
    EXPECT_NO_THROW(CoreLogger::Log("Ads", "Name {0}", std::string("bad\xff")));
    EXPECT_NO_THROW(CoreLogger::Warning("Got {0}", Unserializable{}));
    ASSERT_EQ(log.Entries().size(), 2u);
    EXPECT_EQ(log.Entries()[0].Message, "[Ads] Name \"bad\xEF\xBF\xBD\"") << "the invalid byte became U+FFFD";
    // The failure text takes the argument's place as a quoted string, so the rest of the message
    // is still logged.
    EXPECT_EQ(log.Entries()[1].Message, "[Custom Logs] Got \"(not serializable: no JSON form)\"");
}

}  // namespace
}  // namespace landrix
