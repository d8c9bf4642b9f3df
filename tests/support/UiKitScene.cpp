/*
 * Builds one screen from the kit's pieces and returns pointers to those a test may want to inspect
 * or change. The scene owns the pieces, not the returned struct.
 */
#include "support/UiKitScene.h"

#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/RenderScenes.h"

namespace landrix::testing {

UiKitShowcase MakeUiKitShowcase(const std::string& title, const std::string& body) {
    UiKitShowcase scene;
    scene.Root = &RenderScenes::MakeOverlayCanvas("UiKit");
    Transform& root = scene.Root->GetTransform();
    Image& backdrop = UiKit::Stretch(root, "Backdrop").GetGameObject().AddComponent<Image>();
    backdrop.SetColor(Color(0.45f, 0.72f, 0.86f, 1.0f));
    scene.Coins = &UiKit::Counter(root, UiKitSprites::Coin(), "1 250", Vec2(0.0f, 1.0f), Vec2(60, -60));
    // Mirrors the first counter: anchored to the right edge, it needs a negative x offset to stay
    // inside the screen.
    scene.Crystals = &UiKit::Counter(root, UiKitSprites::Coin(), "35", Vec2(1.0f, 1.0f), Vec2(-60, -60));
    // Created after the backdrop and counters but before the frame, so in sibling order it lies
    // between them.
    UiKit::Dimmer(root);
    scene.Frame = &UiKit::PopupFrame(root, Vec2(900, 900));
    Transform& frame = scene.Frame->GetTransform();
    scene.Title = &UiKit::Title(frame, title);
    scene.Body = &UiKit::Body(frame, body);
    scene.Primary = &UiKit::PrimaryButton(frame, "Играть", Vec2(0, 230));
    scene.Secondary = &UiKit::SecondaryButton(frame, "Later", Vec2(0, 60), Vec2(440, 130));
    scene.Close = &UiKit::CloseButton(frame);
    return scene;
}

}  // namespace landrix::testing
