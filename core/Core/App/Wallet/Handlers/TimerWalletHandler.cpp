/*
 * Keeps each timed currency as an absolute expiry instant in the profile, so time runs down
 * without any ticking. Add, Remove and Set all end in Change, which moves the expiry at once or,
 * while caching is on, sums the seconds in the profile's TimersCache for ApplyCache to fold in
 * later. Changes to a key that is not a timed currency are ignored, which lets a caller offer any
 * key, while HasTime throws for one. Changes and conversions go out as records through Report.
 */
#include "core/Core/App/Wallet/Handlers/TimerWalletHandler.h"

#include <algorithm>
#include <cmath>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/Handlers/PendingCache.h"
#include "core/Core/App/Wallet/Handlers/WalletErrors.h"
#include "core/Core/App/Wallet/WalletAmounts.h"

namespace landrix {
namespace {

// Expiries stay inside the calendar, so an absurd grant or debt neither wraps nor throws. The
// offset is made whole before it is added: an instant's ticks do not fit a double exactly.
std::int64_t Moved(std::int64_t ticks, double seconds) {
    // Starting within 0 and MaxTicks keeps the tests below from overflowing: a positive offset is
    // subtracted from MaxTicks, and a negative one is added to a value that is at least 0.
    ticks = std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
    const std::int64_t offset = WalletAmounts::Duration(seconds).Ticks();
    if (offset > 0 && ticks > DateTime::MaxTicks - offset) return DateTime::MaxTicks;
    if (offset < 0 && ticks + offset < 0) return 0;
    return ticks + offset;
}

}  // namespace

TimerWalletHandler::TimerWalletHandler(CommonProfile& profile, const CommonConfig& config, UtcClock utcNow)
    : _profile(profile), _config(config), _utcNow(std::move(utcNow)) {}

std::shared_ptr<const CurrencySettings> TimerWalletHandler::FindSettings(std::string_view key) const {
    auto settings = _config.GetCurrencySettings(key);
    if (!settings || settings->ValueType != CurrencyValueType::Timer) return nullptr;
    return settings;
}

void TimerWalletHandler::RequireTimer(std::string_view key) const {
    if (!FindSettings(key)) throw WalletErrors::SettingsNotFound(key);
}

std::int64_t TimerWalletHandler::NowTicks() const {
    return _utcNow().Ticks();
}

std::shared_ptr<ReactiveProperty<TimeSpan>> TimerWalletHandler::Get(std::string_view key) {
    // Looking a key up also inserts it, so even a read leaves an expired timer in the profile.
    auto& stored = _profile.Timers[std::string(key)];
    if (!stored) stored = std::make_shared<ReactiveProperty<TimeSpan>>(TimeSpan::Zero);
    return stored;
}

double TimerWalletHandler::PendingSeconds(std::string_view key) const {
    // A find, not an indexed access, so asking about a key leaves no zero entry in the cache.
    const auto found = _profile.TimersCache.find(std::string(key));
    return found == _profile.TimersCache.end() ? 0.0 : found->second;
}

std::int32_t TimerWalletHandler::GetCached(std::string_view key) const {
    return WalletAmounts::Truncate(PendingSeconds(key));
}

bool TimerWalletHandler::HasTime(std::string_view key) {
    RequireTimer(key);
    return Get(key)->Value().Ticks() > NowTicks();
}

void TimerWalletHandler::Add(std::string_view key, double seconds) {
    Change(key, seconds);
}

void TimerWalletHandler::Remove(std::string_view key, double seconds) {
    Change(key, seconds);
}

void TimerWalletHandler::Set(std::string_view key, double seconds) {
    if (!FindSettings(key)) return;
    const std::int64_t expiry = Get(key)->Value().Ticks();
    const std::int64_t now = NowTicks();
    // Only the difference is passed on: with 30 s left, setting 100 changes by +70 and setting 10
    // by -20. An expired timer has nothing to subtract.
    if (expiry > now)
        seconds -= static_cast<double>(expiry - now) / static_cast<double>(TimeSpan::TicksPerSecond);
    Change(key, seconds);
}

void TimerWalletHandler::Change(std::string_view key, double seconds) {
    const auto settings = FindSettings(key);
    // A NaN must not reach the cache, where each later sum for the key would stay NaN.
    if (seconds == 0.0 || std::isnan(seconds) || !settings) return;
    const std::string name(key);
    if (_caching.IsOn()) {
        _profile.TimersCache[name] += seconds;
    } else {
        const auto expiry = Get(name);
        const std::int64_t stored = expiry->Value().Ticks();
        const std::int64_t now = NowTicks();
        // An expired timer carries no debt: one that ended 50 s ago and gains 30 has 30 s left,
        // and a negative change only sets it to now.
        const std::int64_t moved =
            stored > now ? Moved(stored, seconds) : (seconds > 0.0 ? Moved(now, seconds) : now);
        expiry->SetValue(TimeSpan(moved));
    }
    // Fractions count towards the time but not the record: 0.9 s moves the expiry and reports
    // nothing, 1.5 s reports 1.
    const std::int32_t whole = WalletAmounts::Truncate(seconds);
    if (whole != 0) Report(settings, name, whole);
}

void TimerWalletHandler::Conversion(std::string_view key, TimeSpan duration) {
    const auto settings = FindSettings(key);
    if (!settings) return;
    const std::string name(key);
    auto& stored = _profile.Timers[name];
    // This copy keeps the old object alive until it is disposed, after the new one is in place, so
    // a subscriber reacting to the end already finds the new expiry through Get.
    const auto old = stored;
    stored =
        std::make_shared<ReactiveProperty<TimeSpan>>(TimeSpan(Moved(NowTicks(), duration.TotalSeconds())));
    if (old) old->Dispose();
    Report(settings, name, WalletAmounts::Truncate(duration.TotalSeconds()));
}

void TimerWalletHandler::BeingTransactionsCaching() {
    _caching.Begin();
}

void TimerWalletHandler::FinishTransactionsCaching() {
    // The switch is still on while the cache is applied, and stays on if applying throws.
    _caching.Finish([this] { ApplyCache(); });
}

void TimerWalletHandler::ApplyCache() {
    const auto pending = PendingCache::TakeApplicable(
        _profile.TimersCache, [this](const std::string& key) { return FindSettings(key) != nullptr; });
    if (pending.empty()) return;
    const std::int64_t now = NowTicks();
    for (const auto& [key, seconds] : pending) {
        const auto expiry = Get(key);
        const std::int64_t stored = expiry->Value().Ticks();
        // Set directly, because Change would put the seconds back into the cache while the switch
        // is on, and would report them a second time.
        expiry->SetValue(TimeSpan(Moved(stored > now ? stored : now, seconds)));
    }
    // No record is raised here that could lead to a save, so the profile is saved directly.
    _profile.Save();
}

std::int32_t TimerWalletHandler::WholeSecondsLeft(const std::string& key) {
    const std::int64_t left = Get(key)->Value().Ticks() - NowTicks();
    return left > 0 ? WalletAmounts::Saturate(left / TimeSpan::TicksPerSecond) : 0;
}

void TimerWalletHandler::Report(const std::shared_ptr<const CurrencySettings>& settings,
                                const std::string& key, std::int32_t change) {
    // Pending seconds count in the final, so a cached change shows at once: 40 s left and 20
    // pending give 60. The sum is made in 64 bits, then saturated.
    const std::int32_t final = WalletAmounts::Saturate(std::int64_t{GetCached(key)} + WholeSecondsLeft(key));
    _onChanged.Invoke(TransactionRecord{settings, key, change, final, {}, {}});
}

}  // namespace landrix
