/*
 * Checks how catalog references travel through JSON: as plain text, with a colon between the two
 * parts when there is a second one. The converter is registered once for the suite, after which
 * the general read, write and populate calls use it for single references and for references
 * inside records and maps. Input that is not text gives an empty reference and not an error.
 */
#include "core/Utilities/Resolver/CatalogRefJsonConverter.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// Holds a reference both directly and as a map value, so the converter is also reached through a
// described record.
struct Icons {
    CatalogRef Default;
    std::map<std::string, CatalogRef> Other;
};

class CatalogRefJsonConverterTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Registering again, as every layer's registration may, changes nothing.
        CatalogRefJsonConverter::Register();
        CatalogRefJsonConverter::Register();
        static const bool described = [] {
            Describe<Icons>("UtilJsonIcons").Field("Default", &Icons::Default).Field("Other", &Icons::Other);
            return true;
        }();
        (void)described;
    }
};

TEST_F(CatalogRefJsonConverterTest, AReferenceIsWrittenAsItsTextAndReadBackEqual) {
    struct Case {
        CatalogRef reference;
        const char* text;
    };
    const std::vector<Case> cases = {
        {CatalogRef("0123456789abcdef0123456789abcdef"), "0123456789abcdef0123456789abcdef"},
        {CatalogRef("X", "N"), "X:N"},
        {CatalogRef(), ""},
    };
    for (const auto& c : cases) {
        const auto json = Json::Write(c.reference);
        EXPECT_EQ(json, JsonValue(c.text));
        EXPECT_EQ(Json::Read<CatalogRef>(json), c.reference) << c.text;
    }
}

TEST_F(CatalogRefJsonConverterTest, ReadingMakesANewReferenceAndAnythingButTextReadsAsNone) {
    struct Case {
        JsonValue json;
        CatalogRef expected;
    };
    // Text is split at the colons and parts after the second are ignored: X:N:M gives X and N.
    // Colons with nothing around them give the empty reference.
    const std::vector<Case> cases = {
        {JsonValue("id"), CatalogRef("id")},
        {JsonValue("id:sub"), CatalogRef("id", "sub")},
        {JsonValue("X:N:M"), CatalogRef("X", "N")},
        {JsonValue(""), CatalogRef()},
        {JsonValue(nullptr), CatalogRef()},
        {JsonValue(":"), CatalogRef()},
        {JsonValue("::"), CatalogRef()},
        {JsonValue(5), CatalogRef()},
        {JsonValue(true), CatalogRef()},
        {JsonValue::object(), CatalogRef()},
    };
    for (const auto& c : cases) {
        // Starts with both parts filled. Reading the text id must also clear the old second part,
        // which shows that the reference is replaced as a whole.
        CatalogRef existing("old", "part");
        EXPECT_TRUE(Json::Populate(existing, c.json).Ok()) << c.json.dump();
        EXPECT_EQ(existing, c.expected) << c.json.dump();
    }
}

TEST_F(CatalogRefJsonConverterTest, RecordsHoldReferencesAsText) {
    Icons icons;
    icons.Default = CatalogRef("coin");
    icons.Other["big"] = CatalogRef("atlas", "coin_big");
    const auto json = Json::Write(icons);
    EXPECT_EQ(json, JsonValue::parse(R"({"Default":"coin","Other":{"big":"atlas:coin_big"}})"));

    Icons read;
    // This entry is absent from the JSON and must be gone afterwards, because the map is replaced
    // and not merged.
    read.Other["stale"] = CatalogRef("gone");
    ASSERT_TRUE(Json::Populate(
        read, JsonValue::parse(R"({"Default":null,"Other":{"big":"atlas:coin_big","x":":"}})")));
    EXPECT_EQ(read.Default, CatalogRef());
    // The entry x stays in the map with an empty reference: an unusable value does not drop its
    // key.
    EXPECT_EQ(read.Other, (std::map<std::string, CatalogRef>{{"big", CatalogRef("atlas", "coin_big")},
                                                             {"x", CatalogRef()}}));
}

}  // namespace
}  // namespace landrix
