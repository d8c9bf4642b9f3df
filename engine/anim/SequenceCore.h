#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/TweenCore.h"

namespace landrix::detail {

// A timeline of nested tweens and callbacks. Each nested tween starts (reads its start values)
// when the playhead first reaches it; callbacks run each time the playhead passes their time.
// The contents are fixed once the sequence has started.
class SequenceCore final : public TweenCore {
public:
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void InsertCallback(double at, std::function<void()> callback);
    void Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration, tween); }
    void Join(const std::shared_ptr<TweenCore>& tween) { Insert(_lastInsert, tween); }
    void Prepend(const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback) { InsertCallback(duration, std::move(callback)); }

protected:
    void Render(double position, int loopIndex, bool callbacks) override;
    void RenderStart() override;
    void OnRelease() override;

private:
    struct Item {
        double start;
        std::shared_ptr<TweenCore> tween;
        std::function<void()> callback;
    };

    void CheckChangeable() const;
    static void Drive(TweenCore& tween, double local, bool callbacks);

    std::vector<Item> _items;
    double _lastInsert = 0.0;
    double _last = 0.0;
    bool _hasLast = false;
};

}  // namespace landrix::detail
