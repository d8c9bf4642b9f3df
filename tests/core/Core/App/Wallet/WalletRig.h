#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "core/Core/CoreTypes.h"
#include "engine/json/EngineTypes.h"
#include "support/RecordingAnalytics.h"

namespace landrix::testing {

// A loaded wallet over an in-memory configuration and profile, with a clock the test moves, the
// analytics it sent, the batches it raised (as text) and the saves it asked for.
//
// Configured items: "Money" and "Crystals" (integer, default 0), "Gems" (integer, default 100),
// "Tokens" (integer, income not tracked), "Boost" (timed), and the default on/off item "NoAds".
struct WalletRig {
    WalletRig() : wallet([this] { return now; }) {
        RegisterEngineTypes();
        RegisterCoreTypes();
        config.Currencies = {Currency("Money"), Currency("Crystals"), Currency("Gems"), Currency("Tokens"),
                             Currency("Boost")};
        config.GetCurrencySettings("Gems")->Default = 100;
        config.GetCurrencySettings("Tokens")->TrackIncome = false;
        config.GetCurrencySettings("Boost")->ValueType = CurrencyValueType::Timer;
        saves = profile.OnSaveRequested().Subscribe([this](ProfileSection*) { ++saveCount; });
        wallet.Construct(config, profile, &analytics);
        auto load = wallet.Load();
        EXPECT_TRUE(load.IsCompleted());
        batchesSeen = wallet.OnChanged().Subscribe(
            [this](const std::vector<TransactionRecord>& records, const SourceData& source) {
                batches.push_back(Describe(records, source));
            });
    }

    static std::shared_ptr<CurrencySettings> Currency(std::string name) {
        return std::make_shared<CurrencySettings>(std::move(name));
    }

    // "Gems+100=100 Gems+5=105 <- Tutorial/step/id" (the custom id "-" when absent).
    static std::string Describe(const std::vector<TransactionRecord>& records, const SourceData& source) {
        std::string text;
        for (const auto& record : records)
            text += record.Currency + (record.Change > 0 ? "+" : "") + std::to_string(record.Change) + "=" +
                    std::to_string(record.Final) + " ";
        return text + "<- " + source.SourceType + "/" + source.SourceId + "/" + source.CustomId.value_or("-");
    }

    // "Currency Add Gems id=Gems Tutorial/step 5 balance=105 level=1".
    std::vector<std::string> Events() const {
        std::vector<std::string> events;
        for (const auto& logged : analytics.Events) {
            auto text = [&](const char* name) {
                const auto* value = logged.Parameters.Find(name);
                return value ? value->ToPlainText() : std::string("?");
            };
            events.push_back(logged.Name + " " + text("type") + " id=" + text("id") + " " + text("source_type") + "/" +
                             text("source_id") + " " + text("amount") + " balance=" + text("balance") +
                             " level=" + text("level_number"));
        }
        return events;
    }

    std::int32_t Balance(const std::string& key) { return wallet.GetConsumable(key)->Value(); }
    double SecondsLeft(const std::string& key) {
        return (DateTime(wallet.Timers().Get(key)->Value().Ticks(), DateTimeKind::Utc) - now).TotalSeconds();
    }

    // Forgets what the arrangement of a case raised.
    void ClearRecords() {
        batches.clear();
        analytics.Events.clear();
        wallet.Tick();
        saveCount = 0;
    }

    DateTime now{2026, 6, 1, 12, 0, 0, DateTimeKind::Utc};
    CommonConfig config;
    CommonProfile profile;
    RecordingAnalytics analytics;
    Wallet wallet;
    std::vector<std::string> batches;
    int saveCount = 0;
    Subscription saves;
    Subscription batchesSeen;
};

}  // namespace landrix::testing
