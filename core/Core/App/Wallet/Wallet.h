#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/App/Wallet/Data/ChangesData.h"
#include "core/Core/App/Wallet/Handlers/CurrencyWalletHandler.h"
#include "core/Core/App/Wallet/Handlers/NonConsumableWalletHandler.h"
#include "core/Core/App/Wallet/Handlers/TimerWalletHandler.h"
#include "core/Core/App/Wallet/IWallet.h"
#include "core/Core/App/Wallet/SourceData.h"
#include "core/Core/Diagnostic/IDebugEntry.h"
#include "engine/di/ITickable.h"
#include "engine/reactive/Event.h"

namespace landrix {

class CommonConfig;
class CommonProfile;
class IGui;

// The one service through which the game earns, spends and reads its currencies, timed
// currencies and on/off items. Items are named by key: a configured name, or an enum member's
// stored name. Every operation is one batch of records, raised once through OnChanged when it is
// not empty; each such batch is reported to analytics and makes the next tick save the common
// profile. Main thread only.
class Wallet final : public Service, public IWallet, public ITickable, public IDebugEntry {
public:
    LANDRIX_BASE(Service, IWallet, ITickable, IDebugEntry);

    using UtcClock = TimerWalletHandler::UtcClock;
    using Amounts = std::vector<std::pair<std::string, double>>;
    using Flags = std::vector<std::pair<std::string, bool>>;
    template <class E>
    using EnumAmounts = std::vector<std::pair<E, double>>;
    template <class E>
    using EnumFlags = std::vector<std::pair<E, bool>>;
    using SettingsAmounts = std::vector<std::pair<std::shared_ptr<const CurrencySettings>, double>>;
    using ChangedEvent = Event<const std::vector<TransactionRecord>&, const SourceData&>;

    static constexpr std::string_view CheatsSource = "cheats";
    static constexpr std::string_view ConversionSourceType = "conversion";
    static constexpr std::string_view ConversionSourceId = "conversion action";

    // The clock timed currencies run on: the device's UTC time unless a test drives it.
    explicit Wallet(UtcClock utcNow = &DateTime::UtcNow);

    // Without an analytics hub nothing is reported; everything else works.
    void Construct(CommonConfig& config, CommonProfile& profile, IAnalyticsService* analytics);

    std::string LogTag() const override { return "Wallet"; }
    void DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const override;

    // The integer balance, created on first use with the configured default; throws for a key
    // that is not an integer currency.
    CurrencyWalletHandler::Balance GetConsumable(std::string_view key) { return Currencies().Get(key); }
    template <class E>
    requires std::is_enum_v<E> CurrencyWalletHandler::Balance GetConsumable(E currency) {
        return GetConsumable(EnumExtensions::ToMemberName(currency));
    }
    // An on/off item: any key (created off), or a configured item by enum (throws otherwise).
    NonConsumableWalletHandler::State GetNonConsumable(std::string_view key) {
        return NonConsumables().Get(key);
    }
    template <class E>
    requires std::is_enum_v<E> NonConsumableWalletHandler::State GetNonConsumable(E item) {
        return NonConsumables().Get(item);
    }

    // Each item goes to the timed currencies as seconds, then to the integer balances truncated
    // toward zero; an item of neither kind changes nothing.
    void Add(std::string_view key, double amount, const SourceData& source) override;
    bool Remove(std::string_view key, double amount, const SourceData& source) override {
        return RemoveChecked(std::string(key), amount, source);
    }
    std::int32_t GetBalance(std::string_view key) override { return GetConsumable(key)->Value(); }
    void Add(const CurrencySettings& settings, double amount, const SourceData& source) {
        Add(std::string_view(settings.Name), amount, source);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Add(E currency, double amount, const SourceData& source) {
        Add(std::string_view(EnumExtensions::ToMemberName(currency)), amount, source);
    }
    void Add(const Amounts& amounts, const SourceData& source);
    void Add(const SettingsAmounts& amounts, const SourceData& source) { Add(Keyed(amounts), source); }
    template <class E>
    requires std::is_enum_v<E>
    void Add(const EnumAmounts<E>& amounts, const SourceData& source) { Add(Keyed(amounts), source); }

    // Makes each balance (or time left) equal the amount.
    void Set(const Amounts& amounts, const SourceData& source);
    void Set(const CurrencySettings& settings, double amount, const SourceData& source) {
        Set(Amounts{{settings.Name, amount}}, source);
    }
    template <class E>
    requires std::is_enum_v<E>
    void Set(E currency, double amount, const SourceData& source) {
        Set(Amounts{{EnumExtensions::ToMemberName(currency), amount}}, source);
    }
    void Set(const SettingsAmounts& amounts, const SourceData& source) { Set(Keyed(amounts), source); }
    template <class E>
    requires std::is_enum_v<E>
    void Set(const EnumAmounts<E>& amounts, const SourceData& source) { Set(Keyed(amounts), source); }

    // Spends only what the balance holds: false, and nothing changes, when it holds less. Throws
    // for a key that is not an integer currency.
    bool Remove(const CurrencySettings& settings, double amount, const SourceData& source) {
        return RemoveChecked(settings.Name, amount, source);
    }
    template <class E>
    requires std::is_enum_v<E>
    bool Remove(E currency, double amount, const SourceData& source) {
        return RemoveChecked(EnumExtensions::ToMemberName(currency), amount, source);
    }
    // Spends without a check: a balance may go below zero, a timer is shortened.
    void Remove(const Amounts& amounts, const SourceData& source);
    void Remove(const SettingsAmounts& amounts, const SourceData& source) { Remove(Keyed(amounts), source); }
    template <class E>
    requires std::is_enum_v<E>
    void Remove(const EnumAmounts<E>& amounts, const SourceData& source) { Remove(Keyed(amounts), source); }

    // On/off items: all three forms set the item to the flag given.
    template <class E, std::same_as<bool> B>
    requires std::is_enum_v<E>
    void Set(E item, B flag, const SourceData& source) {
        Change(source, Flags{{EnumExtensions::ToMemberName(item), flag}});
    }
    template <class E, std::same_as<bool> B>
    requires std::is_enum_v<E>
    void Add(E item, B flag, const SourceData& source) {
        Change(source, Flags{{EnumExtensions::ToMemberName(item), flag}});
    }
    template <class E, std::same_as<bool> B>
    requires std::is_enum_v<E>
    void Remove(E item, B flag, const SourceData& source) {
        Change(source, Flags{{EnumExtensions::ToMemberName(item), flag}});
    }
    template <class E>
    requires std::is_enum_v<E>
    void Set(const EnumFlags<E>& items, const SourceData& source) { Change(source, Keyed(items)); }
    template <class E>
    requires std::is_enum_v<E>
    void Add(const EnumFlags<E>& items, const SourceData& source) { Change(source, Keyed(items)); }
    template <class E>
    requires std::is_enum_v<E>
    void Remove(const EnumFlags<E>& items, const SourceData& source) { Change(source, Keyed(items)); }

    // For the framework: signed amounts (seconds for timed currencies) without a balance check.
    void Change(const SourceData& source, const Amounts& amounts);
    void Change(const SourceData& source, const Flags& items);

    // Replaces the balance (or the time left) outright with a new value object; holders of the
    // old object keep it, and its stream ends.
    template <class E>
    requires std::is_enum_v<E>
    void Conversion(E currency, double amount) { Conversion(EnumExtensions::ToMemberName(currency), amount); }
    void Conversion(const std::string& key, double amount);

    void BeginTransactionsCaching();
    void FinishTransactionsCaching();

    // For the framework's own components, which drive a handler directly; each of their changes
    // arrives as a batch of its own.
    CurrencyWalletHandler& Currencies() { return *_currencies; }
    TimerWalletHandler& Timers() { return *_timers; }
    NonConsumableWalletHandler& NonConsumables() { return *_nonConsumables; }

    // Raised once for every batch that holds a record, after the balances have changed.
    const ChangedEvent& OnChanged() const { return _onChanged; }

    // Asks for one save of the common profile when batches were applied since the last tick.
    void Tick() override;

    // The debug menu's page: one row per configured currency with a text field and buttons that
    // add or remove the amount typed.
    std::string Name() const override { return "Wallet Cheats"; }
    bool Foldable() const override { return true; }
    float SortingWeight() const override { return 1.0f; }
    DebugEntryResult Draw(Prefs& prefs) override;
    void Draw(IGui& gui);

protected:
    Task<> InitializeAsync() override;
    void Terminate() override;

private:
    template <class K, class V>
    static std::vector<std::pair<std::string, V>> Keyed(const std::vector<std::pair<K, V>>& items) {
        std::vector<std::pair<std::string, V>> keyed;
        keyed.reserve(items.size());
        for (const auto& [item, value] : items) {
            if constexpr (std::is_enum_v<K>)
                keyed.emplace_back(EnumExtensions::ToMemberName(item), value);
            else
                keyed.emplace_back(item ? item->Name : std::string(), value);
        }
        return keyed;
    }

    using TimerOperation = void (TimerWalletHandler::*)(std::string_view, double);
    using CurrencyOperation = void (CurrencyWalletHandler::*)(std::string_view, std::int32_t,
                                                              std::string_view, std::string_view);
    // One batch: each item to the timed handler as signed seconds, then to the currency handler
    // truncated.
    void ChangeEach(const Amounts& amounts, const SourceData& source, TimerOperation timerOperation,
                    double timerSign, CurrencyOperation currencyOperation);
    bool RemoveChecked(const std::string& key, double amount, const SourceData& source);
    // Runs one operation as a batch of its own and applies it.
    template <class F>
    void ChangeCurrencyStat(const SourceData& source, F&& operation);
    void ApplyChanges(ChangesData batch, const SourceData& source);
    void OnWalletHandlerChanged(const TransactionRecord& record);
    void OnWalletChanged(const std::vector<TransactionRecord>& records, const SourceData& source);

    UtcClock _utcNow;
    CommonConfig* _config = nullptr;
    CommonProfile* _profile = nullptr;
    IAnalyticsService* _analytics = nullptr;
    std::unique_ptr<CurrencyWalletHandler> _currencies;
    std::unique_ptr<NonConsumableWalletHandler> _nonConsumables;
    std::unique_ptr<TimerWalletHandler> _timers;
    std::optional<ChangesData> _openBatch;
    bool _saveRequested = false;
    ChangedEvent _onChanged;
    std::vector<Subscription> _subscriptions;
    std::optional<std::map<std::string, std::string>> _cheatTexts;
};

}  // namespace landrix
