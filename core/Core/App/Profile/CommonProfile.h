#pragma once

// CommonProfile: the framework's main profile section, file "Common.json". Members are listed in
// the order they are written: the public ones, then the section's Version, then the internal ones
// that only the framework's own services touch (the wallet, timers and spots).

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Core/App/Audio/Settings/AudioState.h"
#include "core/Core/App/ConsentFlow/GdprState.h"
#include "core/Core/App/Hunt/Data/HuntItemDropSaveModel.h"
#include "core/Core/App/Hunt/Data/ItemDropSaveModel.h"
#include "core/Core/App/Hunt/Data/IterationsSaveModel.h"
#include "core/Core/App/Hunt/Data/QuickHuntSaveModel.h"
#include "core/Core/App/Profile/AttState.h"
#include "core/Core/App/Profile/Credential.h"
#include "core/Core/App/Profile/ProfileSection.h"
#include "core/Core/Monetization/Mediator/SpotCyclesProgressModel.h"
#include "core/Core/App/Audio/Settings/IAudioStatesProfile.h"
#include "core/Core/Vibration/IVibrationStateProfile.h"
#include "core/Core/Vibration/VibrationState.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/math/DateTime.h"
#include "engine/math/TimeSpan.h"
#include "engine/reactive/ReactiveProperty.h"

namespace landrix {

class CommonProfile : public ProfileSection, public IAudioStatesProfile, public IVibrationStateProfile {
public:
    LANDRIX_BASE(ProfileSection, IAudioStatesProfile, IVibrationStateProfile);

    // The player's switches as the audio and vibration services follow them.
    ReactiveProperty<AudioState>& MusicState() override { return Music; }
    ReactiveProperty<AudioState>& SoundsState() override { return Sounds; }
    ReactiveProperty<VibrationState>& VibrationSetting() override { return Vibration; }

    // The display state of an overlay module that shows only its background.
    static constexpr std::int32_t OverlayBackgroundState = 3;

    // UserId starts as the device's identifier (empty when no application runs).
    CommonProfile();

    std::string Name() const override { return "Common"; }

    // Stamped with the server time by the first load.
    DateTime FirstOpen;
    // The server time of the last focus loss or quit.
    std::optional<DateTime> PauseTime;
    std::int64_t PlayedTimeMilliseconds = 0;
    bool IsPermanentSent = false;
    // The device identifier the backend knows this player by; a stored value wins over the device's.
    std::string UserId;
    ReactiveProperty<GdprState> Gdpr{GdprState::NotAsked};
    ReactiveProperty<AttState> Att{AttState::NotDetermined};
    // Raised by one at every start: the first run is session 0.
    ReactiveProperty<std::int32_t> Session{-1};
    // Seconds of unscaled frame time while the profiles are loaded.
    ReactiveProperty<float> TotalPlayTime{0.0f};
    ReactiveProperty<AudioState> Music{AudioState::Enabled};
    ReactiveProperty<AudioState> Sounds{AudioState::Enabled};
    ReactiveProperty<bool> LogsWidgetEnabled{false};
    // Display states of the FPS and memory overlay's four modules (0 full ... 4 off).
    ReactiveProperty<std::int32_t> OverlayFpsState{OverlayBackgroundState};
    ReactiveProperty<std::int32_t> OverlayRamState{OverlayBackgroundState};
    ReactiveProperty<std::int32_t> OverlayAudioState{OverlayBackgroundState};
    ReactiveProperty<std::int32_t> OverlayAdvancedState{OverlayBackgroundState};
    ReactiveProperty<bool> SkipAds{false};
    ReactiveProperty<std::int32_t> RewardedVideoCounter{0};
    ReactiveProperty<std::int32_t> InterVideoCounter{0};
    ReactiveProperty<std::int32_t> SessionRewardedVideoCounter{0};
    ReactiveProperty<std::int32_t> SessionInterVideoCounter{0};
    ReactiveProperty<std::int32_t> SessionFocusCounter{0};
    ReactiveProperty<std::int32_t> LevelsPassedCount{0};
    ReactiveProperty<VibrationState> Vibration{VibrationState::Enabled};
    // Null until the backend registers the player.
    std::optional<std::string> ServerUserId;
    Credential AuthToken;
    Credential AccessToken;
    Credential RefreshToken;
    std::optional<std::string> VolatileSendVersion;
    DateTime AccessTokenExpireTime;
    std::optional<std::string> LastDownloadedConfigsHash;
    DateTime LastTimeHuntCollected = DateTime::UnixEpoch;
    std::vector<ItemDropSaveModel> HuntDroppedItems;
    std::vector<HuntItemDropSaveModel> ItemsWeight;
    std::vector<IterationsSaveModel> HuntIterations;
    landrix::QuickHuntSaveModel QuickHuntSaveModel;

    // Internal: the wallet's items and caches, by item name.
    std::map<std::string, std::shared_ptr<ReactiveProperty<bool>>> NonConsumables;
    std::map<std::string, std::shared_ptr<ReactiveProperty<TimeSpan>>> Timers;
    std::map<std::string, std::shared_ptr<ReactiveProperty<std::int32_t>>> Wallet;
    std::map<std::string, double> TimersCache;
    std::map<std::string, std::int32_t> WalletCache;
    std::set<std::string> UsedCurrencies;
    // Internal: the spot engine's state, by spot name.
    std::map<std::string, std::int32_t> AdsProgressOnSpots;
    std::map<std::string, SpotCyclesProgressModel> AdsCyclesOnSpots;
    std::optional<DateTime> LastEnergyUsed;
    std::map<std::string, std::shared_ptr<ReactiveProperty<std::int32_t>>> SpotsProgress;
    // Internal: ids of the support commands already applied, oldest first, per list.
    std::vector<std::string> AppliedGlobalCommands;
    std::vector<std::string> AppliedPersonalCommands;
};

}  // namespace landrix
