/*
 * Checks that a path reference resolves through the AssetCatalog that exists at the time of the
 * load, and gives null when there is no catalog, no entry for the path or an entry of another
 * type.
 */
#include "core/Utilities/Engine/ResourceRef.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/Prefab.h"

namespace landrix {
namespace {

TEST(ResourceRefTest, LoadsTheResourceUnderItsPathAsTheAskedType) {
    // Has to run before the catalog below is constructed, because it relies on none existing.
    EXPECT_EQ(ResourceRef("Debug/Console").Load<Prefab>(), nullptr) << "no catalog";
    AssetCatalog catalog;
    catalog.Register<Prefab>("Debug/Console",
                             [] { return std::make_shared<Prefab>("Console", [](GameObject&) {}); });
    const auto console = ResourceRef("Debug/Console").Load<Prefab>();
    ASSERT_NE(console, nullptr);
    EXPECT_EQ(console->Name(), "Console");
    EXPECT_EQ(ResourceRef("Debug/Overlay").Load<Prefab>(), nullptr);
    EXPECT_EQ(ResourceRef("Debug/Console").Load<TextAsset>(), nullptr) << "not of the asked type";
}

}  // namespace
}  // namespace landrix
