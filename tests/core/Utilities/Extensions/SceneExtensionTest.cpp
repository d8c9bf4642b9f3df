/*
 * Checks the scene-wide component search and the get-or-add and layer helpers on small object
 * trees built for each test. The fixture owns a hand-driven loop, a scene manager and one scene,
 * and objects carry labelled components so that a search result can be compared as a list of
 * strings. The search tests pin the visiting order, the handling of inactive objects and the
 * moment at which each root is looked at. The object helpers reuse the same fixture.
 */
#include "core/Utilities/Extensions/SceneExtension.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Utilities/Extensions/SceneObjectExtensions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class Marker : public Component {
public:
    // The default label lets the component be created without arguments, as GetOrAddComponent does
    // below.
    explicit Marker(std::string label = "added") : label(std::move(label)) {}
    std::string label;
};

class SceneExtensionTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    SceneManager scenes;
    // Must stay declared after the manager, because members are initialised in declaration order
    // and this one calls it.
    Scene scene = scenes.CreateScene("Main");

    GameObject& Object(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, parent ? &parent->GetTransform() : nullptr);
    }
    static std::vector<std::string> Labels(const SceneComponents<Marker>& components) {
        std::vector<std::string> labels;
        for (Marker* marker : components) labels.push_back(marker->label);
        return labels;
    }
};

TEST_F(SceneExtensionTest, ComponentsComeRootByRootOwnFirstThenDescendantsDepthFirst) {
    auto& first = Object("first");
    first.AddComponent<Marker>("first");
    auto& child = Object("child", &first);
    child.AddComponent<Marker>("child");
    Object("grandchild", &child).AddComponent<Marker>("grandchild");
    auto& hidden = Object("hidden", &first);
    hidden.AddComponent<Marker>("hidden");
    hidden.SetActive(false);
    // Added after both children exist, yet expected before them: an object's own components come
    // first, whatever the order of creation.
    first.AddComponent<Marker>("first again");
    Object("second").AddComponent<Marker>("second");

    EXPECT_EQ(Labels(SceneExtension::FindComponentsOfType<Marker>(scene, true)),
              (std::vector<std::string>{"first", "first again", "child", "grandchild", "hidden", "second"}));
    EXPECT_EQ(Labels(SceneExtension::FindComponentsOfType<Marker>(scene, false)),
              (std::vector<std::string>{"first", "first again", "child", "grandchild", "second"}));
    EXPECT_EQ(SceneExtension::FindFirstComponentOfType<Marker>(scene, false)->label, "first");
}

TEST_F(SceneExtensionTest, ALaterRootIsSearchedOnlyWhenTheWalkReachesIt) {
    Object("first").AddComponent<Marker>("first");
    auto& second = Object("second");
    std::vector<std::string> labels;
    // The result is walked while the scene changes. The second root has no marker when the loop
    // starts and gets one during the first step, so a list collected up front would miss it.
    for (Marker* marker : SceneExtension::FindComponentsOfType<Marker>(scene, true)) {
        labels.push_back(marker->label);
        if (marker->label == "first") second.AddComponent<Marker>("added while walking");
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"first", "added while walking"}));
}

TEST_F(SceneExtensionTest, AnInvalidSceneHasNoComponents) {
    Object("root").AddComponent<Marker>();
    EXPECT_TRUE(Labels(SceneExtension::FindComponentsOfType<Marker>(Scene(), true)).empty());
    auto unload = scenes.UnloadSceneAsync(scene);
    // The unload is asynchronous, so one frame is run before the old scene handle is searched.
    loop.Frame();
    EXPECT_EQ(SceneExtension::FindFirstComponentOfType<Marker>(scene, true), nullptr);
}

// The object helpers share the scene fixture.
class SceneObjectExtensionsTest : public SceneExtensionTest {};

TEST_F(SceneObjectExtensionsTest, GetOrAddComponentAddsOnlyWhenThereIsNone) {
    auto& object = Object("text");
    Marker& added = SceneObjectExtensions::GetOrAddComponent<Marker>(object);
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Marker>(object), &added);
    auto& other = object.AddComponent<Marker>("second");
    // Passing the second marker still returns the first one, since the lookup starts again from
    // the owning object.
    EXPECT_EQ(&SceneObjectExtensions::GetOrAddComponent<Marker>(other), &added)
        << "the component form looks on the component's object";
    EXPECT_EQ(object.GetComponents<Marker>().size(), 2u);
}

TEST_F(SceneObjectExtensionsTest, SetLayerReachesInactiveDescendantsOnlyWhenAsked) {
    auto& parent = Object("parent");
    auto& child = Object("child", &parent);
    auto& grandchild = Object("grandchild", &child);
    child.SetActive(false);

    SceneObjectExtensions::SetLayer(parent, 5, false);
    EXPECT_EQ(parent.Layer(), 5);
    // The inactive child keeps layer 0, while the parent has already changed.
    EXPECT_EQ(child.Layer(), 0);
    SceneObjectExtensions::SetLayer(parent, 7, true);
    EXPECT_EQ(parent.Layer(), 7);
    EXPECT_EQ(child.Layer(), 7);
    EXPECT_EQ(grandchild.Layer(), 7);
}

}  // namespace
}  // namespace landrix
