/*
 * Tells the engine's type and JSON layers how profile sections and the values inside them are
 * stored and read back. DescribeProfileTypes runs five steps, once per process, going from parts
 * to wholes: enumerations, reactive wrappers, credentials, stored records and finally the sections
 * that hold them. Plain field descriptions cover nearly everything. Two types have hand-written
 * converters because their stored form differs from the one in memory: an audio state is written
 * without its temporary mute, and a credential is sealed on writing and opened on reading.
 */
#include "core/Core/App/Profile/ProfileTypes.h"

#include <exception>
#include <memory>
#include <mutex>
#include <string>

#include <fmt/format.h>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/CredentialProtector.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"
#include "engine/json/JsonConverters.h"
#include "engine/json/ReactivePropertyJson.h"
#include "engine/meta/Describe.h"

namespace landrix {
namespace {

// The stored form of a reactive audio state.
struct StoredAudioState {
    // Both converter directions give this an explicit value: the writer the one to store, the
    // reader the property's current one.
    AudioState Value = AudioState::Enabled;
};

void DescribeEnums() {
    Describe<GdprState>("GdprState")
        .Value(GdprState::NotAsked, "NotAsked")
        .Value(GdprState::Applied, "Applied")
        .Value(GdprState::Declined, "Declined");
    Describe<AttState>("AttState")
        .Value(AttState::NotDetermined, "NotDetermined")
        .Value(AttState::Restricted, "Restricted")
        .Value(AttState::Denied, "Denied")
        .Value(AttState::Authorized, "Authorized");
    Describe<VibrationState>("VibrationState")
        .Value(VibrationState::Enabled, "Enabled")
        .Value(VibrationState::Disabled, "Disabled");
}

// Each call covers one value type that is wrapped in a ReactiveProperty. AudioState is described
// like the rest and then, below, also gets a converter of its own.
void DescribeReactiveValues() {
    DescribeReactiveProperty<GdprState>();
    DescribeReactiveProperty<AttState>();
    DescribeReactiveProperty<std::int32_t>();
    DescribeReactiveProperty<float>();
    DescribeReactiveProperty<bool>();
    DescribeReactiveProperty<VibrationState>();
    DescribeReactiveProperty<TimeSpan>();
    DescribeReactiveProperty<AudioState>();

    // An ad's temporary mute only ever replaces Enabled, and it must not outlive the run (a kill
    // during an ad would mute the game for good), so it is written as the Enabled it stands for.
    Describe<StoredAudioState>("StoredAudioState").Field("Value", &StoredAudioState::Value);
    // The first function writes and the second reads. Only the writer maps a value; the reader
    // takes whatever the JSON holds.
    JsonConverters::Register<ReactiveProperty<AudioState>>(
        [](const ReactiveProperty<AudioState>& state) {
            // The mapping works on a copy, so a save during an ad leaves the live property muted.
            // With TemporaryMuted in memory the file gets Enabled; any other state is written
            // unchanged.
            const AudioState value = state.Value();
            return Json::Write(
                StoredAudioState{value == AudioState::TemporaryMuted ? AudioState::Enabled : value});
        },
        [](const JsonValue& json, ReactiveProperty<AudioState>& state) {
            // Seeded with the property's current value, so that JSON without a Value key keeps
            // that state instead of falling back to the struct's Enabled default.
            StoredAudioState stored{state.Value()};
            // A failure throws here, before SetValue, so the property keeps its earlier state.
            Json::Populate(stored, json).ThrowIfFailed();
            state.SetValue(stored.Value);
        });
}

// The protector that opens stored credentials, or null when the key store cannot be read: the
// sealed values then read as empty and their sections still load. A failure is logged once while
// it lasts, not once per value of every file.
std::shared_ptr<const CredentialProtector> ProtectorForReading() {
    // Guards only the remembered error text, which every caller shares. It is taken after the key
    // store call has returned or thrown, so it is never held during that call.
    static std::mutex mutex;
    // The error text logged last, or empty after a successful read.
    static std::string reported;
    try {
        auto protector = CredentialProtector::Current();
        const std::lock_guard lock(mutex);
        // Forgetting the text on success means that the same error is logged again if it returns
        // after a recovery.
        reported.clear();
        return protector;
    } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        // Compares the text, not merely the fact of failing: three credentials failing with one
        // message give a single log line, and a fourth failing with another message gives a second
        // line.
        if (reported != error.what()) {
            reported = error.what();
            Log::Error(fmt::format("The credential key store can't be read; stored credentials read as empty. {0}",
                                   reported));
        }
        return nullptr;
    }
}

void RegisterCredential() {
    UseCopyAssignment<Credential>();
    // Reading tolerates an unreadable key store, writing does not: the writer calls
    // CredentialProtector::Current() directly, so its exception leaves the converter. The
    // credential is then neither written in plain form nor replaced by null.
    JsonConverters::Register<Credential>(
        [](const Credential& credential) -> JsonValue {
            // An empty credential becomes JSON null, which the reader turns back into an empty
            // one. No protector is needed for it.
            if (!credential) return nullptr;
            return CredentialProtector::Current()->Seal(*credential);
        },
        [](const JsonValue& json, Credential& credential) {
            // The order of the cases matters: the key store is consulted only once the text is
            // known to be sealed, so null and plain values load even when the store can't be read.
            if (json.is_null()) {
                credential.reset();
            } else if (!json.is_string()) {
                // A number, object or other wrong type is an error for the caller, unlike a sealed
                // string that can't be opened, which just reads as empty.
                throw JsonError("expected a string");
            } else if (const auto& stored = json.get_ref<const std::string&>();
                       !CredentialProtector::IsSealed(stored)) {
                // A plain value (from a build that sealed none) is taken as it is, sealed at the next save.
                credential = stored;
            } else if (const auto protector = ProtectorForReading(); !protector) {
                credential.reset();
            } else if (auto plain = protector->Open(stored)) {
                // Only successfully opened text is assigned. In the failing case below the
                // credential is emptied, so the sealed text is never mistaken for the credential
                // itself.
                credential = std::move(*plain);
            } else {
                // Another device's key, or a changed file: the backend registers anew.
                Log::Error("A stored credential can't be decrypted; it reads as empty");
                credential.reset();
            }
        });
}

// Records that the sections store as values, described ahead of the sections. IterationsSaveModel
// supplies its own description, so a change to its fields belongs with that type and not here.
void DescribeStoredRecords() {
    Describe<ItemDropSaveModel>("ItemDropSaveModel")
        .Field("SourceConfigName", &ItemDropSaveModel::SourceConfigName)
        .Field("ItemId", &ItemDropSaveModel::ItemId)
        .Field("Amount", &ItemDropSaveModel::Amount);
    Describe<ItemSaveModel>("ItemSaveModel")
        .Field("ItemName", &ItemSaveModel::ItemName)
        .Field("BaseWeight", &ItemSaveModel::BaseWeight)
        .Field("WeightIncrease", &ItemSaveModel::WeightIncrease)
        .Field("Amount", &ItemSaveModel::Amount);
    Describe<HuntItemDropSaveModel>("HuntItemDropSaveModel")
        .Field("Name", &HuntItemDropSaveModel::Name)
        .Field("Items", &HuntItemDropSaveModel::Items);
    IterationsSaveModel::DescribeType();
    Describe<QuickHuntSaveModel>("QuickHuntSaveModel")
        .Field("Progress", &QuickHuntSaveModel::Progress)
        .Field("LastResetDate", &QuickHuntSaveModel::LastResetDate);
    Describe<SpotCyclesProgressModel>("SpotCyclesProgressModel")
        .Field("LastTriggerTime", &SpotCyclesProgressModel::LastTriggerTime)
        .Field("Progress", &SpotCyclesProgressModel::Progress);
}

void DescribeSections() {
    // Described first because CommonProfile names it as its base below; Version is therefore
    // listed once here and not repeated among CommonProfile's own fields.
    Describe<ProfileSection>("ProfileSection").Field("Version", &ProfileSection::Version);
    Describe<CommonProfile>("CommonProfile")
        .Base<ProfileSection>()
        .Field("FirstOpen", &CommonProfile::FirstOpen)
        .Field("PauseTime", &CommonProfile::PauseTime)
        .Field("PlayedTimeMilliseconds", &CommonProfile::PlayedTimeMilliseconds)
        .Field("IsPermanentSent", &CommonProfile::IsPermanentSent)
        .Field("UserId", &CommonProfile::UserId)
        .Field("Gdpr", &CommonProfile::Gdpr)
        .Field("Att", &CommonProfile::Att)
        .Field("Session", &CommonProfile::Session)
        .Field("TotalPlayTime", &CommonProfile::TotalPlayTime)
        .Field("Music", &CommonProfile::Music)
        .Field("Sounds", &CommonProfile::Sounds)
        .Field("LogsWidgetEnabled", &CommonProfile::LogsWidgetEnabled)
        .Field("OverlayFpsState", &CommonProfile::OverlayFpsState)
        .Field("OverlayRamState", &CommonProfile::OverlayRamState)
        .Field("OverlayAudioState", &CommonProfile::OverlayAudioState)
        .Field("OverlayAdvancedState", &CommonProfile::OverlayAdvancedState)
        .Field("SkipAds", &CommonProfile::SkipAds)
        .Field("RewardedVideoCounter", &CommonProfile::RewardedVideoCounter)
        .Field("InterVideoCounter", &CommonProfile::InterVideoCounter)
        .Field("SessionRewardedVideoCounter", &CommonProfile::SessionRewardedVideoCounter)
        .Field("SessionInterVideoCounter", &CommonProfile::SessionInterVideoCounter)
        .Field("SessionFocusCounter", &CommonProfile::SessionFocusCounter)
        .Field("LevelsPassedCount", &CommonProfile::LevelsPassedCount)
        .Field("NonConsumables", &CommonProfile::NonConsumables, NonPublic())
        .Field("Timers", &CommonProfile::Timers, NonPublic())
        .Field("Wallet", &CommonProfile::Wallet, NonPublic())
        .Field("TimersCache", &CommonProfile::TimersCache, NonPublic())
        .Field("WalletCache", &CommonProfile::WalletCache, NonPublic())
        .Field("UsedCurrencies", &CommonProfile::UsedCurrencies, NonPublic())
        .Field("AdsProgressOnSpots", &CommonProfile::AdsProgressOnSpots, NonPublic())
        .Field("AdsCyclesOnSpots", &CommonProfile::AdsCyclesOnSpots, NonPublic())
        .Field("LastEnergyUsed", &CommonProfile::LastEnergyUsed, NonPublic())
        .Field("SpotsProgress", &CommonProfile::SpotsProgress, NonPublic())
        .Field("AppliedGlobalCommands", &CommonProfile::AppliedGlobalCommands, NonPublic())
        .Field("AppliedPersonalCommands", &CommonProfile::AppliedPersonalCommands, NonPublic())
        .Field("Vibration", &CommonProfile::Vibration)
        .Field("ServerUserId", &CommonProfile::ServerUserId)
        .Field("AuthToken", &CommonProfile::AuthToken)
        .Field("AccessToken", &CommonProfile::AccessToken)
        .Field("RefreshToken", &CommonProfile::RefreshToken)
        .Field("VolatileSendVersion", &CommonProfile::VolatileSendVersion)
        .Field("AccessTokenExpireTime", &CommonProfile::AccessTokenExpireTime)
        .Field("LastDownloadedConfigsHash", &CommonProfile::LastDownloadedConfigsHash)
        .Field("LastTimeHuntCollected", &CommonProfile::LastTimeHuntCollected)
        .Field("HuntDroppedItems", &CommonProfile::HuntDroppedItems)
        .Field("ItemsWeight", &CommonProfile::ItemsWeight)
        .Field("HuntIterations", &CommonProfile::HuntIterations)
        .Field("QuickHuntSaveModel", &CommonProfile::QuickHuntSaveModel);
}

}  // namespace

void DescribeProfileTypes() {
    static std::once_flag once;
    // Repeated calls do nothing, and a call made while another thread is still describing waits
    // until that has finished. If a step throws, the flag stays unset and the next call starts
    // again from the first step.
    std::call_once(once, [] {
        DescribeEnums();
        DescribeReactiveValues();
        RegisterCredential();
        DescribeStoredRecords();
        DescribeSections();
    });
}

}  // namespace landrix
