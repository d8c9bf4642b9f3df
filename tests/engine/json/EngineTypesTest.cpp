/*
 * Checks the JSON forms of the engine's value types, such as vectors, colours, dates and decimals.
 * RegisterEngineTypes supplies the forms, and a struct with one member per type is described so
 * that all of them pass through the same write and read calls. The types must be registered and
 * the struct described before any test runs, which the suite's setup does. Decimals get most of
 * the cases, because their digits and scale have to survive text exactly.
 */
#include "engine/json/EngineTypes.h"

#include <gtest/gtest.h>

#include "engine/json/Json.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/DateTime.h"
#include "engine/math/Decimal.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/TimeSpan.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3Int.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// The members are written in the order of their description below, so moving a Field call changes
// the text the first test expects.
struct Placement {
    Vec2 Offset;
    Vec3Int Cell;
    Color Tint;
    Color32 Mark;
    Quaternion Rotation;
    Rect Area;
    Decimal Amount;
    DateTime Since;
    TimeSpan Cooldown;
};

class EngineTypesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterEngineTypes();  // a second call does nothing
        // The static initialiser runs its lambda once per process, so the type is not described
        // again when the suite is set up repeatedly, as with --gtest_repeat.
        static const bool described = [] {
            Describe<Placement>("EnginePlacement")
                .Field("Offset", &Placement::Offset)
                .Field("Cell", &Placement::Cell)
                .Field("Tint", &Placement::Tint)
                .Field("Mark", &Placement::Mark)
                .Field("Rotation", &Placement::Rotation)
                .Field("Area", &Placement::Area)
                .Field("Amount", &Placement::Amount)
                .Field("Since", &Placement::Since)
                .Field("Cooldown", &Placement::Cooldown);
            return true;
        }();
        (void)described;
    }
};

TEST_F(EngineTypesTest, ValueTypesHaveTheirUsualJsonFormsAndReadBack) {
    Placement placement;
    placement.Offset = {1.5f, -2};
    placement.Cell = {1, 2, 3};
    placement.Tint = {1, 0.5f, 0, 1};
    placement.Mark = {255, 0, 16, 128};
    placement.Rotation = {0, 0.70710677f, 0, 0.70710677f};
    placement.Area = {1, 2, 30, 40};
    // The float nearest to 0.1 is about 0.1000000015; the Decimal made from it has to come out as
    // 0.1 all the same.
    placement.Amount = Decimal(0.1f);
    placement.Since = DateTime(2024, 3, 1, 12, 30, 0, DateTimeKind::Utc);
    // One day, two hours, three minutes and 4.5 seconds. The written form fills the fraction up to
    // seven digits: 04.5000000.
    placement.Cooldown = TimeSpan::Parse("1.02:03:04.5");

    const std::string text = Json::ToText(placement);
    // Whole floats keep a decimal point, as in -2.0, while the integer parts of Cell and Mark are
    // written without one.
    EXPECT_EQ(
        text,
        R"({"Offset":{"x":1.5,"y":-2.0},"Cell":{"x":1,"y":2,"z":3},"Tint":{"r":1.0,"g":0.5,"b":0.0,"a":1.0},)"
        R"("Mark":{"r":255,"g":0,"b":16,"a":128},"Rotation":{"x":0.0,"y":0.70710677,"z":0.0,"w":0.70710677},)"
        R"("Area":{"x":1.0,"y":2.0,"width":30.0,"height":40.0},"Amount":0.1,)"
        R"("Since":"2024-03-01T12:30:00.0000000Z","Cooldown":"1.02:03:04.5000000"})");

    const auto copy = Json::ReadText<Placement>(text);
    // Comparing the texts covers all members at once.
    EXPECT_EQ(Json::ToText(copy), text);
    EXPECT_EQ(copy.Since.Kind(), DateTimeKind::Utc);
    EXPECT_EQ(copy.Amount.ToString(), "0.1");
}

TEST_F(EngineTypesTest, DecimalsKeepEveryDigitAndTheirScaleThroughText) {
    struct Case {
        const char* json;
        const char* read;  // the Decimal's text, and what it writes back
    };
    // Trailing zeros count as scale, so 1.50 stays 1.50. An exponent is worked into the digits:
    // 2.5e-3 becomes 0.0025. The long integers reach 2^96 - 1, the largest Decimal, and 2^64, one
    // past an unsigned 64-bit integer. The last row has 29 decimals where 28 fit, so its final 89
    // rounds to 9.
    const Case cases[] = {
        {"1234567890.123456", "1234567890.123456"},
        {"1.50", "1.50"},
        {"0.1", "0.1"},
        {"-0.0000000000000000000000000001", "-0.0000000000000000000000000001"},
        {"12345678901234567890.123456789", "12345678901234567890.123456789"},
        {"79228162514264337593543950335", "79228162514264337593543950335"},
        {"-79228162514264337593543950335", "-79228162514264337593543950335"},
        {"18446744073709551616", "18446744073709551616"},
        {"0.0", "0.0"},
        {"2.5e-3", "0.0025"},
        {"1.5E+3", "1500"},
        {"-4e0", "-4"},
        {"100", "100"},
        {"0.12345678901234567890123456789", "0.1234567890123456789012345679"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        Placement placement;
        const auto report = Json::PopulateFromText(placement, std::string(R"({"Amount":)") + c.json + "}");
        ASSERT_TRUE(report) << report.ToString();
        EXPECT_EQ(placement.Amount.ToString(), c.read);
        const std::string text = Json::ToText(placement);
        // The comma marks the end of the number; without it a search for 0.1 would also accept
        // 0.12.
        EXPECT_NE(text.find(std::string(R"("Amount":)") + c.read + ","), std::string::npos) << text;
        EXPECT_EQ(Json::ReadText<Placement>(text).Amount.ToString(), c.read);
    }

    Placement placement;
    placement.Amount = Decimal(7);
    // 1e29 is above the largest Decimal of about 7.9e28, so the read reports an error and the 7
    // stays.
    const auto report = Json::TryPopulateFromText(placement, R"({"Amount": 1e29})");
    EXPECT_EQ(report.Errors().size(), 1u);
    EXPECT_EQ(report.Errors().at(0).Path(), "Amount");
    EXPECT_EQ(placement.Amount.ToString(), "7");
    // A document has no exact number: there the amount is the nearest double.
    placement.Amount = Decimal::Parse("1.50");
    EXPECT_EQ(Json::Write(placement)["Amount"], JsonValue(1.5));
}

TEST_F(EngineTypesTest, ConvertedValuesReportBadTextAndKeepTheirValue) {
    Placement placement;
    placement.Amount = Decimal(5);
    // A quoted number is accepted for a Decimal. The other three values are each of a wrong kind,
    // and each gets its own error in the order of the text, not of the description.
    const auto report = Json::PopulateFromText(
        placement, R"({"Amount":"12.50","Since":"yesterday","Cooldown":7,"Offset":{"x":"left"}})");
    EXPECT_EQ(report.ToString(),
              "Since: expected a date\nCooldown: expected a duration\nOffset.x: expected a number");
    EXPECT_EQ(placement.Amount.ToString(), "12.50");
    EXPECT_EQ(placement.Since.Ticks(), DateTime().Ticks());
}

}  // namespace
}  // namespace landrix
