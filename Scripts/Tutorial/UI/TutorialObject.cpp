/*
 * Connects scene objects to the tutorial: they enter a register when constructed, leave it when
 * destroyed, and report where they are and when they are clicked. The button variant takes its
 * area and clicks from its button. The plain highlightable variant has an area but no click, so
 * its wait ends only by cancellation.
 */
#include "Scripts/Tutorial/UI/TutorialObject.h"

#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"

namespace landrix {
namespace {

// The rectangle's centre in the world, and its size in its own units.
ClickArea AreaOf(const RectTransform& rect) {
    // The local centre depends on the pivot: a 100 by 40 rectangle with its pivot at the lower
    // left has it at (50, 20), which is then carried into the world.
    const Rect local = rect.GetRect();
    const Vec2 center = local.center();
    return ClickArea(rect.TransformPoint(Vec3(center.x, center.y, 0.0f)), local.size());
}

}  // namespace

Vec3 PointerScreenPosition(const Transform& pointer, Vec3 offset, const WorldToUIConverter* converter) {
    // The offset grows with the canvas: 10 units at a scale factor of 2 become 20. Without a
    // converter it is used as it is.
    const float scale = converter ? converter->UiCanvasScaleFactor() : 1.0f;
    return pointer.Position() + offset * scale;
}

void TutorialObject::Construct(TutorialObjectsRegister* tutorialObjectsRegister) {
    _tutorialUIObjectsRegister = tutorialObjectsRegister;
    if (!tutorialObjectsRegister) return;
    // Kept so that OnDestroy can tell whether the register still exists, as the raw pointer alone
    // cannot show that.
    _registerLifetime = tutorialObjectsRegister->Lifetime();
    tutorialObjectsRegister->Register(*this);
}

void TutorialObject::OnDestroy() {
    // The register may be destroyed before this object, and then there is nothing left to
    // unregister from.
    if (_tutorialUIObjectsRegister && !_registerLifetime.expired()) _tutorialUIObjectsRegister->UnRegister(*this);
    _tutorialUIObjectsRegister = nullptr;
}

void TutorialButtonObject::ChangeInteractableState(bool isInteractable) {
    if (_button) _button->SetInteractable(isInteractable);
}

ClickArea TutorialHighlightableButtonObject::GetScreenClickArea() const {
    const auto* rect = _button ? dynamic_cast<const RectTransform*>(&_button->GetTransform()) : nullptr;
    // Without a button on a rectangle the area shrinks to zero size at this object's own position.
    if (!rect) return ClickArea(GetTransform().Position(), Vec2(0, 0));
    return AreaOf(*rect);
}

Task<> TutorialHighlightableButtonObject::WaitForClick(CancellationToken cancellationToken) {
    // With no button no click could ever come, so the wait ends at once and does not hold the
    // tutorial.
    if (!_button) co_return;
    const CompletionSource<> clicked;
    const Subscription onClick = _button->OnClick().Subscribe([clicked] { clicked.TrySetResult(); });
    // Click and cancellation settle the same source, and the first to arrive decides how the wait
    // ends.
    const Subscription onCancel = cancellationToken.Register([clicked] { clicked.TrySetCanceled(); });
    auto click = clicked.GetTask();
    co_await click;
}

ClickArea TutorialHighlightableObject::GetScreenClickArea() const {
    if (!_rootTransform) return ClickArea(GetTransform().Position(), Vec2(0, 0));
    return AreaOf(*_rootTransform);
}

Task<> TutorialHighlightableObject::WaitForClick(CancellationToken cancellationToken) {
    // This source is never given a result, so the caller's token is the one way out of the wait.
    const CompletionSource<> cancelled;
    const Subscription onCancel = cancellationToken.Register([cancelled] { cancelled.TrySetCanceled(); });
    auto wait = cancelled.GetTask();
    co_await wait;
}

}  // namespace landrix
