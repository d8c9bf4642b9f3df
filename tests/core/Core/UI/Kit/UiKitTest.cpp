/*
 * The kit's sprites are checked pixel by pixel, and a showcase built from its pieces is checked
 * for its texts, its layout and which parts take clicks. The sprite test reads the textures
 * directly, while the showcase test sets the global screen size, builds a draw list and compares
 * the buttons' corners with that size.
 */
#include "core/Core/UI/Kit/UiKit.h"

#include <gtest/gtest.h>

#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "support/ManualLoop.h"
#include "support/UiKitScene.h"

namespace landrix {
namespace {

class UiKitTest : public ::testing::Test {
protected:
    // The order matters: the scene manager is initialised with the loop and the scene comes from
    // the manager.
    testing::ManualLoop loop;
    SceneManager scenes{loop.loop};
    Scene scene = scenes.CreateScene("Kit");
};

TEST_F(UiKitTest, SpritesAreSlicedByTheirCornersAndTransparentOutsideTheirShape) {
    for (const auto& sprite : {UiKitSprites::Frame(), UiKitSprites::TitleRibbon(), UiKitSprites::PrimaryButton(),
                               UiKitSprites::SecondaryButton(), UiKitSprites::CounterPill()}) {
        ASSERT_TRUE(sprite->TextureRef) << sprite->Name;
        EXPECT_TRUE(sprite->Border.Any()) << sprite->Name;
        // Twice the left border must stay below the width, or no column is left between the two
        // ends to stretch.
        EXPECT_LT(sprite->Border.Left * 2, sprite->Size().x) << "the middle can stretch: " << sprite->Name;
        const Texture& texture = *sprite->TextureRef;
        EXPECT_EQ(texture.GetPixel(0, 0).a, 0) << "corners are cut round: " << sprite->Name;
        const Color32 middle = texture.GetPixel(texture.Width() / 2, texture.Height() * 3 / 4);
        // Picking out the pill by comparing pointers relies on the getter returning the same
        // shared sprite each time, as checked below for the frame. The pill's fill has the
        // palette's own alpha, the others are opaque.
        EXPECT_EQ(middle.a, sprite == UiKitSprites::CounterPill() ? Color32(UiKitPalette::CounterFill).a : 255)
            << "the fill, without the outline through it: " << sprite->Name;
    }
    EXPECT_EQ(UiKitSprites::Frame(), UiKitSprites::Frame()) << "drawn once and shared";
    const Texture& close = *UiKitSprites::CloseButton()->TextureRef;
    const Color32 cross = close.GetPixel(close.Width() / 2, close.Height() / 2);
    EXPECT_GT(cross.r, 240);
    EXPECT_GT(cross.g, 240) << "the cross is white at the centre";
}

TEST_F(UiKitTest, TheShowcaseLaysEveryPieceInsideTheScreenAndOnlyButtonsTakeClicks) {
    // Set before the showcase is built; the corner limits below are these same 540 by 960 pixels.
    Screen::SetResolution(540, 960);
    auto kit = testing::MakeUiKitShowcase();
    DrawListBuilder builder;
    DrawList frame;
    builder.Build(frame);
    EXPECT_GT(frame.TriangleCount(), 40u);
    EXPECT_EQ(kit.Title->GetText(), "<b>Уровень 3</b>");
    EXPECT_EQ(UiKit::ButtonLabel(*kit.Primary)->GetText(), "<b>Играть</b>");
    EXPECT_EQ(kit.Frame->Type(), ImageType::Sliced);
    // A text that took raycasts could catch clicks meant for whatever lies under it.
    for (const Text* text : {kit.Title, kit.Body, kit.Coins}) EXPECT_FALSE(text->RaycastTarget());
    for (const Button* button : {kit.Primary, kit.Secondary, kit.Close}) {
        const auto corners = button->GetComponent<RectTransform>()->GetWorldCorners();
        for (const auto& corner : corners) {
            EXPECT_GE(corner.x, 0.0f);
            EXPECT_LE(corner.x, 540.0f);
            EXPECT_GE(corner.y, 0.0f);
            EXPECT_LE(corner.y, 960.0f);
        }
    }
    // The resolution is global. The expectations above carry on after a failure, so it is still
    // put back.
    Screen::Reset();
}

}  // namespace
}  // namespace landrix
