/*
 * Runs the vibration service against a plugin that records effect names, and a debug page drawn on
 * a recording GUI. A request travels from a page button, or a direct call, through the service to
 * the plugin, unless the profile's setting is disabled. The fixture loads the service before it
 * hands it to the page, and the tests then compare the recorded names.
 */
#include "core/Core/Vibration/VibrationService.h"

#include <gtest/gtest.h>

#include "core/Core/Vibration/VibrationDebug.h"
#include "engine/gui/RecordingGui.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

class RecordingPlugin final : public IVibrationPlugin {
public:
    std::vector<std::string> effects;
    void Init() override { effects.push_back("init"); }
    void Vibrate() override { effects.push_back("default"); }
    void VibratePop() override { effects.push_back("pop"); }
    void VibratePeek() override { effects.push_back("peek"); }
    void VibrateNope() override { effects.push_back("nope"); }
};

class Switch final : public IVibrationStateProfile {
public:
    ReactiveProperty<VibrationState> state{VibrationState::Enabled};
    ReactiveProperty<VibrationState>& VibrationSetting() override { return state; }
};

class VibrationServiceTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the page goes before the service, and the service
    // before the plugin and profile it was given.
    testing::ManualLoop loop;
    RecordingPlugin plugin;
    Switch profile;
    VibrationService service;
    VibrationDebug page;

    void SetUp() override {
        service.Construct(plugin, &profile);
        service.CollectDependencies({&service});
        // The load is not awaited, and no frame is run afterwards. The first test relies on the
        // service being ready by the time SetUp returns.
        service.Load().Forget();
        page.Construct(service);
    }
    ~VibrationServiceTest() override { service.Dispose(); }
};

TEST_F(VibrationServiceTest, StartingInitializesThePluginWithoutWaiting) {
    EXPECT_EQ(service.State(), ServiceState::Ready);
    EXPECT_EQ(plugin.effects, std::vector<std::string>{"init"});
}

TEST_F(VibrationServiceTest, EachDebugButtonPlaysTheEffectOfItsLabelUnlessVibrationIsOff) {
    using Type = VibrationService::VibrationType;
    struct Case {
        const char* button;
        Type type;
        const char* effect;
    };
    const Case cases[] = {{"Default", Type::Default, "default"}, {"Pop", Type::Pop, "pop"},
                          {"Peek", Type::Peek, "peek"}, {"Nope", Type::Nope, "nope"}};
    for (auto state : {VibrationState::Enabled, VibrationState::Disabled}) {
        // The setting changes on a service that is already loaded and must take effect without
        // another load.
        profile.state.SetValue(state);
        for (const auto& c : cases) {
            // Drops the "init" left by SetUp, or the effects of the previous case, so that the
            // comparison covers this case alone.
            plugin.effects.clear();
            service.Vibrate(c.type);
            RecordingGui gui;
            // The press is registered before the page is drawn, and the pass that follows delivers
            // it to the button with that label.
            gui.Press(c.button);
            gui.RunPass([&](IGui& g) { page.Draw(g); });
            // Two entries are expected when vibration is on: one from the direct call and one from
            // the button. When it is off, neither path may reach the plugin.
            const auto expected = state == VibrationState::Enabled
                                      ? std::vector<std::string>{c.effect, c.effect}
                                      : std::vector<std::string>{};
            EXPECT_EQ(plugin.effects, expected) << c.button << (state == VibrationState::Enabled ? " on" : " off");
        }
    }
    EXPECT_EQ(page.Name(), "Vibration");
    EXPECT_TRUE(page.Foldable());
    EXPECT_EQ(page.SortingWeight(), 1.0f);
}

TEST_F(VibrationServiceTest, ThePageIsASectionTitledVibrationWithTheFourButtons) {
    RecordingGui gui;
    gui.RunPass([&](IGui& g) { page.Draw(g); });
    EXPECT_EQ(gui.Labels(), std::vector<std::string>{"Vibration"});
    for (const char* button : {"Default", "Pop", "Peek", "Nope"})
        EXPECT_NE(gui.Find(GuiElementKind::Button, button), nullptr) << button;
    EXPECT_TRUE(gui.Unanswered().empty());
}

}  // namespace
}  // namespace landrix
