#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Wallet/IWallet.h"

namespace landrix::testing {

// A wallet that keeps every addition and removal it is asked for, in order, over balances set by
// the test (a removal above the balance is refused and changes nothing).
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

    bool Remove(std::string_view currency, double value, const SourceData& source) override {
        auto& balance = Balances[std::string(currency)];
        if (balance < value) return false;
        balance -= static_cast<std::int32_t>(value);
        Removals.push_back({std::string(currency), value, source});
        return true;
    }
    std::int32_t GetBalance(std::string_view currency) override { return Balances[std::string(currency)]; }

    std::vector<Addition> Additions;
    std::vector<Addition> Removals;
    std::map<std::string, std::int32_t> Balances;
};

}  // namespace landrix::testing
