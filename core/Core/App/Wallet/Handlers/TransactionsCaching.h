#pragma once

#include <utility>

#include "core/Core/App/Wallet/Handlers/WalletErrors.h"

namespace landrix {

// A handler's caching switch: off at construction and after Finish, which applies the cache first.
// Only the caches are kept in the profile, never the switch.
class TransactionsCaching {
public:
    bool IsOn() const { return _isOn; }

    void Begin() {
        if (_isOn) throw WalletErrors::CachingAlreadyStarted();
        _isOn = true;
    }

    template <class ApplyCache>
    void Finish(ApplyCache&& applyCache) {
        if (!_isOn) throw WalletErrors::CachingNotStarted();
        std::forward<ApplyCache>(applyCache)();
        _isOn = false;
    }

private:
    bool _isOn = false;
};

}  // namespace landrix
