#pragma once

#include "engine/anim/Tweens.h"
#include "engine/math/Color.h"
#include "engine/math/Vec2.h"

namespace landrix {

class CanvasGroup;
class Graphic;
class LayoutElement;
class RectTransform;

// Tweens of UI elements. Like TransformTweens, each targets the component it animates and dies
// with the component's object.
class UiTweens {
public:
    static Tween Fade(CanvasGroup& group, float alpha, float duration);
    static Tween Fade(Graphic& graphic, float alpha, float duration);
    static Tween ColorTo(Graphic& graphic, Color color, float duration);
    static Tween AnchorPos(RectTransform& rect, Vec2 end, float duration);
    static Tween AnchorPosX(RectTransform& rect, float end, float duration);
    static Tween AnchorPosY(RectTransform& rect, float end, float duration);
    static Tween PreferredSize(LayoutElement& element, Vec2 end, float duration);
};

}  // namespace landrix
