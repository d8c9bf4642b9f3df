#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace landrix {

class Transform;

// A tween recipe kept in settings content (stored by its type), played on a transform: the tween
// lives until it completes or the transform's object is destroyed.
class BaseTweenAnimation {
public:
    virtual ~BaseTweenAnimation() = default;

    // Seconds of the recipe's own motion (a sequence may be longer).
    float _duration = 0.0f;
    float Duration() const { return _duration; }

    // Builds the recipe's tween on the root, attaches the callbacks given (either may be empty).
    Tween Play(Transform& animRoot, std::function<void()> onStart, std::function<void()> onComplete) const;
    // The same; onPositionReached runs once the tween has played Duration() × normalizedPosition
    // seconds, or as soon as it stops earlier (completed or killed).
    Tween Play(Transform& animRoot, std::function<void()> onStart, std::function<void()> onComplete,
               std::function<void()> onPositionReached, float normalizedPosition) const;

protected:
    virtual Tween GetTween(Transform& animRoot) const = 0;
};

}  // namespace landrix
