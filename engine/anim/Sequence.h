#pragma once

#include <functional>
#include <memory>

#include "engine/anim/SequenceCore.h"
#include "engine/anim/Tween.h"

namespace landrix {

// A handle to a timeline of tweens and callbacks, made by `Tweens::CreateSequence`. A tween added
// to it leaves the manager and plays only as part of the sequence; its own delay shifts it on the
// timeline. Fill it before it starts (its first frame, or after its delay).
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<detail::SequenceCore> core) : Tween(core), _sequence(std::move(core)) {}

    // At the end of the timeline.
    Sequence& Append(const Tween& tween);
    // At the time of the last item added (appended, inserted, joined, prepended or an interval).
    Sequence& Join(const Tween& tween);
    // At `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, const Tween& tween);
    // At the start, moving everything else later by the tween's length.
    Sequence& Prepend(const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float seconds, std::function<void()> callback);

private:
    detail::SequenceCore& CheckedSequence() const;

    std::shared_ptr<detail::SequenceCore> _sequence;
};

}  // namespace landrix
