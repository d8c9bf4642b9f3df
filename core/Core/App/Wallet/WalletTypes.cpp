/*
 * Registers the two wallet enumerations with the engine's type descriptions, each with its value
 * names and a marker attribute.
 */
#include "core/Core/App/Wallet/WalletTypes.h"

#include <mutex>

#include "core/Core/App/Wallet/Attributes/ConsumableCurrenciesAttribute.h"
#include "core/Core/App/Wallet/Attributes/NonConsumableAttribute.h"
#include "core/Core/App/Wallet/Data/CoreCurrencyType.h"
#include "core/Core/App/Wallet/Data/NonConsumableType.h"
#include "engine/meta/Attributes.h"
#include "engine/meta/Describe.h"

namespace landrix {

void DescribeWalletTypes() {
    static std::once_flag once;
    // Repeated or concurrent calls describe the types once; a concurrent caller waits until the
    // first has finished.
    std::call_once(once, [] {
        Describe<CoreCurrencyType>("CoreCurrencyType")
            .Value(CoreCurrencyType::Soft, "Soft")
            .Value(CoreCurrencyType::Hard, "Hard")
            .Attributes(ConsumableCurrenciesAttribute());
        // The member name "noads" is a string of its own, so renaming the enumerator leaves it
        // unchanged.
        Describe<NonConsumableType>("NonConsumableType")
            .Value(NonConsumableType::NoAds, "NoAds", EnumMemberAttribute("noads"))
            .Attributes(NonConsumableAttribute());
    });
}

}  // namespace landrix
