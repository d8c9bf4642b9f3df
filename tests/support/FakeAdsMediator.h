#pragma once

#include "core/Core/Monetization/Advertisement/IAdsMediator.h"

namespace landrix::testing {

// A banner whose requirement and height tests set; counts the holds not yet disposed.
class FakeAdsMediator final : public IAdsMediator {
public:
    ReactiveProperty<bool>& IsBannerRequired() override { return Required; }
    int BannerHeight() const override { return Height; }
    Subscription TemporaryDisableBanner() override {
        ++Holds;
        return Subscription([this] { --Holds; });
    }

    ReactiveProperty<bool> Required{false};
    int Height = 0;
    int Holds = 0;
};

}  // namespace landrix::testing
