#include "core/Core/Network/NoInternetPopupTemplate.h"

#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/Network/NoInternetPopup.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Animation/PanelAnimationPose.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {

namespace {
constexpr float ShowSeconds = 0.3f;
}  // namespace

void BuildNoInternetPopup(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(1, 1));
    rect.SetSizeDelta(Vec2(0, 0));
    rect.SetAnchoredPosition(Vec2(0, 0));
    NoInternetPopup& popup = AddInjectedComponent<NoInternetPopup>(root);
    auto& group = root.AddComponent<CanvasGroup>();
    UiKit::Dimmer(rect);
    Image& frame = UiKit::PopupFrame(rect, Vec2(860, 640));
    // The texts are the popup's own, translated at each show.
    Text& description = UiKit::Body(frame.GetTransform(), "", Vec2(0, 70), Vec2(740, 300));
    Button& retry = UiKit::PrimaryButton(frame.GetTransform(), "", Vec2(0, 70));
    popup._descriptionText = Ref<Text>(description);
    popup._retryButton = Ref<Button>(retry);
    popup._retryButtonText = Ref<Text>(*UiKit::ButtonLabel(retry));

    // The frame scales in while the whole popup, backdrop included, fades in.
    auto& animator = root.AddComponent<Animator>();
    animator.SetController(PanelAnimatorControllers::Make("no_internet", ShowSeconds));
    auto& pose = frame.GetGameObject().AddComponent<PanelAnimationPose>();
    pose.Setup(PanelAnimationPose::Kind::Scale, Ref<Animator>(animator), Ref<CanvasGroup>(group));
    popup.SetAnimators({PanelAnimator(Ref<Animator>(animator))});
}

}  // namespace landrix
