#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Wallet/IWallet.h"

namespace landrix::testing {

// A wallet that keeps every addition it is asked for, in order.
class RecordingWallet final : public IWallet {
public:
    struct Addition {
        std::string Currency;
        double Value;
        SourceData Source;
        bool operator==(const Addition&) const = default;
    };

    void Add(std::string_view currency, double value, const SourceData& source) override {
        Additions.push_back({std::string(currency), value, source});
    }

    std::vector<Addition> Additions;
};

}  // namespace landrix::testing
