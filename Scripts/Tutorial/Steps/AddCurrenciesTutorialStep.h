/*
 * Pays a configured list of currency amounts into the wallet in one pass, in list order, without
 * waiting for anything.
 */
#pragma once

#include <string>
#include <vector>

#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"
#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "core/Core/App/Wallet/IWallet.h"

namespace landrix {

struct AddCurrenciesData {
    ConsumableCurrencyType _currency = ConsumableCurrencyType::Money;
    std::int32_t _amountToAdd = 0;
    ConsumableCurrencyType Currency() const { return _currency; }
    std::int32_t AmountToAdd() const { return _amountToAdd; }
};

// Grants currencies when it runs, with the step's analytics id as the source id.
class AddCurrenciesTutorialStep final : public BaseTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    std::vector<AddCurrenciesData> _addCurrencies;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator, IWallet& wallet) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        // The wallet is kept as a plain pointer and not owned, so it has to outlive the step's
        // run.
        _wallet = &wallet;
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken) override {
        const SourceData source("Tutorial", _analyticEventId, "");
        for (const auto& entry : _addCurrencies) {
            // Entries are not merged: two Money entries of 50 and 25 make two separate calls. A
            // 32-bit amount fits a double exactly.
            _wallet->Add(ToString(entry.Currency()), static_cast<double>(entry.AmountToAdd()), source);
        }
        // Nothing is awaited here, so this statement is what makes the function a coroutine.
        co_return;
    }

private:
    IWallet* _wallet = nullptr;
};

}  // namespace landrix
