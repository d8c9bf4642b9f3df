#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Core/App/Wallet/Data/TransactionRecord.h"
#include "core/Core/App/Wallet/Handlers/TransactionsCaching.h"
#include "core/Utilities/Extensions/EnumExtensions.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class CommonConfig;
class CommonProfile;

// The integer balances of the common profile, for the items the configuration lists as
// currencies. Every effective change is reported as one record. Changing operations ignore a key
// that is not such a currency; reads of one throw.
class CurrencyWalletHandler {
public:
    using Balance = std::shared_ptr<const IReadOnlyReactiveProperty<std::int32_t>>;

    static constexpr std::string_view DefaultValueSource = "Set default value";

    CurrencyWalletHandler(CommonProfile& profile, const CommonConfig& config);
    CurrencyWalletHandler(const CurrencyWalletHandler&) = delete;
    CurrencyWalletHandler& operator=(const CurrencyWalletHandler&) = delete;

    // The balance object, created with the configured default on first use (a non-zero default is
    // reported as a change). Conversion puts a new object in its place.
    Balance Get(std::string_view key);
    template <class E>
    requires std::is_enum_v<E> Balance Get(E value) { return Get(EnumExtensions::ToMemberName(value)); }
    // The amount pending while caching is on.
    std::int32_t GetCached(std::string_view key) const;
    template <class E>
    requires std::is_enum_v<E> std::int32_t GetCached(E value)
    const { return GetCached(EnumExtensions::ToMemberName(value)); }

    void Add(std::string_view key, std::int32_t amount, std::string_view sourceType,
             std::string_view sourceId);
    // No balance check: a balance may go below zero.
    void Remove(std::string_view key, std::int32_t amount, std::string_view sourceType,
                std::string_view sourceId);
    // Changes the balance by the difference to `amount`.
    void Set(std::string_view key, std::int32_t amount, std::string_view sourceType,
             std::string_view sourceId);
    void Change(std::string_view key, std::int32_t amount, std::string_view sourceType,
                std::string_view sourceId);
    // Replaces the balance object with a new one holding `amount`, reported as a change of
    // `amount`. The old object keeps its value and tells its subscribers it has ended.
    void Conversion(std::string_view key, std::int32_t amount, std::string_view sourceType,
                    std::string_view sourceId);

    // While caching is on, changes wait in the profile's cache (records are sent as usual).
    void BeingTransactionsCaching();
    void FinishTransactionsCaching();
    // Moves pending amounts into the balances and asks for a save of the profile; no records.
    void ApplyCache();
    bool IsCaching() const { return _caching.IsOn(); }

    const Event<const TransactionRecord&>& OnChanged() const { return _onChanged; }

private:
    std::shared_ptr<const CurrencySettings> FindSettings(std::string_view key) const;
    std::shared_ptr<ReactiveProperty<std::int32_t>> GetInternal(const std::string& key);
    void Report(const std::shared_ptr<const CurrencySettings>& settings, const std::string& key,
                std::int32_t change, std::int32_t final, std::string_view sourceType,
                std::string_view sourceId);

    CommonProfile& _profile;
    const CommonConfig& _config;
    TransactionsCaching _caching;
    Event<const TransactionRecord&> _onChanged;
};

}  // namespace landrix
