/*
 * Checks how a build's version is compared with the configured minimum and what start-up does with
 * the result. The UpdateMeVersions tests call the comparison directly; the fixture tests choose
 * the build's data with UseBuild, then let Install bind the config, panels and service and start
 * the screens. That order matters, because the service makes its decision during start-up. An
 * outdated build is held on the prompt, and closing the prompt opens the store and requests a
 * quit.
 */
#include "core/Core/UI/UpdateMe/UpdateMe.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "../SystemView/SystemScreensFixture.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/UI/UpdateMe/UpdateMePanel.h"
#include "engine/app/Application.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// Parts are compared as numbers, so 1.10 is newer than 1.9 although it sorts lower as text. A part
// the build lacks counts as zero: 1 is older than 1.5, while 1.5 equals 1.5.0. An empty minimum
// makes no build older, not even an empty one.
TEST(UpdateMeVersions, ComparesNumberByNumberOverTheMinimalVersionsParts) {
    struct Case {
        const char* build;
        const char* minimal;
        bool older;
    };
    const Case cases[] = {
        {"1.4.9", "1.5", true},  {"1.5", "1.5", false},   {"2.0", "1.5", false},   {"1", "1.5", true},
        {"1.5", "1.5.0", false}, {"1.2.9", "1.2", false}, {"1.1.9", "1.2", true},  {"1.10", "1.9", false},
        {"0.9", "", false},      {"", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UpdateMe::IsOlder(c.build, c.minimal), c.older) << c.build << " against " << c.minimal;
}

TEST(UpdateMeVersions, APartThatIsNotANumberIsAnError) {
    // The last pair is the reverse of the empty minimum above: an empty build version is an error
    // once there is a minimum to meet. In "1.5." the trailing dot leaves an empty third part,
    // which the three-part minimum brings into the comparison.
    const std::pair<const char*, const char*> cases[] = {
        {"1.5", "1..5"}, {"1.x", "1.5"}, {"1.5", "1.5a"}, {"1.5.", "1.5.0"}, {"", "1.5"},
    };
    for (const auto& [build, minimal] : cases)
        EXPECT_THROW(UpdateMe::IsOlder(build, minimal), std::invalid_argument) << build << " against " << minimal;
}

class UpdateMeTest : public testing::SystemScreensFixture {
protected:
    // The source is set through a static call, so without this reset it would outlast the fixture
    // and feed its build data to later tests.
    ~UpdateMeTest() override { BuildInfo::SetResourceSource(nullptr); }

    void UseBuild(const std::string& type, const std::string& environment, const std::string& version) {
        // The values go into the JSON unescaped, so they must hold no quotes or backslashes. The
        // source captures the text by value and gives it for whatever name is asked.
        const std::string info = R"({"VERSION": ")" + version + R"(", "BUILD_TYPE": ")" + type +
                                 R"(", "ENVIRONMENT": ")" + environment + R"("})";
        BuildInfo::SetResourceSource([info](std::string_view) -> std::optional<std::string> { return info; });
    }
    void Install(const std::string& minimalVersion) {
        config.MinimalAppVersion = minimalVersion;
        container.Bind<CommonConfig>().FromInstance(config);
        AddTemplate<Panel>(KnownGuids::CONSENT_BACKGROUND);
        AddTemplate<UpdateMePanel>(KnownGuids::UPDATE_ME, [](UpdateMePanel& panel) {
            // Hide lets the back key close the panel, which the back key test depends on.
            panel.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);
            panel.SetCloseButtons({Ref<Button>(GameObject::Create("Update", &panel.GetTransform()).AddComponent<Button>())});
        });
        InstallSystemView();
        CoreExtensions::BindService<UpdateMe>(container);
        // Records the last argument, the address to open, and reports success, so no real store is
        // launched.
        application.SetUrlOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv.back());
            return true;
        });
        // Everything above must be bound before the start, and the pointers below are fetched only
        // after it.
        Start();
        loop.Frames(3);
        service = &Get<UpdateMe>();
        view = &Get<SystemView>();
    }

    testing::TempDir dir;
    Application application{{.DataDirectory = dir.Path()}};
    CommonConfig config;
    std::vector<std::string> opened;
    UpdateMe* service = nullptr;
    SystemView* view = nullptr;
};

TEST_F(UpdateMeTest, AnOldBuildWaitsOnThePromptWhoseCloseButtonOpensTheStoreAndQuits) {
    UseBuild("Release", "Release", "1.4.9");
    Install("1.5");
    EXPECT_EQ(service->State(), ServiceState::Initializing) << "start-up does not go on";
    EXPECT_EQ(view->ConsentBackground().State().Value(), PanelLoaderState::Showing);
    auto& loader = Get<IPanelLoaderT<UpdateMePanel>>();
    ASSERT_EQ(loader.State().Value(), PanelLoaderState::Showing);
    Click(*loader.Panel()->GetComponentInChildren<Button>());
    loop.Frames(3);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.landrix.game"});
    EXPECT_TRUE(application.IsQuitRequested());
}

TEST_F(UpdateMeTest, TheBackKeyLeadsToTheStoreTooWhereThePanelLetsItHide) {
    UseBuild("Release", "Release", "1.0");
    Install("2.0");
    ASSERT_EQ(Get<IPanelLoaderT<UpdateMePanel>>().State().Value(), PanelLoaderState::Showing);
    navigation.PressBack();
    loop.Frames(3);
    EXPECT_EQ(opened, std::vector<std::string>{"market://details?id=com.landrix.game"});
    EXPECT_TRUE(application.IsQuitRequested());
}

TEST_F(UpdateMeTest, NoPromptForAnUpToDateBuildADevelopmentBuildOnDevelopmentOrNoMinimalVersion) {
    // Equal versions are enough: only a build strictly below the minimum is prompted.
    UseBuild("Release", "Release", "1.5");
    Install("1.5");
    EXPECT_EQ(service->State(), ServiceState::Ready);
    EXPECT_EQ(Get<IPanelLoaderT<UpdateMePanel>>().State().Value(), PanelLoaderState::Unloaded);
    EXPECT_EQ(view->ConsentBackground().State().Value(), PanelLoaderState::Unloaded);
    struct Case {
        const char* type;
        const char* environment;
        const char* version;
        const char* minimal;
        bool needed;
    };
    // Only the pairing of a Development build with the Development environment is exempt; either
    // one alone still needs the update.
    const Case cases[] = {
        {"Development", "Development", "0.1", "9.0", false},
        {"Development", "Stage", "0.1", "9.0", true},
        {"Release", "Development", "0.1", "9.0", true},
        {"Release", "Release", "0.1", "", false},
        {"Release", "Release", "1.0", "2.0", true},
    };
    for (const Case& c : cases) {
        UseBuild(c.type, c.environment, c.version);
        // The service sees this change without another Install because it reads the same config
        // object. With the installed 1.5 still in force, the empty minimum case would report 0.1
        // as outdated.
        config.MinimalAppVersion = c.minimal;
        EXPECT_EQ(service->IsNeedUpdate(), c.needed)
            << c.type << "/" << c.environment << " " << c.version << " against " << c.minimal;
    }
}

TEST_F(UpdateMeTest, AMalformedMinimalVersionFailsTheCheckAndStartUpGoesOnWithoutThePrompt) {
    UseBuild("Release", "Release", "1.0");
    Install("1..5");
    EXPECT_EQ(service->State(), ServiceState::Failed);
    EXPECT_EQ(Get<IPanelLoaderT<UpdateMePanel>>().State().Value(), PanelLoaderState::Unloaded);
}

}  // namespace
}  // namespace landrix
