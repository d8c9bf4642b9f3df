#pragma once

#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/anim/TweenCore.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// Advances the running tweens once per frame, at the end of the Update timing of the main frame
// loop, each on its own clock (scaled or unscaled frame time). One instance serves the running
// main loop; when that loop is gone, the next use drops the tweens left from it and serves the
// new one.
class TweenManager {
public:
    static TweenManager& Instance();

    // Takes a new top-level tween; it is first advanced in the frame after the current one.
    void Add(std::shared_ptr<detail::TweenCore> tween);
    // Kills every running top-level tween with the target (completing it first when asked).
    int Kill(const void* target, bool complete);
    int KillAll(bool complete);
    // Top-level tweens alive, sequences counted once with what they hold.
    int ActiveCount() const;

    // The random source of shakes; seeded with a fixed value unless seeded again.
    std::mt19937& Random() { return _random; }
    void SetRandomSeed(unsigned seed) { _random.seed(seed); }

private:
    TweenManager() = default;

    void EnsureBound();
    void Tick();
    int KillWhere(const std::function<bool(const detail::TweenCore&)>& match, bool complete);

    std::vector<std::shared_ptr<detail::TweenCore>> _tweens;
    std::weak_ptr<void> _loopAlive;
    Subscription _tick;
    std::mt19937 _random{5489u};
};

}  // namespace landrix
