/*
 * Checks how application notifications for focus, pause and quitting become events of one stream,
 * and how single event types can be muted. Muting is counted per type: each disable adds one, each
 * enable takes one away but not below zero, and an event passes only at zero. The fixture
 * subscribes at construction and records what arrives, so tests compare the full ordered list
 * after raising notifications.
 */
#include "core/Core/App/Facade/MonoFacade.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/Core/App/Facade/MonoFacadeExt.h"
#include "engine/scene/SceneManager.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

using enum MonoEventType;

// Members are initialised in declaration order: the application and scenes must precede the
// facade, because MakeFacade uses both, and the subscription comes last, because it needs the
// facade and writes to the recorded list.
class MonoFacadeTest : public ::testing::Test {
protected:
    MonoFacadeTest() : facade(MakeFacade()) {}

    MonoFacade& MakeFacade() {
        // The scene is created first, so the facade's object has one to live in.
        scenes.CreateScene("Bootstrap");
        return GameObject::Create("MonoFacade").AddComponent<MonoFacade>(app);
    }

    // Raises every notification once: focus lost and gained, paused and resumed.
    void RaiseFocusAndPause() {
        app.NotifyFocusChanged(false);
        app.NotifyFocusChanged(true);
        app.NotifyPauseChanged(true);
        app.NotifyPauseChanged(false);
    }

    testing::ManualLoop loop;
    Application app;
    SceneManager scenes;
    MonoFacade& facade;
    std::vector<MonoEventType> seen;
    Subscription listening =
        facade.OnEventFired().Subscribe([this](const MonoEventType& e) { seen.push_back(e); });
};

TEST_F(MonoFacadeTest, TurnsEachNotificationIntoItsEvent) {
    RaiseFocusAndPause();
    app.NotifyQuitting();
    EXPECT_EQ(seen, (std::vector<MonoEventType>{FocusLost, FocusGain, Paused, Resumed, AppQuit}));
}

TEST_F(MonoFacadeTest, FocusAndPauseStaySuppressedUntilTheLastHolderEnablesThem) {
    MonoFacadeExt::DisablePauseAndFocusEvents(facade);
    MonoFacadeExt::DisablePauseAndFocusEvents(facade);
    // Two disables and one enable leave a count of one, so the four events are still dropped.
    MonoFacadeExt::EnablePauseAndFocusEvents(facade);
    RaiseFocusAndPause();
    app.NotifyQuitting();
    EXPECT_EQ(seen, (std::vector<MonoEventType>{AppQuit})) << "quitting is never suppressed by the pair";

    // The count reaches zero here, which lets later events through.
    MonoFacadeExt::EnablePauseAndFocusEvents(facade);
    EXPECT_EQ(seen, (std::vector<MonoEventType>{AppQuit})) << "dropped events are not replayed";
    RaiseFocusAndPause();
    EXPECT_EQ(seen, (std::vector<MonoEventType>{AppQuit, FocusLost, FocusGain, Paused, Resumed}));
}

TEST_F(MonoFacadeTest, EnablingATypeThatWasNeverDisabledLeavesNoDebt) {
    // Surplus enables are ignored. If they were banked as minus two, the single disable that
    // follows would give minus one and the pause would slip through.
    facade.EnableEvent(Paused);
    facade.EnableEvent(Paused);
    facade.DisableEvent(Paused);
    app.NotifyPauseChanged(true);
    EXPECT_TRUE(seen.empty());
    facade.EnableEvent(Paused);
    app.NotifyPauseChanged(true);
    EXPECT_EQ(seen, (std::vector<MonoEventType>{Paused}));
}

TEST_F(MonoFacadeTest, ATypeListedTwiceCountsTwice) {
    // FocusLost now stands at two and Resumed at one. The enable below brings them to one and
    // zero, so only Resumed gets through until FocusLost is enabled once more.
    facade.DisableEvents({FocusLost, FocusLost, Resumed});
    facade.EnableEvents({FocusLost, Resumed});
    app.NotifyFocusChanged(false);
    app.NotifyPauseChanged(false);
    EXPECT_EQ(seen, (std::vector<MonoEventType>{Resumed}));
    facade.EnableEvent(FocusLost);
    app.NotifyFocusChanged(false);
    EXPECT_EQ(seen, (std::vector<MonoEventType>{Resumed, FocusLost}));
}

TEST_F(MonoFacadeTest, ALateSubscriberHearsOnlyLaterEvents) {
    // Raised before the second subscription exists, and the stream keeps no history, so only the
    // later FocusGain reaches it.
    app.NotifyFocusChanged(false);
    std::vector<MonoEventType> late;
    auto lateListening = facade.OnEventFired().Subscribe([&](const MonoEventType& e) { late.push_back(e); });
    app.NotifyFocusChanged(true);
    EXPECT_EQ(late, (std::vector<MonoEventType>{FocusGain}));
}

}  // namespace
}  // namespace landrix
