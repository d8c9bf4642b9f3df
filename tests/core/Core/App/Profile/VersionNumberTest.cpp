/*
 * Checks the parsing and ordering of version numbers, where the number of components written is
 * part of the value.
 */
#include "core/Core/App/Profile/VersionNumber.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace landrix {
namespace {

TEST(VersionNumber, ParsesTwoToFourPlainIntegersAndNothingElse) {
    struct Case {
        const char* text;
        bool valid;
    };
    // Components are limited to a signed 32-bit integer: 2147483647 is accepted, and one more is
    // rejected instead of wrapping round.
    const std::vector<Case> cases = {
        {"1.2", true},       {"1.2.0", true},    {"0.0.0.0", true},   {"10.20.30.40", true},
        {"2147483647.0", true}, {"1", false},    {"", false},         {"1.2.3.4.5", false},
        {"1..2", false},     {"1.2.", false},    {".1.2", false},     {"1.-2", false},
        {"+1.2", false},     {" 1.2", false},    {"1.2 ", false},     {"1.a", false},
        {"2147483648.0", false}, {"1.2-beta", false},
    };
    for (const auto& c : cases) {
        const auto parsed = VersionNumber::TryParse(c.text);
        EXPECT_EQ(parsed.has_value(), c.valid) << c.text;
        if (parsed) {
            // Printing gives back the same number of components, so "1.2" does not turn into
            // "1.2.0".
            EXPECT_EQ(parsed->ToString(), c.text);
        }
    }
    // The constructor throws for the text that TryParse answers with no value.
    EXPECT_THROW(VersionNumber("1"), std::invalid_argument);
}

TEST(VersionNumber, ComparesComponentByComponentWithAMissingComponentBelowZero) {
    struct Case {
        const char* lower;
        const char* higher;
    };
    // Components compare as numbers, so 1.9 is below 1.10. Where one version ends early it is the
    // lower one: 1.2 has no third component, and that sorts below the 0 in 1.2.0.
    const std::vector<Case> cases = {
        {"1.2", "1.2.0"}, {"1.2.0", "1.2.0.0"}, {"1.2.9", "1.3"}, {"1.9", "1.10"},
        {"0.9.9.9", "1.0"}, {"1.2", "1.2.1"},   {"1.2.0.5", "1.2.1"},
    };
    for (const auto& c : cases) {
        EXPECT_LT(VersionNumber(c.lower), VersionNumber(c.higher)) << c.lower << " < " << c.higher;
        EXPECT_GT(VersionNumber(c.higher), VersionNumber(c.lower));
    }
    EXPECT_EQ(VersionNumber("1.2.3"), VersionNumber(1, 2, 3));
    EXPECT_NE(VersionNumber("1.2"), VersionNumber("1.2.0"));
}

}  // namespace
}  // namespace landrix
