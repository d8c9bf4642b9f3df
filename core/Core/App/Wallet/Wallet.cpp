/*
 * Runs each wallet operation as a batch: ChangeCurrencyStat opens one, the handlers change the
 * profile and raise records, OnWalletHandlerChanged collects them, and ApplyChanges delivers the
 * batch once and asks for a save that the next Tick makes. OnWalletChanged listens to the same
 * event and turns the records into analytics. Construct must come first because it creates the
 * handlers, and InitializeAsync must follow before any record can reach a batch.
 */
#include "core/Core/App/Wallet/Wallet.h"

#include <stdexcept>

#include "core/Core/Analytics/Events/CurrencyAddEvent.h"
#include "core/Core/Analytics/Events/CurrencyRemoveEvent.h"
#include "core/Core/Analytics/IAnalyticsService.h"
#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigService.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Wallet/Data/BonusInfo.h"
#include "core/Core/App/Wallet/WalletAmounts.h"
#include "core/Utilities/Engine/GUI/GUITools.h"
#include "engine/gui/IGui.h"

namespace landrix {
namespace {

BonusInfo ToBonus(const TransactionRecord& record) {
    // The change is widened before it is negated, since the lowest 32-bit value has no positive
    // counterpart: -5 gives 5, and -2147483648 saturates to 2147483647.
    return {record.Currency,
            WalletAmounts::Saturate(record.Change < 0 ? -std::int64_t{record.Change} : record.Change),
            record.Final};
}

}  // namespace

Wallet::Wallet(UtcClock utcNow) : _utcNow(std::move(utcNow)) {}

// The config and profile are kept by address here and by reference in the timed handler, so both
// must outlive the wallet. Analytics may be null.
void Wallet::Construct(CommonConfig& config, CommonProfile& profile, IAnalyticsService* analytics) {
    _config = &config;
    _profile = &profile;
    _analytics = analytics;
    _currencies = std::make_unique<CurrencyWalletHandler>(profile, config);
    _nonConsumables = std::make_unique<NonConsumableWalletHandler>(profile, config);
    _timers = std::make_unique<TimerWalletHandler>(profile, config, _utcNow);
}

void Wallet::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<ConfigService>());
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
    requirements.push_back(RequireServiceAttribute::Named("ServerService", false));
}

Task<> Wallet::InitializeAsync() {
    // The callbacks hold this wallet's address, which is why Terminate disposes every
    // subscription.
    const auto onRecord = [this](const TransactionRecord& record) { OnWalletHandlerChanged(record); };
    _subscriptions.push_back(_nonConsumables->OnChanged().Subscribe(onRecord));
    _subscriptions.push_back(_currencies->OnChanged().Subscribe(onRecord));
    _subscriptions.push_back(_timers->OnChanged().Subscribe(onRecord));
    _subscriptions.push_back(
        _onChanged.Subscribe([this](const std::vector<TransactionRecord>& records, const SourceData& source) {
            OnWalletChanged(records, source);
        }));
    // The profile stores the pending amounts but not the caching switch, so amounts left from a
    // session that never finished caching are folded in here.
    _currencies->ApplyCache();
    _timers->ApplyCache();
    co_return;
}

void Wallet::Terminate() {
    for (auto& subscription : _subscriptions) subscription.Dispose();
    _subscriptions.clear();
    Service::Terminate();
}

void Wallet::Tick() {
    if (!_saveRequested) return;
    // Cleared before saving, so a request made during the save is kept for the next tick. Several
    // batches between two ticks cost one save.
    _saveRequested = false;
    _profile->Save();
}

template <class F>
void Wallet::ChangeCurrencyStat(const SourceData& source, F&& operation) {
    // An operation started while another one runs (from a subscriber of a balance) gets a batch of
    // its own; the outer batch is set aside meanwhile, so neither loses a record.
    auto outer = std::exchange(_openBatch, ChangesData{});
    // If the operation throws midway, the items before the failure have already changed, so their
    // records are still delivered before the exception goes on.
    try {
        operation();
    } catch (...) {
        ApplyChanges(std::move(*std::exchange(_openBatch, std::move(outer))), source);
        throw;
    }
    // The exchange puts the outer batch back before delivery starts. For an outermost operation
    // that leaves no batch open, so a subscriber driving a handler directly gets a batch of its
    // own.
    ApplyChanges(std::move(*std::exchange(_openBatch, std::move(outer))), source);
}

void Wallet::ApplyChanges(ChangesData batch, const SourceData& source) {
    if (batch.IsEmpty()) return;
    // Requested before delivery, so the save stands even if a subscriber throws.
    _saveRequested = true;
    // The batch is this call's own: a subscriber that starts another operation during the
    // delivery gets a new batch and never touches this one.
    _onChanged.Invoke(batch.Records(), source);
}

void Wallet::OnWalletHandlerChanged(const TransactionRecord& record) {
    // With no batch open, the change came from code driving a handler directly. It is delivered
    // alone, with a source built from the record and the currency as custom id.
    if (_openBatch) {
        _openBatch->AddRecord(record);
        return;
    }
    ChangesData single;
    single.AddRecord(record);
    ApplyChanges(std::move(single), SourceData(record.SourceType, record.SourceId, record.Currency));
}

void Wallet::OnWalletChanged(const std::vector<TransactionRecord>& records, const SourceData& source) {
    if (!_analytics) return;
    // The level being played is one past those passed: 4 passed reports 5. Widening first keeps
    // the addition from overflowing.
    const std::int32_t levelNumber =
        WalletAmounts::Saturate(std::int64_t{_profile->LevelsPassedCount.Value()} + 1);
    std::vector<BonusInfo> income;
    std::vector<BonusInfo> expense;
    for (const auto& record : records) {
        // The tracking flags can only silence a record that has settings; one without them is
        // reported. A change of 0 enters neither list.
        if (record.Change > 0 && (!record.Settings || record.Settings->TrackIncome))
            income.push_back(ToBonus(record));
        if (record.Change < 0 && (!record.Settings || record.Settings->TrackExpense))
            expense.push_back(ToBonus(record));
    }
    // The id is the source's own, or the currency's name when it has none.
    const auto customId = [&](const BonusInfo& bonus) {
        return source.CustomId && !source.CustomId->empty() ? *source.CustomId : bonus.BonusName;
    };
    // Income is logged before expense whatever the order in the batch: records of -10 and +5 log
    // the +5 first.
    for (const auto& bonus : income)
        _analytics->LogEvent(CurrencyAddEvent(bonus.BonusName, source.SourceType, source.SourceId, bonus.Quantity,
                                              bonus.FinalBalance, levelNumber, customId(bonus)));
    for (const auto& bonus : expense)
        _analytics->LogEvent(CurrencyRemoveEvent(bonus.BonusName, source.SourceType, source.SourceId, bonus.Quantity,
                                                 bonus.FinalBalance, levelNumber, customId(bonus)));
}

void Wallet::Add(std::string_view key, double amount, const SourceData& source) {
    // A single item takes the same path as a list, so both batch and report alike.
    Add(Amounts{{std::string(key), amount}}, source);
}

void Wallet::ChangeEach(const Amounts& amounts, const SourceData& source, TimerOperation timerOperation,
                        double timerSign, CurrencyOperation currencyOperation) {
    // Every key is offered to both handlers without looking up its kind, relying on each to ignore
    // keys that are not its own. An amount of 1.9 reaches a timer as 1.9 s and a balance as 1. A
    // key listed twice is applied twice, in list order.
    ChangeCurrencyStat(source, [&] {
        for (const auto& [key, amount] : amounts) {
            (_timers.get()->*timerOperation)(key, timerSign * amount);
            (_currencies.get()->*currencyOperation)(key, WalletAmounts::Truncate(amount), source.SourceType,
                                                    source.SourceId);
        }
    });
}

void Wallet::Add(const Amounts& amounts, const SourceData& source) {
    ChangeEach(amounts, source, &TimerWalletHandler::Add, 1.0, &CurrencyWalletHandler::Add);
}

void Wallet::Set(const Amounts& amounts, const SourceData& source) {
    ChangeEach(amounts, source, &TimerWalletHandler::Set, 1.0, &CurrencyWalletHandler::Set);
}

void Wallet::Remove(const Amounts& amounts, const SourceData& source) {
    // The timed handler shortens by a negative amount; the currency handler negates itself.
    ChangeEach(amounts, source, &TimerWalletHandler::Remove, -1.0, &CurrencyWalletHandler::Remove);
}

bool Wallet::RemoveChecked(const std::string& key, double amount, const SourceData& source) {
    // The whole balance is compared with the untruncated amount: a balance of 5 refuses 5.5, while
    // 6 accepts it and loses 5. For a key that is not an integer currency, GetConsumable throws
    // before anything changes.
    if (static_cast<double>(GetConsumable(key)->Value()) < amount) return false;
    Remove(Amounts{{key, amount}}, source);
    return true;
}

void Wallet::Change(const SourceData& source, const Amounts& amounts) {
    // Amounts keep their sign for both handlers, so -30 shortens a timer by 30 s.
    ChangeEach(amounts, source, &TimerWalletHandler::Change, 1.0, &CurrencyWalletHandler::Change);
}

void Wallet::Change(const SourceData& source, const Flags& items) {
    ChangeCurrencyStat(source, [&] {
        for (const auto& [key, flag] : items)
            _nonConsumables->Change(key, flag, source.SourceType, source.SourceId);
    });
}

void Wallet::Conversion(const std::string& key, double amount) {
    // The key serves as the custom id, so the analytics events of a conversion carry it.
    const SourceData source(std::string(ConversionSourceType), std::string(ConversionSourceId), key);
    ChangeCurrencyStat(source, [&] {
        _timers->Conversion(key, WalletAmounts::Duration(amount));
        _currencies->Conversion(key, WalletAmounts::Truncate(amount), ConversionSourceType,
                                ConversionSourceId);
    });
}

void Wallet::BeginTransactionsCaching() {
    // Begin and finish must alternate: the timed handler throws on a second begin, or on a finish
    // without a begin. Timed changes made in between still raise records and batches.
    _currencies->BeingTransactionsCaching();
    _timers->BeingTransactionsCaching();
}

void Wallet::FinishTransactionsCaching() {
    _currencies->FinishTransactionsCaching();
    // Timed changes were reported when they were cached, so applying them raises no new batch; the
    // handler saves the profile itself if anything was pending.
    _timers->FinishTransactionsCaching();
}

DebugEntryResult Wallet::Draw(Prefs&) {
    Draw(*IGui::Current());
    return DebugEntryResult::Nothing;
}

void Wallet::Draw(IGui& gui) {
    // Built on the first draw and kept, so typed text survives from one frame to the next. The map
    // is stored only once complete: a duplicate name throws and leaves it unset, and the next draw
    // checks again.
    if (!_cheatTexts) {
        std::map<std::string, std::string> texts;
        for (const auto& settings : _config->Currencies) {
            if (!settings) continue;
            if (!texts.emplace(settings->Name, std::string()).second)
                throw std::invalid_argument("The currency '" + settings->Name + "' is configured twice");
        }
        _cheatTexts = std::move(texts);
    }
    for (const auto& settings : _config->Currencies) {
        if (!settings) continue;
        // Indexing also creates an empty text for a currency that joined the configuration after
        // the first draw.
        auto& text = (*_cheatTexts)[settings->Name];
        gui.BeginHorizontal();
        text = GUITools::DrawTextField(settings->Name, text, 80, 150);
        std::int32_t amount = 0;
        const bool parses = GUITools::TryParseInt(text, amount);
        const bool wasEnabled = gui.Enabled();
        // The buttons work only while the text is a number, and never inside a page that was
        // already disabled. The earlier state is restored below, so one row's bad text does not
        // disable the next.
        gui.SetEnabled(wasEnabled && parses);
        const GuiLayout button{.Width = 59.0f};
        const SourceData cheats(std::string(CheatsSource), "", "");
        if (gui.Button("Add", button)) Change(cheats, Amounts{{settings->Name, amount}});
        // Goes through Change with a negative amount, so no balance check applies. The amount
        // becomes a double before it is negated, since negating the lowest 32-bit integer would
        // overflow.
        if (gui.Button("Remove", button))
            Change(cheats, Amounts{{settings->Name, -static_cast<double>(amount)}});
        gui.SetEnabled(wasEnabled);
        gui.EndHorizontal();
    }
}

}  // namespace landrix
