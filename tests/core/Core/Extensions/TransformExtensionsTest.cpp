/*
 * Checks that a transform's full path starts with a slash and joins the object names from the root
 * down to the object itself, so a root object gives only its own name after the slash.
 */
#include "core/Core/Extensions/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

TEST(TransformExtensions, GetFullPathNamesEveryObjectFromTheRoot) {
    testing::ManualLoop loop;
    SceneManager scenes;
    scenes.CreateScene("Main");
    auto& root = GameObject::Create("Root");
    auto& child = GameObject::Create("Child", &root.GetTransform());
    auto& leaf = GameObject::Create("Leaf", &child.GetTransform());
    EXPECT_EQ(TransformExtensions::GetFullPath(leaf.GetTransform()), "/Root/Child/Leaf");
    EXPECT_EQ(TransformExtensions::GetFullPath(root.GetTransform()), "/Root");
}

}  // namespace
}  // namespace landrix
