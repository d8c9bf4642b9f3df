#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Core/App/Wallet/Data/TransactionRecord.h"
#include "core/Core/App/Wallet/Handlers/TransactionsCaching.h"
#include "core/Utilities/Extensions/EnumExtensions.h"
#include "engine/math/DateTime.h"
#include "engine/math/TimeSpan.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class CommonConfig;
class CommonProfile;

// The timed currencies of the common profile: each is the UTC instant its time runs out, kept as a
// duration whose ticks are the instant's ticks (0, the year 1, is long expired). Amounts are
// seconds. A change of at least one whole second is reported as a record without a source.
class TimerWalletHandler {
public:
    using UtcClock = std::function<DateTime()>;
    using Expiry = std::shared_ptr<const IReadOnlyReactiveProperty<TimeSpan>>;

    TimerWalletHandler(CommonProfile& profile, const CommonConfig& config, UtcClock utcNow);
    TimerWalletHandler(const TimerWalletHandler&) = delete;
    TimerWalletHandler& operator=(const TimerWalletHandler&) = delete;

    // The stored expiry of any key, created expired on first use.
    std::shared_ptr<ReactiveProperty<TimeSpan>> Get(std::string_view key);
    // The same for a timed currency only; throws for any other item.
    template <class E>
    requires std::is_enum_v<E> Expiry Get(E value) {
        const auto& key = EnumExtensions::ToMemberName(value);
        RequireTimer(key);
        return Get(key);
    }
    // Pending whole seconds while caching is on, for any key.
    std::int32_t GetCached(std::string_view key) const;
    template <class E>
    requires std::is_enum_v<E>
    double GetCached(E value) const {
        const auto& key = EnumExtensions::ToMemberName(value);
        RequireTimer(key);
        return PendingSeconds(key);
    }
    // Whether the time has not run out yet; throws for an item that is not a timed currency.
    bool HasTime(std::string_view key);
    template <class E>
    requires std::is_enum_v<E>
    bool HasTime(E value) { return HasTime(EnumExtensions::ToMemberName(value)); }

    void Add(std::string_view key, double seconds);
    // Changes by `seconds` as given: the caller passes a negative amount to shorten.
    void Remove(std::string_view key, double seconds);
    // Makes the time left equal `seconds`.
    void Set(std::string_view key, double seconds);
    // A running timer moves by `seconds`; an expired one starts from now (never before it).
    void Change(std::string_view key, double seconds);
    // Replaces the expiry object with a new one running out `duration` from now. The old object
    // keeps its value and tells its subscribers it has ended.
    void Conversion(std::string_view key, TimeSpan duration);

    void BeingTransactionsCaching();
    void FinishTransactionsCaching();
    void ApplyCache();
    bool IsCaching() const { return _caching.IsOn(); }

    const Event<const TransactionRecord&>& OnChanged() const { return _onChanged; }

private:
    std::shared_ptr<const CurrencySettings> FindSettings(std::string_view key) const;
    void RequireTimer(std::string_view key) const;
    double PendingSeconds(std::string_view key) const;
    std::int64_t NowTicks() const;
    // Whole seconds until the expiry, 0 once it has passed.
    std::int32_t WholeSecondsLeft(const std::string& key);
    void Report(const std::shared_ptr<const CurrencySettings>& settings, const std::string& key,
                std::int32_t change);

    CommonProfile& _profile;
    const CommonConfig& _config;
    UtcClock _utcNow;
    TransactionsCaching _caching;
    Event<const TransactionRecord&> _onChanged;
};

}  // namespace landrix
