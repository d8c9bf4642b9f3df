#pragma once

#include <string>

#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Animation/PanelAnimationPose.h"
#include "core/Core/UI/Animation/PanelAnimatorControllers.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace landrix {

// The skeleton of a kit popup on a template's root: the popup's injected component on a rectangle
// that fills its UI root, a dimmed backdrop and the kit frame of `frameSize`, which scales in while
// the whole popup, backdrop included, fades in. Answers the popup; the frame is handed out.
template <class TPopup>
TPopup& BuildKitPopup(GameObject& root, const char* animation, Vec2 frameSize, Image*& frame,
                      float showSeconds = 0.3f) {
    RectTransform& rect = UiKit::FullScreenRoot(root);
    TPopup& popup = AddInjectedComponent<TPopup>(root);
    auto& group = root.AddComponent<CanvasGroup>();
    UiKit::Dimmer(rect);
    frame = &UiKit::PopupFrame(rect, frameSize);

    auto& animator = root.AddComponent<Animator>();
    animator.SetController(PanelAnimatorControllers::Make(animation, showSeconds));
    auto& pose = frame->GetGameObject().AddComponent<PanelAnimationPose>();
    pose.Setup(PanelAnimationPose::Kind::Scale, Ref<Animator>(animator), Ref<CanvasGroup>(group));
    popup.SetAnimators({PanelAnimator(Ref<Animator>(animator))});
    return popup;
}

}  // namespace landrix
