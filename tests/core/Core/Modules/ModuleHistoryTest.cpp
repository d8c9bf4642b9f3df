/*
 * Checks the loading-time averages that ModuleHistory keeps for each scene, its starting camera
 * and its module events. Times are reported by scene name and read back as one average or as a
 * list. The camera and event test builds a real container, because the history receives its base
 * camera by injection.
 */
#include "core/Core/Modules/ModuleHistory.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using Averages = std::vector<std::pair<std::string, float>>;

// Older times drop out of the average: after 5 it is (2+3+4+5)/4 = 3.5, and after 9 it is
// (3+4+5+9)/4 = 5.25. A scene with no reported time gives 0 instead of an error.
TEST(ModuleHistory, AveragesTheLastFourLoadingTimesOfEachScene) {
    ModuleHistory history;
    EXPECT_EQ(history.GetAverageLoadingTime("Level"), 0.0f);
    EXPECT_TRUE(history.GetAverageLoadingTime().empty());
    const std::vector<std::pair<float, float>> loads{{1, 1},    {2, 1.5f}, {3, 2},
                                                     {4, 2.5f}, {5, 3.5f}, {9, 5.25f}};
    for (const auto& [elapsed, average] : loads) {
        history.ReportLoadingTime("Level", elapsed);
        EXPECT_FLOAT_EQ(history.GetAverageLoadingTime("Level"), average) << "after a load of " << elapsed;
    }
    EXPECT_EQ(history.GetAverageLoadingTime("Menu"), 0.0f);
}

TEST(ModuleHistory, ListsTheScenesInTheOrderOfTheirFirstLoads) {
    ModuleHistory history;
    history.ReportLoadingTime("Menu", 2);
    history.ReportLoadingTime("Level", 1);
    history.ReportLoadingTime("Menu", 4);
    history.ReportLoadingTime("Boss", 6);
    // Menu stays first although it was loaded again after Level; its average is (2+4)/2 = 3.
    EXPECT_EQ(history.GetAverageLoadingTime(), (Averages{{"Menu", 3.0f}, {"Level", 1.0f}, {"Boss", 6.0f}}));
}

TEST(ModuleHistory, StartsWithTheSystemCameraAsBaseAndRaisesEachEventWithTheModuleContainer) {
    testing::ManualLoop loop;
    SceneManager scenes;
    scenes.CreateScene("Bootstrap");
    auto& systemCamera = GameObject::Create("SystemCamera").AddComponent<Camera>();
    Container root;
    // The camera is bound under an id, so the history can find it only by asking with that id.
    root.Bind<Camera>().FromInstance(systemCamera).WithId("SYSTEM_CAMERA_ID");
    root.BindInterfacesAndSelfTo<ModuleHistory>().AsSingle();
    auto& history = root.Resolve<ModuleHistory>();
    EXPECT_EQ(history.BaseCamera(), &systemCamera);
    EXPECT_EQ(&root.Resolve<IModuleHistory>(), &history);

    // A child container stands for the module; comparing its address shows that the event passes
    // the container itself.
    Container module(&root);
    std::vector<std::string> heard;
    auto first = history.OnModuleLoaded().Subscribe(
        [&](Container& c) { heard.push_back(&c == &module ? "loaded 1" : "?"); });
    auto second = history.OnModuleLoaded().Subscribe([&](Container&) { heard.push_back("loaded 2"); });
    auto began = history.OnModuleBegan().Subscribe([&](Container&) { heard.push_back("began"); });
    auto unloaded = history.OnModuleUnloaded().Subscribe([&](Container&) { heard.push_back("unloaded"); });
    history.SendModuleLoaded(module);
    history.SendModuleBegan(module);
    history.SendModuleUnloaded(module);
    EXPECT_EQ(heard, (std::vector<std::string>{"loaded 1", "loaded 2", "began", "unloaded"}));
}

}  // namespace
}  // namespace landrix
