/*
 * Checks what the debug installer adds to a game: the menu, its background, the log console, the
 * overlay and further debug entries. Most tests load a bootstrap scene with a chosen build type,
 * let it run for some frames and inspect the scene's container, so development and release builds
 * go through the same path. The last test calls the installer directly to exercise its template
 * paths. Key presses come from a scripted source, and drawing is recorded, so no real device or
 * screen is involved.
 */
#include "core/Core/Installers/DebugInstaller.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/Core/BaseApp.h"
#include "core/Core/Bootstrapper.h"
#include "core/Core/CoreTypes.h"
#include "core/Core/Diagnostic/DebugMenu.h"
#include "core/Core/Info/BuildInfo.h"
#include "core/Core/Installers/CoreInstaller.h"
#include "core/Core/UI/Controls/VersionPanel.h"
#include "core/Utilities/Extensions/SceneExtension.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/StringTables.h"
#include "engine/di/SceneContext.h"
#include "engine/gui/GuiRenderHost.h"
#include "engine/gui/RecordingGui.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/json/EngineTypes.h"
#include "engine/di/ContainerException.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdk/FpsMemoryOverlay.h"
#include "engine/sdk/LogConsole.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Screen.h"
#include "support/CoreSceneContent.h"
#include "support/ManualLoop.h"
#include "support/TempDir.h"

namespace landrix {
namespace {

// The scene needs an app to bind, but these tests look only at bindings and the menu, so starting
// the game does nothing.
class IdleApp : public BaseApp {
public:
    void StartGame() override {}
};

const char* const DevelopmentInfo =
    R"({"BUILD_TYPE": "Development", "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";
const char* const ReleaseInfo =
    R"({"BUILD_TYPE": "Release", "DISTRIBUTOR": "d", "BRANCH": "b", "COMMIT": "c"})";

// The start-up as the game's bootstrap scene runs it: the core installer, then the debug installer
// in development builds.
class DebugInstallerTest : public ::testing::Test {
protected:
    testing::ManualLoop loop;
    testing::TempDir dir;
    Application app{{.DataDirectory = dir.Path(), .Version = "3.1.4"}};
    AssetCatalog catalog;
    StringTables strings{catalog};
    SceneManager scenes;
    // Input is built on the loop and the subscription on input and source, so they are declared in
    // that order; the subscription is then destroyed before the objects it connects.
    Input input{loop.loop};
    ScriptedInput source;
    Subscription sourceAdded = input.AddSource(source);
    DebugInstaller* installer = nullptr;

    static void SetUpTestSuite() {
        RegisterEngineTypes();
        RegisterCoreTypes();
    }
    void SetUp() override {
        // The resolution and the remembered shake setting are held outside the fixture, so they
        // are set to a known state before the scene exists.
        Screen::SetResolution(1080, 2400);
        DebugMenu::ForgetDetectShakeEnabled();
        // The catalog is new for each test, so the default console and overlay templates have to
        // be registered again.
        DebugInstaller::RegisterTemplates(catalog);
    }
    void TearDown() override {
        BuildInfo::SetResourceSource(nullptr);
        Screen::Reset();
    }

    // Loads a scene with the given build information. The same scene is used for both build types:
    // the debug installer is handed to the bootstrapper either way, and whether it runs depends on
    // the build type alone.
    void StartBuild(const char* info) {
        BuildInfo::SetResourceSource([info](std::string_view) -> std::optional<std::string> { return info; });
        scenes.RegisterScene("Bootstrap", [this](Scene) {
            auto& root = GameObject::Create("Bootstrap");
            auto& core = root.AddComponent<CoreInstaller>();
            auto& panels = testing::FillCoreSceneContent(core);
            // The debug installer is left out of the context's list; it reaches the container
            // through the bootstrapper's field.
            GameObject::Create("SceneContext").AddComponent<SceneContext>().SetInstallers({&panels});
            GameObject::Create("App").AddComponent<IdleApp>();
            auto& debugRoot = GameObject::Create("Debug");
            installer = &debugRoot.AddComponent<DebugInstaller>();
            installer->_background = &GameObject::Create("DebugBackground").AddComponent<CanvasGroup>();
            installer->_versionPanel = &GameObject::Create("VersionPanel").AddComponent<VersionPanel>();
            auto& boot = GameObject::Create("Bootstrapper");
            // Kept inactive until both installer fields are set, so that the bootstrapper does not
            // wake without them.
            boot.SetActive(false);
            auto& bootstrapper = boot.AddComponent<Bootstrapper>();
            bootstrapper._coreInstaller = &core;
            bootstrapper._debugInstaller = installer;
            boot.SetActive(true);
        });
        auto load = scenes.LoadSceneAsync("Bootstrap");
        (void)load;
        // Leaves room for the two frames a development build waits before it installs. No backend
        // answers here, so the tests do not depend on the services finishing their start.
        loop.Frames(10);
    }

    // Valid only after StartBuild, whose scene holds the context; the container is looked up again
    // at each call.
    Container& Root() {
        auto* context =
            SceneExtension::FindFirstComponentOfType<SceneContext>(SceneManager::Main().GetActiveScene(), true);
        return context->GetContainer();
    }
};

TEST_F(DebugInstallerTest, ADevelopmentBuildBindsTheMenuItsBackgroundAndTheRootEntriesInBindingOrder) {
    StartBuild(DevelopmentInfo);
    auto& root = Root();
    std::vector<std::string> names;
    for (IDebugEntry* entry : root.ResolveAll<IDebugEntry>()) names.push_back(entry->Name());
    // The first three entries are there in a release build too; the last three come with the debug
    // installer.
    EXPECT_EQ(names, (std::vector<std::string>{"Configs", "Wallet Cheats", "Ads SDK Mediator", "Build Info", "Diagnostic",
                                                "Vibration"}));
    // The same address shows that the menu's background is the scene object set on the installer.
    EXPECT_EQ(&root.Resolve<CanvasGroup>(DebugMenu::BackgroundId), installer->_background);
    // The console and the overlay hang under the installer's object and exist before the menu starts.
    ASSERT_NE(LogConsole::Instance(), nullptr);
    EXPECT_EQ(LogConsole::Instance()->GetTransform().Parent(), &installer->GetTransform());
    ASSERT_NE(FpsMemoryOverlay::Instance(), nullptr);
    EXPECT_EQ(&root.Resolve<LogConsole>(), LogConsole::Instance());
    EXPECT_FALSE(root.Resolve<DebugMenu>().IsOpen());
}

TEST_F(DebugInstallerTest, ReleasingF8OpensTheMenuWhichTheGuiHostThenDraws) {
    StartBuild(DevelopmentInfo);
    // Establishes that nothing asks for drawing before the key is tapped, so the later true is
    // caused by the tap.
    EXPECT_FALSE(GuiRenderHost::Wanted());
    source.Tap(KeyCode::F8);
    // Gives the scripted tap time to play out, press and release.
    loop.Frames(2);
    EXPECT_TRUE(Root().Resolve<DebugMenu>().IsOpen());
    EXPECT_TRUE(GuiRenderHost::Wanted());
    RecordingGui gui;
    // Draws through the host instead of calling the menu, which proves that the open menu
    // registered itself there.
    gui.RunPass([](IGui& pass) { GuiRenderHost::RenderAll(pass); });
    const auto labels = gui.Labels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "General"), labels.end());
    EXPECT_NE(std::find(labels.begin(), labels.end(), "Build Info"), labels.end());
}

TEST_F(DebugInstallerTest, AReleaseBuildHasNoMenuNoBackgroundAndNoDebugEntriesOfItsOwn) {
    StartBuild(ReleaseInfo);
    auto& root = Root();
    // Asks for the bindings' existence instead of resolving them, as absence is the expected
    // result here.
    EXPECT_FALSE(root.HasBinding<CanvasGroup>(DebugMenu::BackgroundId));
    EXPECT_FALSE(root.HasBinding<DebugMenu>());
    std::vector<std::string> names;
    for (IDebugEntry* entry : root.ResolveAll<IDebugEntry>()) names.push_back(entry->Name());
    EXPECT_EQ(names, (std::vector<std::string>{"Configs", "Wallet Cheats", "Ads SDK Mediator"}));
    // The same tap that opens the menu in a development build must have no effect here.
    source.Tap(KeyCode::F8);
    loop.Frames(2);
    EXPECT_FALSE(GuiRenderHost::Wanted());
}

TEST_F(DebugInstallerTest, ATemplatePathSetOnTheInstallerReplacesTheDefault) {
    catalog.Register<Prefab>("Custom/Console", [] {
        // The prefab's name differs from its path, so finding "Mine" below shows that the object
        // was made from this template and not from the default one.
        return std::make_shared<Prefab>("Mine", [](GameObject& root) { root.AddComponent<LogConsole>(); });
    });
    // No bootstrap scene is loaded in this test, so a scene is created by hand for the objects
    // that follow.
    scenes.CreateScene("Test");
    DebugInstaller& custom = GameObject::Create("Debug").AddComponent<DebugInstaller>();
    custom._background = &GameObject::Create("Background").AddComponent<CanvasGroup>();
    custom._versionPanel = &GameObject::Create("VersionPanel").AddComponent<VersionPanel>();
    custom._consolePath = ResourceRef("Custom/Console");
    Container container;
    custom.InstallBindings(container);
    EXPECT_EQ(container.Resolve<LogConsole>().GetGameObject().Name(), "Mine");

    custom._overlayPath = ResourceRef("Missing/Overlay");
    // A new container keeps the bindings of the first call out of the second. The console path
    // still points to a registered template, so the overlay's unknown path is what makes the call
    // throw.
    Container failing;
    EXPECT_THROW(custom.InstallBindings(failing), ContainerException);
}

}  // namespace
}  // namespace landrix
