/*
 * Checks that injecting a game object makes its localizing component write the translated entry
 * into the assigned text, and that a component with no text assigned gets through the same
 * injection.
 */
#include "Scripts/CoreIntegration/Localization/LocalizeString.h"

#include <gtest/gtest.h>

#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/di/Container.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "support/KeyLocalizer.h"
#include "support/ManualLoop.h"

namespace landrix {
namespace {

TEST(LocalizeString, InjectingTheObjectShowsTheEntryInItsTextAndAnObjectWithoutATextIsLeftAlone) {
    testing::ManualLoop loop;
    testing::KeyLocalizer localizer;
    SceneManager scenes{loop.loop};
    scenes.CreateScene("Main");
    Container container;
    container.Bind<ILocalizer>().FromInstance(localizer);

    auto& labelled = GameObject::Create("Title");
    Text& text = labelled.AddComponent<Text>();
    text.SetText("before");
    auto& title = AddInjectedComponent<LocalizeString>(labelled);
    title._textComponent = &text;
    title._localizationStringId = "win.rewards";
    // No text component is assigned here, so the test passes for this object simply by injection
    // finishing without a failure.
    auto& bare = AddInjectedComponent<LocalizeString>(GameObject::Create("Bare"));
    bare._localizationStringId = "win.rewards";

    InjectGameObject(container, labelled);
    InjectGameObject(container, bare.GetGameObject());
    EXPECT_EQ(text.GetText(), localizer.Translate("win.rewards", {}));
    // Guards the comparison above: the text must really have been replaced, not merely left at its
    // starting value.
    EXPECT_NE(text.GetText(), "before");
}

}  // namespace
}  // namespace landrix
