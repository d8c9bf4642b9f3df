/*
 * Draws the picture shared by the animated splash and the loading screen as children of the given
 * root, which should already have its full size because the sky stretches over it.
 */
#include "core/Core/UI/Templates/SplashArt.h"

#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix::SplashArt {

void Draw(Transform& root) {
    Image& sky = UiKit::Stretch(root, "Sky").GetGameObject().AddComponent<Image>();
    sky.SetColor(UiKitPalette::SplashSky);
    RectTransform& logo = UiKit::Rect(root, "Logo", Vec2(0.5f, 0.5f), Vec2(0, 260), Vec2(760, 220));
    Image& ribbon = logo.GetGameObject().AddComponent<Image>();
    ribbon.SetSprite(UiKitSprites::TitleRibbon());
    ribbon.SetType(ImageType::Sliced);
    ribbon.SetRaycastTarget(false);
    // The name is a child of the ribbon and stretches over it, so moving or resizing the logo
    // rectangle carries both.
    Text& name = UiKit::Stretch(logo, "Name").GetGameObject().AddComponent<Text>();
    name.SetFontSize(120.0f);
    name.SetColor(UiKitPalette::TextLight);
    name.SetAlignment(TextAnchor::MiddleCenter);
    name.SetRaycastTarget(false);
    // The bold tags are part of the string, so the text relies on rich text being read.
    name.SetText(std::string("<b>") + GameName + "</b>");
}

}  // namespace landrix::SplashArt
