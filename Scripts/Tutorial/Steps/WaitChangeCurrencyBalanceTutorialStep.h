/*
 * Checks a wallet balance on the update loop and ends the step once the balance meets the
 * configured comparison. Construct supplies the wallet, which has to stay alive as long as the
 * wait does.
 */
#pragma once

#include <string>

#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"
#include "Scripts/Tutorial/Core/BaseTutorialStep.h"
#include "Scripts/Tutorial/UI/MathComparison.h"
#include "core/Core/App/Wallet/IWallet.h"
#include "engine/async/Waits.h"

namespace landrix {

// Holds the tutorial until the balance of a currency meets a comparison; at once when it does.
class WaitChangeCurrencyBalanceTutorialStep final : public BaseTutorialStep {
public:
    // --- content --------------------------------------------------------------------------------
    ConsumableCurrencyType _currencyType = ConsumableCurrencyType::Money;
    // Left at its defaults this asks for a balance above 0, so 0 keeps waiting and 1 passes.
    MathComparisonData _comparisonData;

    void Construct(PlayedTimeProvider* playedTimeProvider, ProfilesMediator* profilesMediator, IWallet& wallet) {
        BaseTutorialStep::Construct(playedTimeProvider, profilesMediator);
        _wallet = &wallet;
    }

protected:
    Task<> DoAndWaitProtectedAsync(CancellationToken cancellationToken) override {
        const std::string currency(ToString(_currencyType));
        IWallet* wallet = _wallet;
        const MathComparisonData comparison = _comparisonData;
        // The condition holds its own copies of the currency and comparison, so editing the step's
        // settings during the wait changes nothing.
        const auto met = [wallet, currency, comparison] {
            // The comparison works in float, which holds whole numbers exactly up to 16,777,216.
            return comparison.CheckValue(static_cast<float>(wallet->GetBalance(currency)));
        };
        auto reached = WaitUntil(met, PlayerLoopTiming::Update, cancellationToken);
        co_await reached;
    }

private:
    IWallet* _wallet = nullptr;
};

}  // namespace landrix
