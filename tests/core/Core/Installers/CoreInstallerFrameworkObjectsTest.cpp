/*
 * Installs the scene panels and CoreInstaller into one container and checks that the module
 * history, the back key stack, the mono facade and the application object can be resolved. Where
 * an interface and a class name the same service, both must lead to one instance, which is checked
 * by address.
 */
#include <gtest/gtest.h>

#include "core/Core/App/Facade/MonoFacade.h"
#include "core/Core/BaseApp.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/Modules/ModuleHistory.h"
#include "core/Core/System/PlatformNavigationStack.h"
#include "engine/app/Application.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "support/CoreSceneContent.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// StartGame does nothing, so the test needs no game content.
class SilentApp : public BaseApp {
public:
    void StartGame() override {}
};

TEST(CoreInstaller, BindsTheModuleHistoryTheBackKeyStackAndTheApplicationEventsForTheModules) {
    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};
    testing::ManualLoop loop;
    SceneManager scenes;
    scenes.CreateScene("Bootstrap");
    // Created in the scene before the install; the last check expects the container to answer with
    // this very object.
    auto& app = GameObject::Create("App").AddComponent<SilentApp>();
    auto& core = GameObject::Create("Installers").AddComponent<CoreInstaller>();
    auto& panels = testing::FillCoreSceneContent(core);

    Container container;
    container.Install(panels);
    container.Install(core);
    auto& history = container.Resolve<ModuleHistory>();
    EXPECT_EQ(&container.Resolve<IModuleHistory>(), &history);
    // The history must start from the same system camera that the installer holds.
    EXPECT_EQ(history.BaseCamera(), core._systemCamera);
    EXPECT_NE(container.TryResolve<IPlatformNavigationStack>(), nullptr);
    auto& facade = container.Resolve<IMonoFacade>();
    EXPECT_EQ(&facade, &container.Resolve<MonoFacade>());
    EXPECT_EQ(container.Resolve<MonoFacade>().Name(), "MonoFacade");
    EXPECT_EQ(&container.Resolve<BaseApp>(), &app)
        << "the application object's injection finds its module history";
}

}  // namespace
}  // namespace landrix
