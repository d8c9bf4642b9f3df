/*
 * Checks the texts looked up for enum values, a member name and a description, which come from
 * attributes registered through Describe or else from the plain name of the member. The suite
 * registers three enums once, before its first test. The tests cover the choice of text, that
 * repeated requests return the same stored string, and that values without a member are refused.
 */
#include "core/Utilities/Extensions/EnumExtensions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/meta/Attributes.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// NoAds and Terrain::Plain both have the number 1 in enums of different width, so a lookup by
// number alone would mix them up.
enum class NonConsumable : std::int32_t { NoAds = 1, Premium = 2, Unnamed = 3 };
enum class Terrain : std::uint8_t { Plain = 1, Forest = 2 };
enum class Access : std::uint32_t { Read = 1, Write = 2 };

class EnumExtensionsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // A static initializer runs once per process, so the types are not described again if the
        // suite is set up a second time.
        static const bool described = [] {
            // Each member has at most one kind of attribute: NoAds only a member name, Premium
            // only a description. The text that is missing falls back to the registered name.
            Describe<NonConsumable>("UtilEnumNonConsumable")
                .Value(NonConsumable::NoAds, "NoAds", EnumMemberAttribute("noads"))
                .Value(NonConsumable::Premium, "Premium", DescriptionAttribute("no limits"))
                .Value(NonConsumable::Unnamed, "Unnamed", EnumMemberAttribute());
            Describe<Terrain>("UtilEnumTerrain")
                .Value(Terrain::Plain, "Plain")
                .Value(Terrain::Forest, "Forest");
            Describe<Access>("UtilEnumAccess")
                .Flags()
                .Value(Access::Read, "Read")
                .Value(Access::Write, "Write");
            return true;
        }();
        (void)described;
    }
};

TEST_F(EnumExtensionsTest, TextsComeFromTheMembersAttributesElseTheirNames) {
    // Asked in this order, the description of NoAds comes first: the two texts never share a cache.
    EXPECT_EQ(EnumExtensions::ToDescription(NonConsumable::NoAds), "NoAds");
    EXPECT_EQ(EnumExtensions::ToMemberName(NonConsumable::NoAds), "noads");
    EXPECT_EQ(EnumExtensions::ToMemberName(NonConsumable::Premium), "Premium");
    EXPECT_EQ(EnumExtensions::ToDescription(NonConsumable::Premium), "no limits");
    // The attribute is present but has no value, which gives an empty text and not the fallback to
    // "Unnamed".
    EXPECT_EQ(EnumExtensions::ToMemberName(NonConsumable::Unnamed), "");
    // Plain has the number of NoAds: equal numbers of two enums are different values.
    EXPECT_EQ(EnumExtensions::ToMemberName(Terrain::Plain), "Plain");
    EXPECT_EQ(EnumExtensions::ToDescription(Terrain::Forest), "Forest");
    // The form taking a type and a plain number finds the same texts, again keeping the two enums
    // with number 1 apart.
    EXPECT_EQ(EnumExtensions::ToMemberName(TypeOf<NonConsumable>(), 1), "noads");
    EXPECT_EQ(EnumExtensions::ToMemberName(TypeOf<Terrain>(), 1), "Plain");
}

TEST_F(EnumExtensionsTest, RepeatedRequestsGiveTheSameText) {
    // Compares addresses, not contents: callers get a reference to one stored string, so a result
    // built anew for each call would fail.
    const auto& first = EnumExtensions::ToMemberName(NonConsumable::NoAds);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(&EnumExtensions::ToMemberName(NonConsumable::NoAds), &first);
}

TEST_F(EnumExtensionsTest, AValueThatNamesNoMemberIsRefused) {
    EXPECT_THROW(EnumExtensions::ToMemberName(static_cast<NonConsumable>(9)), std::invalid_argument);
    EXPECT_THROW(EnumExtensions::ToDescription(static_cast<Terrain>(0)), std::invalid_argument);
    // 3 is Read and Write together. The enum is registered as flags, but a combination is still
    // not a member and is refused.
    EXPECT_THROW(EnumExtensions::ToMemberName(static_cast<Access>(3)), std::invalid_argument);
    try {
        (void)EnumExtensions::ToMemberName(static_cast<NonConsumable>(9));
    } catch (const std::invalid_argument& error) {
        // The message uses the name given to Describe, not the C++ type name.
        EXPECT_STREQ(error.what(), "UtilEnumNonConsumable has no member with the value 9");
    }
}

}  // namespace
}  // namespace landrix
