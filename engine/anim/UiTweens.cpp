/*
 * Builds each tween from a getter and a setter that hold the component by reference, then binds it
 * to that same component. The getter is read when the tween starts, not when the function is
 * called, so a delayed tween sets off from where the element stands by then. Tweens of a single
 * channel or axis write back the rest of the value as they find it.
 */
#include "engine/anim/UiTweens.h"

#include "engine/anim/TransformTweens.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"

namespace landrix {

Tween UiTweens::Fade(CanvasGroup& g, float alpha, float duration) {
    return TransformTweens::Bind(
        Tweens::To([&g] { return g.Alpha(); }, [&g](float a) { g.SetAlpha(a); }, alpha, duration), g);
}

Tween UiTweens::Fade(Graphic& g, float alpha, float duration) {
    return TransformTweens::Bind(Tweens::To([&g] { return g.GetColor().a; },
                                            [&g](float a) {
                                                // Read afresh on each write, so a change made to
                                                // red, green or blue during the fade is kept.
                                                Color color = g.GetColor();
                                                color.a = a;
                                                g.SetColor(color);
                                            },
                                            alpha, duration),
                                 g);
}

// Writes alpha along with the other channels, so during a `Fade` of the same graphic the later
// write of the frame decides the alpha.
Tween UiTweens::ColorTo(Graphic& g, Color color, float duration) {
    return TransformTweens::Bind(
        Tweens::To([&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, color, duration), g);
}

Tween UiTweens::AnchorPos(RectTransform& r, Vec2 end, float duration) {
    return TransformTweens::Bind(Tweens::To([&r] { return r.AnchoredPosition(); },
                                            [&r](Vec2 p) { r.SetAnchoredPosition(p); }, end, duration),
                                 r);
}

// Takes y from the rect at each write, which lets it run beside `AnchorPosY`: with y at 12, an x
// of 50 is written as (50, 12), and as (50, 20) once y has moved to 20.
Tween UiTweens::AnchorPosX(RectTransform& r, float end, float duration) {
    return TransformTweens::Bind(
        Tweens::To([&r] { return r.AnchoredPosition().x; },
                   [&r](float x) { r.SetAnchoredPosition(Vec2(x, r.AnchoredPosition().y)); }, end, duration),
        r);
}

Tween UiTweens::AnchorPosY(RectTransform& r, float end, float duration) {
    return TransformTweens::Bind(
        Tweens::To([&r] { return r.AnchoredPosition().y; },
                   [&r](float y) { r.SetAnchoredPosition(Vec2(r.AnchoredPosition().x, y)); }, end, duration),
        r);
}

Tween UiTweens::PreferredSize(LayoutElement& e, Vec2 end, float duration) {
    return TransformTweens::Bind(
        Tweens::To([&e] { return e.PreferredSize(); }, [&e](Vec2 size) { e.SetPreferredSize(size); }, end, duration),
        e);
}

}  // namespace landrix
