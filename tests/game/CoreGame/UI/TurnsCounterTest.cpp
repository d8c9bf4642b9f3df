/*
 * Checks that a counter component writes its label, a space and the number of turns left into a
 * text component, at once on initialization and again when the number changes. The fixture builds
 * one scene object holding both components and hands the counter its key and text, as must happen
 * before Initialize. A settable provider then drives the changes.
 */
#include "Scripts/CoreGame/UI/TurnsCounter.h"

#include <gtest/gtest.h>

#include "Scripts/CoreGame/StackelQueue/ITurnsLeftCountProvider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"

namespace landrix::testing {
namespace {

class SettableTurnsLeft final : public ITurnsLeftCountProvider {
public:
    const IReadOnlyReactiveProperty<int>& TurnsLeft() const override { return turnsLeft; }
    // Starting at 7 gives the label a figure to show before SetValue is called.
    ReactiveProperty<int> turnsLeft{7};
};

class TurnsCounterTest : public ::testing::Test {
protected:
    TurnsCounterTest() {
        scenes.CreateScene("Level");
        GameObject& object = GameObject::Create("Turns");
        object.AddComponent<RectTransform>();
        text = &object.AddComponent<Text>();
        counter = &object.AddComponent<TurnsCounter>();
        counter->_localizationString = "core.turns";
        counter->_counterText = text;
    }

    ManualLoop loop;
    SceneManager scenes{loop.loop};
    KeyLocalizer localizer;
    SettableTurnsLeft provider;
    Text* text = nullptr;
    TurnsCounter* counter = nullptr;
};

TEST_F(TurnsCounterTest, ReadsTheLabelASpaceAndTheFiguresLeftFromTheStartAndOnEachChange) {
    counter->Initialize(localizer, provider);
    EXPECT_EQ(text->GetText(), "core.turns 7");
    // Going 7, 12, 0 makes both steps real changes, and zero is still written as a figure.
    for (const auto& [left, shown] : {std::pair{12, "core.turns 12"}, std::pair{0, "core.turns 0"}}) {
        provider.turnsLeft.SetValue(left);
        EXPECT_EQ(text->GetText(), shown);
    }
}

// Under the sanitizers a change reaching the destroyed counter is caught as a use after free.
TEST_F(TurnsCounterTest, AChangeAfterTheCounterWasDestroyedReachesNothing) {
    counter->Initialize(localizer, provider);
    Object::Destroy(counter);
    loop.Frame();
    provider.turnsLeft.SetValue(3);
    // The text component outlives the counter on the same object, so it still shows 7, not 3.
    EXPECT_EQ(text->GetText(), "core.turns 7");
}

}  // namespace
}  // namespace landrix::testing
