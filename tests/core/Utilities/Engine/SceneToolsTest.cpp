/*
 * Runs scene loading and unloading against a SceneManager whose asynchronous work advances when
 * the test steps a ManualLoop. Each test starts with a Bootstrap scene and a registered Level
 * scene, begins a task, runs frames and then looks at the task and the scenes. The cases cover
 * activation on request, cleanup when the wanted component is absent, and an unknown scene name.
 */
#include "core/Utilities/Engine/SceneTools.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

// Level contains a ModuleRoot but no Missing, so asking for the latter takes the failure path.
class ModuleRoot : public Component {};
class Missing : public Component {};

class SceneToolsTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    SceneManager scenes;
    int unusedAssetUnloads = 0;
    // Declared last, so it is destroyed before the counter and the manager that it refers to.
    Subscription countingUnloads = scenes.UnusedAssetsUnloaded().Subscribe([this] { ++unusedAssetUnloads; });

    void SetUp() override {
        scenes.CreateScene("Bootstrap");
        // The module root sits on an inactive child: the search includes inactive objects.
        scenes.RegisterScene("Level", [](Scene) {
            auto& root = GameObject::Create("Root");
            auto& holder = GameObject::Create("Holder", &root.GetTransform());
            holder.AddComponent<ModuleRoot>();
            holder.SetActive(false);
        });
    }

    // Gets the error text by letting GetResult rethrow the task's exception; a task without an
    // error gives an empty string.
    template <class T>
    std::string ErrorOf(const Task<T>& task) {
        try {
            (void)task.GetResult();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }
};

TEST_F(SceneToolsTest, ALoadedSceneGivesItsComponentAndBecomesActiveWhenAsked) {
    auto task = SceneTools::LoadScene<ModuleRoot>("Level", true);
    // The load needs a frame, so the task is still pending when the call returns.
    EXPECT_FALSE(task.IsCompleted());
    loop.Frame();
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded) << ErrorOf(task);
    ModuleRoot* root = task.GetResult();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetGameObject().Name(), "Holder");
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Level");
    EXPECT_EQ(scenes.SceneCount(), 2) << "loaded beside the bootstrap scene";

    auto unload = SceneTools::UnloadScene(scenes.GetSceneByName("Level"));
    loop.Frames(2);
    EXPECT_TRUE(unload.IsCompleted());
    EXPECT_FALSE(scenes.GetSceneByName("Level").IsValid());
    // The counter has run since the fixture was built, so loading and unloading together release
    // unused assets exactly once.
    EXPECT_EQ(unusedAssetUnloads, 1);
}

TEST_F(SceneToolsTest, TheActiveSceneStaysWhenNotAsked) {
    auto task = SceneTools::LoadScene<ModuleRoot>("Level", false);
    loop.Frame();
    ASSERT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Bootstrap");
}

TEST_F(SceneToolsTest, ASceneWithoutTheComponentIsUnloadedBeforeTheTaskFaults) {
    // The registered name is what the error message below shows for the type.
    RegisterTypeName<Missing>("MissingRoot");
    auto task = SceneTools::LoadScene<Missing>("Level", true);
    // This frame loads the scene and the search fails, but the unload that follows needs more
    // frames.
    loop.Frame();
    EXPECT_TRUE(scenes.GetSceneByName("Level").IsValid());
    EXPECT_FALSE(task.IsCompleted()) << "the task waits for the unload";
    loop.Frames(3);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_EQ(ErrorOf(task), "Can't find component of type MissingRoot in scene Level");
    EXPECT_FALSE(scenes.GetSceneByName("Level").IsValid()) << "no scene is left behind";
    EXPECT_EQ(scenes.SceneCount(), 1);
    // Activation was requested, yet the failed load leaves Bootstrap as the active scene.
    EXPECT_EQ(scenes.GetActiveScene().Name(), "Bootstrap");
}

TEST_F(SceneToolsTest, AnUnknownSceneFaultsWithTheSceneManagersError) {
    auto task = SceneTools::LoadScene<ModuleRoot>("Nowhere", true);
    // No frame has been run: an unknown name faults the task before LoadScene returns.
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.GetResult(), std::invalid_argument);
}

}  // namespace
}  // namespace landrix
