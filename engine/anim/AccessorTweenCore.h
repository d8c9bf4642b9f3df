#pragma once

#include <functional>
#include <utility>

#include "engine/anim/TweenCore.h"

namespace landrix::detail {

// The part shared by tweens of one value reached through a getter and a setter: the accessors,
// the start value, and dropping the accessors once the tween is dead.
template <class T>
class AccessorTweenCore : public TweenCore {
protected:
    AccessorTweenCore(std::function<T()> getter, std::function<void(T)> setter)
        : _getter(std::move(getter)), _setter(std::move(setter)) {}

    void RenderStart() override { _setter(_start); }
    void OnRelease() override {
        _getter = nullptr;
        _setter = nullptr;
    }

    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _start{};
};

}  // namespace landrix::detail
