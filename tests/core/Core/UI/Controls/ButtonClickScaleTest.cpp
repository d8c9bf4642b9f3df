/*
 * Checks that a press shrinks the listed transforms to 0.95 of the component's own scale and that
 * a release brings them to that scale in full. The button has scale 1 and the art scale 2, so the
 * expected values show which of the two the animation is based on. A manual loop moves time on: 12
 * frames finish a tween, 4 leave it partway.
 */
#include "core/Core/UI/Controls/ButtonClickScale.h"

#include <gtest/gtest.h>

#include "../PanelTestSupport.h"
#include "engine/anim/Tweens.h"
#include "engine/async/Time.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace landrix {
namespace {

class ButtonClickScaleTest : public testing::PanelFixture {
protected:
    ButtonClickScaleTest() {
        auto& object = GameObject::Create("Button");
        object.GetTransform().SetLocalScale(Vec3(1, 1, 1));
        button = &object.AddComponent<Button>();
        art = &GameObject::Create("Art").GetTransform();
        art->SetLocalScale(Vec3(2, 2, 2));
        scale = &object.AddComponent<ButtonClickScale>();
        scale->_interactableTarget = button;
        scale->_transformsToScale = {art};
        loop.Frame();  // starts the component
    }
    // The time scale is global, so it is put back even after a failed test.
    ~ButtonClickScaleTest() override { Time::SetTimeScale(1.0f); }

    float ArtScale() const { return art->LocalScale().x; }

    PointerEventData pointer;
    Button* button = nullptr;
    Transform* art = nullptr;
    ButtonClickScale* scale = nullptr;
};

TEST_F(ButtonClickScaleTest, APressShrinksToTheComponentsOwnScaleAndTheReleaseGrowsBackEvenWhenPaused) {
    // At time scale 0 a tween on scaled time would stand still.
    Time::SetTimeScale(0.0f);
    scale->OnPointerDown(pointer);
    loop.Frames(12);
    EXPECT_FLOAT_EQ(ArtScale(), 0.95f) << "0.95 of the component's scale, not of the art's own 2";
    scale->OnPointerUp(pointer);
    loop.Frames(12);
    EXPECT_FLOAT_EQ(ArtScale(), 1.0f);
}

TEST_F(ButtonClickScaleTest, ADisabledTargetDoesNotShrinkButTheReleaseStillRestoresTheStartScale) {
    button->SetInteractable(false);
    scale->OnPointerDown(pointer);
    loop.Frames(12);
    EXPECT_FLOAT_EQ(ArtScale(), 2.0f);
    // Though no press tween ran, the release takes the art from 2 to 1, the component's scale.
    scale->OnPointerUp(pointer);
    loop.Frames(12);
    EXPECT_FLOAT_EQ(ArtScale(), 1.0f);
}

TEST_F(ButtonClickScaleTest, AReleaseMidPressTakesOverAndDestructionStopsTheTweenWhereItStands) {
    scale->OnPointerDown(pointer);
    loop.Frames(4);
    scale->OnPointerUp(pointer);
    loop.Frames(12);
    EXPECT_FLOAT_EQ(ArtScale(), 1.0f) << "the press tween does not pull it back down";

    scale->OnPointerDown(pointer);
    loop.Frames(4);
    // The art is an object of its own, so its scale can still be read after the button is
    // destroyed.
    Object::Destroy(&scale->GetGameObject());
    loop.Frame();  // the button goes at the end of this frame
    const float stopped = ArtScale();
    EXPECT_LT(stopped, 1.0f);
    EXPECT_GT(stopped, 0.95f);
    loop.Frames(6);
    EXPECT_FLOAT_EQ(ArtScale(), stopped) << "stopped where it stood when the button went";
}

}  // namespace
}  // namespace landrix
