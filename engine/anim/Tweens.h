#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/anim/PunchTweenCore.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/ShakeTweenCore.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/anim/ValueTweenCore.h"

namespace landrix {

// Makes tweens. Each one is handed to the tween manager of the running main loop and starts on
// its own; the returned handle sets it up and controls it. The animated value is reached only
// through the getter and setter, which must stay valid while the tween lives: link the tween to
// its owner (`SetLink`) or kill it before the owner goes. Values of type T move by `TweenTraits`.
class Tweens {
public:
    // From the value the getter reads when the tween starts to `end`.
    template <class T, class Getter, class Setter>
    static Tween To(Getter getter, Setter setter, T end, float duration) {
        CheckValueType<T>();
        return Add(std::make_shared<detail::ValueTweenCore<T>>(std::function<T()>(std::move(getter)),
                                                               std::function<void(T)>(std::move(setter)),
                                                               std::move(end), std::nullopt),
                   duration);
    }

    // From `from` to `end`; the value is set to `from` when the tween starts.
    template <class T, class Setter>
    static Tween FromTo(Setter setter, T from, T end, float duration) {
        CheckValueType<T>();
        return Add(std::make_shared<detail::ValueTweenCore<T>>(
                       nullptr, std::function<void(T)>(std::move(setter)), std::move(end), std::move(from)),
                   duration);
    }

    // A decaying swing out towards `punch` and back (`vibrato` half-swings), ending at the start.
    template <class T, class Getter, class Setter>
    static Tween Punch(Getter getter, Setter setter, T punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f) {
        CheckValueType<T>();
        return Add(std::make_shared<detail::PunchTweenCore<T>>(std::function<T()>(std::move(getter)),
                                                               std::function<void(T)>(std::move(setter)),
                                                               std::move(punch), vibrato, elasticity),
                   duration, Ease::Linear);
    }

    // Random jolts within `strength`, `vibrato` per second, ending at the start.
    template <class T, class Getter, class Setter>
    static Tween Shake(Getter getter, Setter setter, float duration, T strength, int vibrato = 10,
                       bool fadeOut = true) {
        CheckValueType<T>();
        auto& manager = TweenManager::Instance();
        return Add(std::make_shared<detail::ShakeTweenCore<T>>(
                       std::function<T()>(std::move(getter)), std::function<void(T)>(std::move(setter)),
                       std::move(strength), vibrato, fadeOut, manager.Random()),
                   duration, Ease::Linear);
    }

    static Sequence CreateSequence();

    // Kills every top-level tween with the target; returns how many.
    static int Kill(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    static int ActiveCount();
    // Seeds the random source of shakes.
    static void SetRandomSeed(unsigned seed);

private:
    template <class T>
    static constexpr void CheckValueType() {
        static_assert(!std::is_integral_v<T>, "Tween integers through a float getter and setter.");
    }
    static Tween Add(std::shared_ptr<detail::TweenCore> core, float duration, Ease ease = DefaultEase);
};

}  // namespace landrix
