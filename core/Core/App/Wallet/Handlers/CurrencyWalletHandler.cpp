/*
 * Keeps integer balances in the profile and reports their changes. Add, Remove and Set all turn
 * into a signed amount for Change, which writes to the balance or, while caching is on, to a
 * pending amount in the profile. GetInternal creates balances on first use, and ApplyCache later
 * moves the pending amounts over. Sums are computed in 64 bits and passed through Saturate before
 * they are stored as 32-bit values.
 */
#include "core/Core/App/Wallet/Handlers/CurrencyWalletHandler.h"

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/Handlers/PendingCache.h"
#include "core/Core/App/Wallet/Handlers/WalletErrors.h"
#include "core/Core/App/Wallet/WalletAmounts.h"

namespace landrix {

CurrencyWalletHandler::CurrencyWalletHandler(CommonProfile& profile, const CommonConfig& config)
    : _profile(profile), _config(config) {}

std::shared_ptr<const CurrencySettings> CurrencyWalletHandler::FindSettings(std::string_view key) const {
    auto settings = _config.GetCurrencySettings(key);
    // A timed currency is treated like an unknown key, which keeps it out of the integer balances.
    if (!settings || settings->ValueType != CurrencyValueType::Currency) return nullptr;
    return settings;
}

CurrencyWalletHandler::Balance CurrencyWalletHandler::Get(std::string_view key) {
    return GetInternal(std::string(key));
}

std::int32_t CurrencyWalletHandler::GetCached(std::string_view key) const {
    if (!FindSettings(key)) throw WalletErrors::SettingsNotFound(key);
    const auto found = _profile.WalletCache.find(std::string(key));
    return found == _profile.WalletCache.end() ? 0 : found->second;
}

std::shared_ptr<ReactiveProperty<std::int32_t>> CurrencyWalletHandler::GetInternal(const std::string& key) {
    const auto settings = FindSettings(key);
    if (!settings) throw WalletErrors::SettingsNotFound(key);
    // A stored null pointer counts as missing and is replaced by a new balance.
    if (const auto found = _profile.Wallet.find(key); found != _profile.Wallet.end() && found->second)
        return found->second;
    _profile.UsedCurrencies.insert(key);
    auto balance = std::make_shared<ReactiveProperty<std::int32_t>>(settings->Default);
    // Stored before the report, so a listener that asks for this balance finds it and does not
    // create a second one.
    _profile.Wallet[key] = balance;
    if (settings->Default != 0)
        Report(settings, key, settings->Default,
               WalletAmounts::Saturate(std::int64_t{GetCached(key)} + settings->Default), DefaultValueSource,
               DefaultValueSource);
    return balance;
}

void CurrencyWalletHandler::Add(std::string_view key, std::int32_t amount, std::string_view sourceType,
                                std::string_view sourceId) {
    Change(key, amount, sourceType, sourceId);
}

void CurrencyWalletHandler::Remove(std::string_view key, std::int32_t amount, std::string_view sourceType,
                                   std::string_view sourceId) {
    // Widened before the negation, since the negative of -2147483648 does not fit in 32 bits.
    Change(key, WalletAmounts::Saturate(-std::int64_t{amount}), sourceType, sourceId);
}

void CurrencyWalletHandler::Set(std::string_view key, std::int32_t amount, std::string_view sourceType,
                                std::string_view sourceId) {
    if (!FindSettings(key)) return;
    // First use creates the balance, so the default is reported on its own. With a default of 50,
    // setting 80 sends a record of +50 and then one of +30.
    const std::int32_t current = GetInternal(std::string(key))->Value();
    Change(key, WalletAmounts::Saturate(std::int64_t{amount} - current), sourceType, sourceId);
}

void CurrencyWalletHandler::Change(std::string_view key, std::int32_t amount, std::string_view sourceType,
                                   std::string_view sourceId) {
    const auto settings = FindSettings(key);
    if (amount == 0 || !settings) return;
    const std::string name(key);
    // Fetched even while caching, because the default must be in place and reported before this
    // change is.
    const auto balance = GetInternal(name);
    if (_caching.IsOn()) {
        auto& cached = _profile.WalletCache[name];
        cached = WalletAmounts::Saturate(std::int64_t{cached} + amount);
    } else {
        balance->SetValue(WalletAmounts::Saturate(std::int64_t{balance->Value()} + amount));
    }
    // The final amount is balance plus pending. With 100 in the balance and 20 pending, adding 5
    // while caching leaves the balance at 100, makes 25 pending and reports 125.
    Report(settings, name, amount, WalletAmounts::Saturate(std::int64_t{GetCached(name)} + balance->Value()),
           sourceType, sourceId);
}

void CurrencyWalletHandler::Conversion(std::string_view key, std::int32_t amount, std::string_view sourceType,
                                       std::string_view sourceId) {
    const auto settings = FindSettings(key);
    if (!settings) return;
    const std::string name(key);
    _profile.UsedCurrencies.insert(name);
    // Written without GetInternal, so a first use here neither applies nor reports the default.
    // Pending amounts stay as they are and are included in the reported final balance.
    auto& stored = _profile.Wallet[name];
    const auto old = stored;
    stored = std::make_shared<ReactiveProperty<std::int32_t>>(amount);
    // Holders of the old object keep a valid one; its stream ends so they learn it was replaced.
    if (old) old->Dispose();
    if (amount != 0)
        Report(settings, name, amount, WalletAmounts::Saturate(std::int64_t{GetCached(name)} + amount),
               sourceType, sourceId);
}

void CurrencyWalletHandler::BeingTransactionsCaching() {
    _caching.Begin();
}

void CurrencyWalletHandler::FinishTransactionsCaching() {
    _caching.Finish([this] { ApplyCache(); });
}

void CurrencyWalletHandler::ApplyCache() {
    // The predicate accepts just the keys that GetInternal would not throw for in the loop below.
    const auto pending = PendingCache::TakeApplicable(
        _profile.WalletCache, [this](const std::string& key) { return FindSettings(key) != nullptr; });
    if (pending.empty()) return;
    for (const auto& [key, amount] : pending) {
        const auto balance = GetInternal(key);
        balance->SetValue(WalletAmounts::Saturate(std::int64_t{balance->Value()} + amount));
    }
    // One save covers the whole batch; with nothing pending the method has already returned.
    _profile.Save();
}

void CurrencyWalletHandler::Report(const std::shared_ptr<const CurrencySettings>& settings,
                                   const std::string& key, std::int32_t change, std::int32_t final,
                                   std::string_view sourceType, std::string_view sourceId) {
    // The record holds its own copies of the source strings, as the views may not outlive the
    // caller's text.
    _onChanged.Invoke(
        TransactionRecord{settings, key, change, final, std::string(sourceType), std::string(sourceId)});
}

}  // namespace landrix
