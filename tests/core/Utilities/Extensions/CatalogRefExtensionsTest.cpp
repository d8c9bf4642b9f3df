/*
 * Checks the parsing of text into a CatalogRef and the question whether a reference can be found
 * in a catalog. The validity check comes in an immediate form and an asynchronous one that needs
 * frames to finish. Both take a pointer to the reference and, optionally, a catalog; without one
 * they ask the main catalog. Null is answered before any catalog is involved.
 */
#include "core/Utilities/Extensions/CatalogRefExtensions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ManualLoop.h"

namespace landrix {
namespace {

using testing::ManualLoop;

// The first non-empty piece becomes the guid, the second the sub-object, and further ones are
// ignored: "X::N" gives X and N, and ":X:" gives X alone.
TEST(CatalogRefExtensions, CreateCatalogRefSplitsTheTextAtColonsDroppingEmptyPieces) {
    struct Case {
        std::string text;
        std::string guid;
        std::string subObject;
    };
    const std::vector<Case> cases = {
        {"0123456789abcdef0123456789abcdef", "0123456789abcdef0123456789abcdef", ""},
        {"X:N", "X", "N"},
        {"X:N:M", "X", "N"},
        {"X::N", "X", "N"},
        {":X:", "X", ""},
        {"X:", "X", ""},
        {"", "", ""},
        {":", "", ""},
        {":::", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CatalogRefExtensions::CreateCatalogRef(c.text), CatalogRef(c.guid, c.subObject)) << c.text;
    }
}

TEST(CatalogRefExtensions, AReferenceIsValidWhenTheCatalogHasALocationForIt) {
    ManualLoop loop;
    AssetCatalog catalog;
    catalog.AddText("known", "text");
    const CatalogRef known("known");
    const CatalogRef knownPart("known", "part");
    const CatalogRef unknown("unknown");
    const CatalogRef empty;

    EXPECT_TRUE(CatalogRefExtensions::IsValidReference(&known, catalog));
    // No catalog is passed, so the main one is asked, which here is the catalog above. The
    // sub-object "part" was never added, yet the reference counts as valid.
    EXPECT_TRUE(CatalogRefExtensions::IsValidReference(&knownPart));
    EXPECT_FALSE(CatalogRefExtensions::IsValidReference(&unknown, catalog));
    EXPECT_FALSE(CatalogRefExtensions::IsValidReference(&empty, catalog));

    auto valid = CatalogRefExtensions::IsValidReferenceAsync(&known, catalog);
    auto invalid = CatalogRefExtensions::IsValidReferenceAsync(&unknown);
    // Even a positive answer is not there at once; it arrives while the loop runs its frames.
    EXPECT_FALSE(valid.IsCompleted());
    loop.Frames(2);
    ASSERT_TRUE(valid.IsCompleted());
    ASSERT_TRUE(invalid.IsCompleted());
    EXPECT_TRUE(valid.GetResult());
    EXPECT_FALSE(invalid.GetResult());
}

TEST(CatalogRefExtensions, NoReferenceIsInvalidWithoutAskingAnyCatalog) {
    // No catalog exists: asking one would throw.
    ASSERT_EQ(AssetCatalog::TryMain(), nullptr);
    EXPECT_FALSE(CatalogRefExtensions::IsValidReference(nullptr));
    auto answer = CatalogRefExtensions::IsValidReferenceAsync(nullptr);
    // This test has no loop to run frames, so the answer for null has to be complete on return.
    ASSERT_TRUE(answer.IsCompleted());
    EXPECT_FALSE(answer.GetResult());
}

}  // namespace
}  // namespace landrix
