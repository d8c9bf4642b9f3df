#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/anim/AccessorTweenCore.h"
#include "engine/anim/TweenTraits.h"

namespace landrix::detail {

// A tween of one value from its start (read when the tween starts, or given) to an end value.
// A relative tween's end is its start plus the given end.
template <class T>
class ValueTweenCore final : public AccessorTweenCore<T> {
public:
    ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T end, std::optional<T> from)
        : AccessorTweenCore<T>(std::move(getter), std::move(setter)),
          _end(std::move(end)),
          _from(std::move(from)) {}

protected:
    void OnStartup() override {
        this->_start = _from ? *_from : this->_getter();
        _change = this->relative ? _end : TweenTraits<T>::Difference(this->_start, _end);
    }
    void Render(double position, int loopIndex, bool) override {
        T base = this->_start;
        if (this->loopType == LoopType::Incremental && loopIndex > 0) {
            base = TweenTraits<T>::Offset(base, _change, static_cast<float>(loopIndex));
        }
        this->_setter(TweenTraits<T>::Offset(base, _change, this->EasedFraction(position)));
    }

private:
    T _end;
    std::optional<T> _from;
    T _change{};
};

}  // namespace landrix::detail
