/*
 * Builds a timeline and plays it by turning the sequence's position into a local time for each
 * nested tween. Insert, InsertCallback and Prepend keep the items, the total duration and the last
 * insert time in step; Render then walks the items forwards or backwards from the previous
 * position. Killing the sequence kills its tweens.
 */
#include "engine/anim/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

namespace landrix::detail {
namespace {
double Span(const TweenCore& tween) {
    return tween.delay + tween.FullDuration();
}
}  // namespace

void SequenceCore::CheckChangeable() const {
    if (started) throw std::logic_error("A sequence can't be changed once it has started.");
}

void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    CheckChangeable();
    if (!tween || !tween->active || tween->started || tween->nested || tween.get() == this) {
        throw std::logic_error("Only a new tween that is in no sequence yet can be added to a sequence.");
    }
    // An endless tween has no finite length to add to the duration.
    if (tween->loops < 0)
        throw std::logic_error("A tween that loops for ever can't be nested in a sequence.");
    tween->nested = true;
    _items.push_back(Item{at, tween, {}});
    _lastInsert = at;
    // Only ever grows: with a duration of 2, a span of 0.5 inserted at 1 keeps 2, while a span of
    // 3 makes it 4.
    duration = std::max(duration, at + Span(*tween));
}

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    CheckChangeable();
    _items.push_back(Item{at, nullptr, std::move(callback)});
    _lastInsert = at;
    duration = std::max(duration, at);
}

// Insert puts the tween at the back, so it is rotated to the front and the others are shifted. The
// duration is taken from its old value, since Insert may already have raised it: 2 before and a
// span of 3 give 5.
void SequenceCore::Prepend(const std::shared_ptr<TweenCore>& tween) {
    const double before = duration;
    Insert(0.0, tween);
    const double shift = Span(*tween);
    std::rotate(_items.begin(), _items.end() - 1, _items.end());
    for (std::size_t i = 1; i < _items.size(); ++i) _items[i].start += shift;
    duration = before + shift;
    _lastInsert = 0.0;
}

void SequenceCore::AppendInterval(double seconds) {
    CheckChangeable();
    // A Join after an interval starts with the gap, not after it.
    _lastInsert = duration;
    duration += seconds;
}

void SequenceCore::Drive(TweenCore& tween, double local, bool callbacks) {
    // A nested tween killed on its own (its object died) has let go of what it animated.
    if (!tween.active) return;
    if (local < tween.delay) {
        // The playhead has moved back into the delay, so a tween that had begun returns to its
        // start values.
        if (tween.started && tween.elapsed > 0.0) tween.Goto(0.0, callbacks);
        return;
    }
    const double time = local - tween.delay;
    tween.Startup(callbacks);
    // A finished tween is not rendered again, so it doesn't overwrite a later tween of the same
    // value.
    if (tween.complete && time >= tween.FullDuration()) return;
    tween.Goto(time, callbacks);
}

void SequenceCore::Render(double to, int, bool callbacks) {
    const bool forward = !_hasLast || to >= _last;
    const double from = _last;
    const bool fresh = !_hasLast;
    _last = to;
    _hasLast = true;
    if (forward) {
        for (std::size_t i = 0; i < _items.size() && active; ++i) {
            Item& item = _items[i];
            if (item.callback) {
                // The range excludes the previous position: a callback at 1 runs on the step from
                // 0.8 to 1, not on the next to 1.2. A fresh pass has no previous position, which
                // lets a callback at 0 run.
                if (callbacks && (fresh || item.start > from) && item.start <= to) Call(item.callback);
            } else if (to >= item.start) {
                Drive(*item.tween, to - item.start, callbacks);
            }
        }
    } else {
        // Going back, items run last to first, so of several tweens on one value the one added
        // first writes last. Both loops recheck active, as a callback may kill the sequence.
        for (std::size_t i = _items.size(); i-- > 0 && active;) {
            Item& item = _items[i];
            if (item.callback) {
                if (callbacks && item.start >= to && item.start < from) Call(item.callback);
            } else if (item.tween->started) {
                Drive(*item.tween, std::max(0.0, to - item.start), callbacks);
            }
        }
    }
}

void SequenceCore::RenderStart() {
    for (std::size_t i = _items.size(); i-- > 0;) {
        const auto& tween = _items[i].tween;
        if (tween && tween->active && tween->started) tween->ResetToStart();
    }
    // Makes the next Render a fresh pass, so callbacks at 0 run again.
    _hasLast = false;
}

void SequenceCore::OnRelease() {
    // Emptied before the kills, so an onKill callback that reaches this sequence finds no items.
    auto items = std::move(_items);
    _items.clear();
    for (auto& item : items) {
        if (item.tween) item.tween->Kill();
    }
}

}  // namespace landrix::detail
