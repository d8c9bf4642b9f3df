/*
 * Forwards the chained building calls to the shared SequenceCore, which owns the timeline and its
 * rules. Times given by the caller pass through CheckedSeconds first, and an empty sequence handle
 * throws.
 */
#include "engine/anim/Sequence.h"

namespace landrix {

// The constructor fills both pointers from one core, so the base class's check for an empty handle
// covers _sequence too.
detail::SequenceCore& Sequence::CheckedSequence() const {
    Checked();
    return *_sequence;
}

Sequence& Sequence::Append(const Tween& tween) {
    // An empty tween handle passes a null core, which SequenceCore::Insert refuses with a
    // logic_error.
    CheckedSequence().Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    CheckedSequence().Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    CheckedSequence().Insert(detail::CheckedSeconds(seconds, "insert position"), tween.Core());
    return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
    CheckedSequence().Prepend(tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckedSequence().AppendInterval(detail::CheckedSeconds(seconds, "interval"));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    CheckedSequence().AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> callback) {
    CheckedSequence().InsertCallback(detail::CheckedSeconds(seconds, "callback position"), std::move(callback));
    return *this;
}

}  // namespace landrix
