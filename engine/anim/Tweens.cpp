/*
 * Passes each call on to the current tween manager and wraps new cores in handles that share them
 * with it.
 */
#include "engine/anim/Tweens.h"

namespace landrix {

Tween Tweens::Add(std::shared_ptr<detail::TweenCore> core, float duration, Ease ease) {
    // Checked before the core is registered, so a NaN or infinite duration throws and leaves
    // nothing in the manager's list.
    core->duration = detail::CheckedSeconds(duration, "duration");
    core->ease = ease;
    TweenManager::Instance().Add(core);
    return Tween(std::move(core));
}

Sequence Tweens::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    TweenManager::Instance().Add(core);
    return Sequence(std::move(core));
}

int Tweens::Kill(const void* target, bool complete) {
    return TweenManager::Instance().Kill(target, complete);
}

int Tweens::KillAll(bool complete) {
    return TweenManager::Instance().KillAll(complete);
}

int Tweens::ActiveCount() {
    return TweenManager::Instance().ActiveCount();
}

void Tweens::SetRandomSeed(unsigned seed) {
    TweenManager::Instance().SetRandomSeed(seed);
}

}  // namespace landrix
