#include <gtest/gtest.h>

#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/PlayedTimeProvider.h"
#include "core/Core/App/Profile/ProfileSaverService.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Profile/UserInfo.h"
#include "core/Core/BaseApp.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/App/Services/ServiceLoadOrder.h"
#include "engine/app/Application.h"
#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/json/EngineTypes.h"
#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "support/CoreSceneContent.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

class SilentApp : public BaseApp {
public:
    void StartGame() override {}
};

TEST(CoreInstaller, BindsTheCommonProfileAsAProfileSectionAndTheProfileServicesThatLoadAndTickIt) {
    RegisterEngineTypes();
    RegisterCoreTypes();
    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};
    testing::ManualLoop loop;
    LogCapture log;  // no shipped configuration here
    SceneManager scenes;
    scenes.CreateScene("Bootstrap");
    GameObject::Create("App").AddComponent<SilentApp>();
    auto& core = GameObject::Create("Installers").AddComponent<CoreInstaller>();
    auto& panels = testing::FillCoreSceneContent(core);

    Container container;
    container.Install(panels);
    container.Install(core);
    container.ResolveRoots();
    auto& common = container.Resolve<CommonProfile>();
    EXPECT_EQ(container.ResolveAll<ProfileSection>(), std::vector<ProfileSection*>{&common});
    auto& profiles = container.Resolve<ProfileService>();
    EXPECT_EQ(profiles.Sections(), std::vector<ProfileSection*>{&common});

    const auto services = container.ResolveAll<Service>();
    for (Service* service : services) service->CollectDependencies(services);
    auto loading = ServiceLoadOrder::LoadOneByOne(ServiceLoadOrder::Sort(services));
    for (int frame = 0; frame < 20 && !loading.IsCompleted(); ++frame) loop.Frame();
    ASSERT_TRUE(loading.IsCompleted());
    EXPECT_EQ(profiles.State(), ServiceState::Ready);
    EXPECT_EQ(container.Resolve<ProfileSaverService>().State(), ServiceState::Ready);
    EXPECT_EQ(container.Resolve<UserInfo>().State(), ServiceState::Ready);
    EXPECT_TRUE(Files::Exists(ProfileService::FilePath(common)));
    EXPECT_EQ(container.Resolve<UserInfo>().Id(), "");

    // The container ticks the profile service every frame from now on.
    const float before = common.TotalPlayTime.Value();
    loop.Frames(3);
    EXPECT_FLOAT_EQ(common.TotalPlayTime.Value() - before, 3.0f / 60.0f);
    EXPECT_GE(container.Resolve<PlayedTimeProvider>().GetPlayedTime(), 0);
}

}  // namespace
}  // namespace landrix
