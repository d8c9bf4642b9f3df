/*
 * Builds the consent panel's objects in code and registers them in the asset catalog as a prefab.
 * Registration hands over only a factory, and the prefab it makes receives BuildGdprPanel as the
 * function that fills a root object. The builder creates the widgets and stores references to them
 * in the panel's fields. The title, body and accept label start empty because
 * GdprPanel::Initialize sets them from translations.
 */
#include "core/Core/App/ConsentFlow/GdprPanelTemplate.h"

#include <memory>

#include "core/Core/App/ConsentFlow/GdprPanel.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Social/SocialConfig.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Animation/PanelAnimationPose.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/KnownGuids.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {

void BuildGdprPanel(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    // Anchors from corner to corner with no extra size stretch the root over its whole parent.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    GdprPanel& panel = AddInjectedComponent<GdprPanel>(root);
    auto& group = root.AddComponent<CanvasGroup>();
    UiKit::Dimmer(rect);
    Image& frame = UiKit::PopupFrame(rect, Vec2(900, 1000));
    Transform& frameTransform = frame.GetTransform();
    panel._title = Ref<Text>(UiKit::Title(frameTransform, ""));
    Text& description = UiKit::Body(frameTransform, "", Vec2(0, 60), Vec2(780, 560));
    // The links arrive in this text as markup, so rich text has to be on for them to show as
    // links.
    description.SetSupportRichText(true);
    panel._description = Ref<Text>(description);
    Button& accept = UiKit::PrimaryButton(frameTransform, "", Vec2(0, 80), Vec2(520, 150));
    panel._accept = Ref<Button>(accept);
    panel._play = Ref<Text>(UiKit::ButtonLabel(accept));
    // Only the style and the colour are changed here; _linksClicks keeps its default of true, so
    // the links can be tapped.
    panel._linksStyle = RichTextProps::Underline;
    panel._linksColor = UiKitPalette::Link;
    Button& close = UiKit::CloseButton(frameTransform);
    panel.SetCloseButtons({Ref<Button>(close)});
    panel.SetHandleBackButtonClick(Panel::BackButtonHandle::Hide);

    // The animator and the canvas group sit on the root, while the pose sits on the frame. The
    // pose and the panel must get the same animator, or the panel would drive one that the frame
    // does not follow.
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(PanelAnimatorControllers::Make("scale", 0.3f));
    auto& pose = frame.GetGameObject().AddComponent<PanelAnimationPose>();
    pose.Setup(PanelAnimationPose::Kind::Scale, Ref<Animator>(animator), Ref<CanvasGroup>(group));
    panel.SetAnimators({PanelAnimator(Ref<Animator>(animator))});
}

}  // namespace

void RegisterGdprPanelTemplate(AssetCatalog& catalog) {
    catalog.Register<Prefab>(KnownGuids::GDPR,
                             [] { return std::make_shared<Prefab>("GdprPanel", &BuildGdprPanel); });
}

}  // namespace landrix
