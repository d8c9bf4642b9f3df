#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"

namespace landrix {

// The advertising mediator as the rest of the system sees it: here, its bottom banner.
class IAdsMediator {
public:
    virtual ~IAdsMediator() = default;

    // Whether the game wants the banner shown.
    virtual ReactiveProperty<bool>& IsBannerRequired() = 0;
    // The banner's height in screen pixels.
    virtual int BannerHeight() const = 0;
    // Keeps the banner hidden until every handle handed out has been disposed.
    virtual Subscription TemporaryDisableBanner() = 0;
};

}  // namespace landrix
