// The tutorial framework's id bookkeeping and the tools around it: the step id register, the save
// id generator, the object id keys, object paths, and the installer that injects a panel's
// tutorial from the module.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Tutorial/Core/ITutorialSaveId.h"
#include "Scripts/Tutorial/Core/ITutorialsIterator.h"
#include "Scripts/Tutorial/Core/LinearTutorial.h"
#include "Scripts/Tutorial/Core/StepsCompletedProfile.h"
#include "Scripts/Tutorial/Core/TutorialGeneratorSaveIds.h"
#include "Scripts/Tutorial/Core/TutorialInstallers.h"
#include "Scripts/Tutorial/Core/TutorialLinearIdCheckerRegister.h"
#include "Scripts/Tutorial/Core/TutorialStepsAnalyticEventIdCheckerRegister.h"
#include "Scripts/Tutorial/Core/TutorialUiObjectIdsConfig.h"
#include "Scripts/Tutorial/Steps/InstantTutorialStep.h"
#include "Scripts/Tutorial/UI/TransformUtils.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "engine/app/Device.h"
#include "engine/app/Log.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "support/ManualLoop.h"

namespace landrix::testing {
namespace {

class TutorialIdToolsTest : public ::testing::Test {
protected:
    ManualLoop loop;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Ids");
    // The tests count errors exactly, so they clear the capture between cases.
    LogCapture log;
};

// The object name is what the register's reports show. The event id set here is separate from the
// id passed to RegisterStep.
InstantTutorialStep& StepNamed(const std::string& name, const std::string& analyticEventId) {
    auto& step = GameObject::Create(name).AddComponent<InstantTutorialStep>();
    step._analyticEventId = analyticEventId;
    return step;
}

TEST_F(TutorialIdToolsTest, TheStepRegisterReportsMissingEventIdsAndKeepsTheFirstStepOfAnId) {
    TutorialStepsAnalyticEventIdCheckerRegister steps;
    steps.RegisterStep("intro", StepNamed("First", "intro_shown"));
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    steps.RegisterStep("unnamed", StepNamed("NoEvent", ""));
    EXPECT_TRUE(log.Contains(LogType::Error,
                             "TutorialStepsAnalyticEventIdCheckerRegister:We have not assign AnalyticEventId for: 'NoEvent'"));
    // A step without an event id is not registered: a later step may take its id silently.
    log.Clear();
    steps.RegisterStep("unnamed", StepNamed("Later", "later_shown"));
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    // Two duplicates in a row show that the first step is kept: had "Second" replaced it, the
    // report for "Third" would name "Second" as the old object.
    for (const char* duplicate : {"Second", "Third"}) {
        log.Clear();
        steps.RegisterStep("intro", StepNamed(duplicate, "other"));
        // Fatal on purpose, as the next checks index the first two entries.
        ASSERT_EQ(log.Count(LogType::Error), 2u) << duplicate;
        EXPECT_EQ(log.Entries()[0].Message,
                  "TutorialStepsAnalyticEventIdCheckerRegister We have duplicate id='intro' old object name: 'First'");
        EXPECT_EQ(log.Entries()[1].Message,
                  std::string("TutorialStepsAnalyticEventIdCheckerRegister current duplicate object name: '") + duplicate + "'");
    }
}

// Has a save id but is not a component, so there is no object name or instance id to build an id
// from.
struct PlainSaveId final : ITutorialSaveId {
    std::string SaveId() const override { return "plain"; }
};

TEST_F(TutorialIdToolsTest, GeneratedIdsAreTheObjectNameAndInstanceIdOrALoggedRandomGuid) {
    auto& tutorial = GameObject::Create("Intro").AddComponent<LinearTutorial>();
    // With an instance id of 42 the result would be "Intro42".
    EXPECT_EQ(TutorialGeneratorSaveIds::GenerateId(&tutorial), "Intro" + std::to_string(tutorial.GetInstanceID()));
    EXPECT_EQ(log.Count(LogType::Error), 0u);

    const PlainSaveId plain;
    // A null pointer takes the same path as an object that is not a component: an error is logged
    // and a random id comes back.
    const std::vector<const ITutorialSaveId*> notComponents{&plain, nullptr};
    std::vector<std::string> guids;
    for (const ITutorialSaveId* saveId : notComponents) {
        log.Clear();
        const std::string id = TutorialGeneratorSaveIds::GenerateId(saveId);
        EXPECT_TRUE(log.Contains(LogType::Error, "For the setterSaveId failed set id"));
        // The text form of a UUID has 32 hexadecimal digits and 4 hyphens, 36 characters together.
        ASSERT_EQ(id.size(), 36u) << id;
        EXPECT_TRUE(Device::IsUuid(id)) << id;
        // The digits must be lower case; the UUID check is followed by this one to pin that down.
        EXPECT_EQ(id.find_first_of("ABCDEF"), std::string::npos) << id;
        guids.push_back(id);
    }
    // Both ids come from the same fallback, so equal values would mean that it is not random.
    EXPECT_NE(guids[0], guids[1]);
}

// "none" is present even when no keys are configured. The keys B, A stay in that order, which
// shows that they are not sorted.
TEST(TutorialUiObjectIdsConfigTest, KeysStartWithNoneThenKeepTheirOrder) {
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> expected;
    } cases[] = {
        {{}, {"none"}},
        {{"B", "A"}, {"none", "B", "A"}},
    };
    for (const auto& c : cases) {
        TutorialUiObjectIdsConfig config;
        config._keys = c.keys;
        EXPECT_EQ(config.GetKeys(), c.expected);
    }
}

TEST_F(TutorialIdToolsTest, FullPathsRunFromTheRootDownToTheObject) {
    Transform& a = GameObject::Create("A").GetTransform();
    Transform& b = GameObject::Create("B").GetTransform();
    Transform& c = GameObject::Create("C").GetTransform();
    // The chain is A over B over C, so the path of C has to climb two parents and then be written
    // in the opposite order, without a leading slash.
    b.SetParent(&a);
    c.SetParent(&b);
    const struct {
        const Transform* transform;
        const char* path;
    } cases[] = {{&a, "A"}, {&b, "A/B"}, {&c, "A/B/C"}};
    for (const auto& item : cases) EXPECT_EQ(TransformUtils::GetFullPath(*item.transform), item.path);
}

// Takes the register the injecting container resolves.
class RegisterProbe final : public Component {
public:
    // Keeps the address it was given. Two registers of the same type can then be told apart, and
    // null means that no injection has happened yet.
    void Construct(TutorialLinearIdCheckerRegister* idCheckerRegister) { Received = idCheckerRegister; }
    TutorialLinearIdCheckerRegister* Received = nullptr;
};

// Module and panel each bind a register of the same type, and the panel's container has the
// module's as its parent. Resolving from the panel would find the panel's own register first, so
// the address the probe receives shows which container did the injecting.
TEST_F(TutorialIdToolsTest, APanelsTutorialAndItsDescendantsAreInjectedFromTheModuleOnceStarted) {
    StepsCompletedProfile progress;
    TutorialLinearIdCheckerRegister moduleRegister;
    TutorialLinearIdCheckerRegister panelRegister;
    Container module;
    module.Bind<StepsCompletedProfile>().FromInstance(progress);
    module.Bind<TutorialLinearIdCheckerRegister>().FromInstance(moduleRegister);
    Container panel(&module);
    panel.Bind<TutorialLinearIdCheckerRegister>().FromInstance(panelRegister);

    auto& tutorialObject = GameObject::Create("PanelTutorial");
    auto& tutorial = AddInjectedComponent<LinearTutorial>(tutorialObject);
    auto& stepObject = GameObject::Create("Step");
    stepObject.GetTransform().SetParent(&tutorialObject.GetTransform());
    // The probe sits on a child object, so it receives something only if the injection goes below
    // the tutorial's own object.
    auto& probe = AddInjectedComponent<RegisterProbe>(stepObject);

    auto& installer = GameObject::Create("Installer").AddComponent<UiTutorialInstaller>();
    installer._linearTutorial = &tutorial;
    installer.InstallBindings(panel);
    // InstallBindings by itself injects nothing; the injection comes with the next frame, when the
    // installer starts.
    EXPECT_EQ(probe.Received, nullptr);
    loop.Frame();
    EXPECT_EQ(probe.Received, &moduleRegister);

    auto& orphanObject = GameObject::Create("Orphan");
    auto& orphan = orphanObject.AddComponent<UiTutorialInstaller>();
    orphan._linearTutorial = &tutorial;
    // This container has no parent, so there is no module to inject from. The installer reports
    // that with the tutorial's object name, again only once a frame has been turned.
    Container alone;
    orphan.InstallBindings(alone);
    loop.Frame();
    EXPECT_TRUE(log.Contains(LogType::Error, "UiTutorialInstaller has no parent container to inject 'PanelTutorial' from"));
}

}  // namespace
}  // namespace landrix::testing
