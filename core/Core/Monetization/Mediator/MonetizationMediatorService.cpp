/*
 * Gates, runs and counts spot calls, and decides when a used-up spot opens again. CallSpot checks
 * availability, copies the configuration and hands it to the handler of its activity type.
 * Rewarded spots keep two numbers in the profile: ads watched in the current cycle and cycles
 * completed. A finished cycle goes through SaveCycleProgress to TrackAndResetCycle, which starts
 * the reset and cooldown timers that IsSpotCanBeCalled consults. InitializeAsync sends the saved
 * cycles through the same TrackAndResetCycle, so both paths follow one set of rules.
 */
#include "core/Core/Monetization/Mediator/MonetizationMediatorService.h"

#include <algorithm>

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "core/Core/Monetization/Advertisement/AdsInterWithTimerService.h"
#include "core/Core/Monetization/Advertisement/AdsService.h"
#include "core/Core/Monetization/Advertisement/IAdsMediator.h"
#include "core/Core/Monetization/Mediator/Config/SpotsConfig.h"
#include "core/Core/Monetization/Mediator/Popups/AdTimerPopup.h"
#include "core/Core/System/IInternetTime.h"
#include "core/Core/Utility/Timers/TimerUtility.h"
#include "core/Utilities/Engine/InputUtility.h"

namespace landrix {

namespace {
const char* const NotCallableMessage = "В данный момент спот не может быть вызван.";
const char* const RewardErrorMessage = "Произошла ошибка во время показа реворда";
const char* const NoMediatorMessage = "No ads mediator added";

std::string InsufficientMessage(const SpotModel& spot) { return "Не хватает валюты " + spot.PriceCurrency; }
}  // namespace

// Keeps plain pointers, so everything passed in must outlive the service. Only the mediator may be
// null, and CallBanner checks for that.
void MonetizationMediatorService::Construct(Wallet& wallet, SpotsConfig& config, AdsService& adsService,
                                            TimerUtility& timers, CommonProfile& profile,
                                            IPanelLoaderT<AdTimerPopup>& adTimerPopupLoader,
                                            IPanelLoaderT<PurchaseResultPopup>& purchaseResultPopupLoader,
                                            AdsInterWithTimerService& adsInterWithTimerService,
                                            IInternetTime& internetTime, IAdsMediator* mediator) {
    _wallet = &wallet;
    _config = &config;
    _adsService = &adsService;
    _timers = &timers;
    _profile = &profile;
    _adTimerPopupLoader = &adTimerPopupLoader;
    _purchaseResultPopupLoader = &purchaseResultPopupLoader;
    _adsInterWithTimerService = &adsInterWithTimerService;
    _internetTime = &internetTime;
    _mediator = mediator;
}

void MonetizationMediatorService::DeclareRequirements(std::vector<RequireServiceAttribute>& requirements) const {
    Service::DeclareRequirements(requirements);
    requirements.push_back(RequireServiceAttribute::Of<AdsService>());
    requirements.push_back(RequireServiceAttribute::Of<ProfileService>());
}

Task<> MonetizationMediatorService::InitializeAsync() {
    // The names are collected first because TrackAndResetCycle can erase entries of the very map
    // being walked.
    std::vector<std::string> names;
    for (const auto& [name, progress] : _profile->AdsCyclesOnSpots) names.push_back(name);
    for (auto name = names.rbegin(); name != names.rend(); ++name) TrackAndResetCycle(*name);
    co_return;
}

void MonetizationMediatorService::Terminate() {
    // Dropping a timer disposes it without firing Reset, so the cycles in the profile survive for
    // the next start. A timer held by both maps goes only once both have released it.
    _resetTimers.clear();
    _cdTimers.clear();
    Service::Terminate();
}

// --- queries -------------------------------------------------------------------------------------

const SpotModel* MonetizationMediatorService::GetSpotInfo(const std::string& spotName) const {
    const SpotModel* spot = _config->Find(spotName);
    if (!spot)
        LogError("Спот " + spotName + " не создан в конфиге. Открыть конфиг и проверить что он существует.");
    return spot;
}

bool MonetizationMediatorService::IsSpotExist(const std::string& spotName) const {
    // Asks the configuration directly, so a missing spot is a plain false here and logs no error,
    // unlike GetSpotInfo.
    return _config->Find(spotName) != nullptr;
}

bool MonetizationMediatorService::IsSpotCanBeCalled(const std::string& spotName) const {
    const SpotModel* spot = GetSpotInfo(spotName);
    if (!spot) return false;
    const auto cycles = _profile->AdsCyclesOnSpots.find(spotName);
    // No entry means no completed cycle. Only rewarded calls create entries, so offers, payments
    // and banners pass here, and so does a spot whose cycles were just forgotten, even if a timer
    // for it still runs.
    if (cycles == _profile->AdsCyclesOnSpots.end()) return true;
    // With three cycles configured, Progress 2 leaves one cycle to play once the cooldown is gone,
    // while Progress 3 blocks the spot until its reset.
    return cycles->second.Progress < static_cast<std::int32_t>(spot->CyclesConfig.size()) &&
           !_cdTimers.contains(spotName);
}

std::shared_ptr<CooldownTimer> MonetizationMediatorService::TryGetTimer(const std::string& spotName) const {
    // When every cycle is used this is the reset timer itself, because StartCooldownTimer files it
    // under the cooldowns too. The text shown then counts down to the reset.
    const auto found = _cdTimers.find(spotName);
    return found == _cdTimers.end() ? nullptr : found->second;
}

bool MonetizationMediatorService::IsSpotCalledNeededTimes(const std::string& spotName, std::int32_t target) const {
    const auto found = _profile->SpotsProgress.find(spotName);
    // Compares for equality: a count of 4 against a target of 3 is false. A spot without a counter
    // is false for every target, 0 included.
    return found != _profile->SpotsProgress.end() && found->second->Value() == target;
}

std::shared_ptr<const IReadOnlyReactiveProperty<std::int32_t>> MonetizationMediatorService::GetSpotCallProgress(
    const std::string& spotName) {
    // CallSpot raises this same property object, so a caller may subscribe before the first call
    // and still see the count change.
    auto& count = _profile->SpotsProgress[spotName];
    if (!count) count = std::make_shared<ReactiveProperty<std::int32_t>>(0);
    return count;
}

void MonetizationMediatorService::ResetSpotInfo(const std::string& spotName) {
    if (spotName.empty()) return;
    _profile->AdsProgressOnSpots.erase(spotName);
    _profile->AdsCyclesOnSpots.erase(spotName);
}

void MonetizationMediatorService::ElementHided(const std::string& spotName) {
    const SpotModel* spot = GetSpotInfo(spotName);
    if (!spot) return;
    // Drops only the ads watched in an unfinished cycle: after 1 of 3, the next opening starts
    // from 0 again. Completed cycles stay.
    if (spot->IsCleanAfterHide) _profile->AdsProgressOnSpots.erase(spotName);
    // These spots get no timers from TrackAndResetCycle, so closing the element is what gives them
    // their cycles back.
    if (spot->ResetType == CyclesResetType::AfterClose) _profile->AdsCyclesOnSpots.erase(spotName);
}

// --- calls ---------------------------------------------------------------------------------------

Task<SpotResult> MonetizationMediatorService::CallSpot(std::string spotName) {
    // Lives in this coroutine's frame, so it lasts until the awaited call has finished.
    CancellationTokenSource cts;
    co_return co_await CallSpot(std::move(spotName), cts);
}

Task<SpotResult> MonetizationMediatorService::CallSpot(std::string spotName, CancellationTokenSource& cts) {
    // A true answer also proves that the spot exists, which is why the lookup below is
    // dereferenced without a null check.
    if (!IsSpotCanBeCalled(spotName)) co_return SpotResult(SpotResultType::CanNotBeCalled, NotCallableMessage);
    // A copy: a configuration update during the call does not change the running spot.
    const SpotModel spot = *_config->Find(spotName);
    // The handlers take the spot by reference across their own suspensions; the copy in this frame
    // stays alive until they finish.
    SpotResult result = co_await RunActivity(spot, cts);
    // Reached whatever the outcome, so NotReady, Error and InsufficientCurrency count as calls
    // too. Only a refusal by the check at the top is neither announced nor counted. The name goes
    // out before the count rises.
    _spotHasBeenCalled.OnNext(spotName);
    auto& count = _profile->SpotsProgress[spotName];
    if (count)
        count->SetValue(count->Value() + 1);
    else
        count = std::make_shared<ReactiveProperty<std::int32_t>>(1);
    co_return result;
}

Task<SpotResult> MonetizationMediatorService::RunActivity(const SpotModel& spot, CancellationTokenSource& cts) {
    switch (spot.ActivityType) {
        case SpotActivityType::None:
            co_return SpotResult(SpotResultType::Empty, "Спот пустой. Ничего не настроено.");
        case SpotActivityType::Inter:
            co_return co_await CallInter(spot, cts);
        case SpotActivityType::Reward:
            co_return co_await CallReward(spot, cts);
        case SpotActivityType::Banner:
            co_return CallBanner(spot);
        case SpotActivityType::OfferForInGameCurrency:
            co_return co_await CallOffer(spot);
        case SpotActivityType::PayWithInGameCurrency:
            co_return CallPayment(spot);
    }
    // Reached only by a value with no case above, such as a new activity type that has not been
    // given a handler.
    const std::string message = "Тип " + SpotNames::Of(spot.ActivityType) + " не представлен в switch-е";
    LogError(message);
    co_return SpotResult(SpotResultType::Error, message);
}

Task<SpotResult> MonetizationMediatorService::CallInter(const SpotModel& spot, CancellationTokenSource& cts) {
    // Held in the coroutine frame, so each return below releases it, and it also covers the
    // warning popup.
    const Subscription inputLock = InputUtility::DisableEventSystem();
    // An interstitial is a single ad with none watched before it, hence the fixed 1 and 0 where
    // CallReward passes its cycle's numbers.
    const AdPlacementInfo placement(spot.SpotName, spot.SpotName, 1, 0);
    if (spot.IsShowWarningPopupBeforeAd) {
        AdTimerPopup* popup = co_await _adTimerPopupLoader->LoadPanel();
        // Initialize starts the countdown, so it comes right before showing. How the popup was
        // closed is not looked at: the interstitial follows either way.
        popup->Initialize(static_cast<float>(_config->AdTimerPopupDurationInSeconds), _config->AdTimerPopupReward);
        co_await popup->ShowAndWaitForHideAsync();
    }
    const AdsResult shown = co_await _adsService->ShowInterstitial(placement, cts);
    if (shown == AdsResult::Success) {
        _profile->AdsProgressOnSpots.erase(spot.SpotName);
        co_return SpotResult(SpotResultType::AllAdsWatchedSuccessfully, SpotActivityType::Inter, 1, 1,
                             "Интер успешно показан и вся реклама отсмотрена");
    }
    if (shown == AdsResult::NotReady) {
        _profile->AdsProgressOnSpots.erase(spot.SpotName);
        co_return SpotResult(SpotResultType::NotReady, SpotActivityType::Inter, "Интер не готов");
    }
    co_return SpotResult(SpotResultType::Error, SpotActivityType::Inter, "Произошла ошибка во время показа интера");
}

Task<SpotResult> MonetizationMediatorService::CallReward(const SpotModel& spot, CancellationTokenSource& cts) {
    // Not const, unlike in CallInter, because the reward branch releases it early.
    Subscription inputLock = InputUtility::DisableEventSystem();
    const std::string& name = spot.SpotName;
    // Checked with contains first, so that reading does not create a cycle entry. The number of
    // completed cycles is also the index of the cycle to play: 0 completed means CyclesConfig[0].
    const auto cycles = _profile->AdsCyclesOnSpots.contains(name) ? _profile->AdsCyclesOnSpots[name].Progress : 0;
    // Taken before the ad is shown; the ad about to run is therefore number watched + 1.
    const std::int32_t watched = _profile->AdsProgressOnSpots[name];
    const auto cycleCount = static_cast<std::int32_t>(spot.CyclesConfig.size());
    if (cycles < 0 || cycles >= cycleCount) {
        // The configuration has lost cycles the profile counted, or never had one.
        const std::string message = "У реворд спота " + name + " нет цикла номер " + std::to_string(cycles) +
                                    ". Открыть конфиг и добавить хотя бы один цикл.";
        LogError(message);
        co_return SpotResult(SpotResultType::Error, SpotActivityType::Reward, message);
    }
    const AdsCycleModel cycle = spot.CyclesConfig[static_cast<std::size_t>(cycles)];
    const AdPlacementInfo placement(name, name, cycle.AdsCount, watched);
    const AdsResult shown = co_await _adsService->ShowRewarded(placement, cts);

    // The cycle ends with the ad that reaches AdsCount. For AdsCount 3, watched 2 gives 3 >= 3 and
    // finishes it, while watched 0 gives 1 and falls through to the partial result.
    if (shown == AdsResult::Success && watched + 1 >= cycle.AdsCount) {
        // The ads needed by the following cycle, or -1 after the last. With cycles of 1 and 3 ads,
        // finishing the first reports 3 and finishing the second reports -1.
        const std::int32_t next =
            cycles < cycleCount - 1 ? spot.CyclesConfig[static_cast<std::size_t>(cycles + 1)].AdsCount : -1;
        SpotResult result(SpotResultType::AllAdsWatchedSuccessfully, SpotActivityType::Reward, watched + 1,
                          cycle.AdsCount, next, "Реворд успешно показан и вся реклама отсмотрена");
        // The next cycle has to start from 0 watched ads. This, the saved cycle and the credit
        // below all happen before the popup is awaited, so none of them depends on it closing.
        _profile->AdsProgressOnSpots.erase(name);
        SaveCycleProgress(name);
        // Without a configured reward there is nothing to credit and no popup to show.
        if (!spot.HasReward()) co_return result;
        _wallet->Currencies().Add(spot.RewardCurrency, spot.RewardAmount, name, name);
        // Released before the popup, so the player can close it.
        inputLock.Dispose();
        co_await ShowRewardPopup(spot);
        co_return result;
    }
    if (shown == AdsResult::Success) {
        // The cycle entry is left alone here, so no cooldown starts between the ads of one cycle.
        _profile->AdsProgressOnSpots[name] += 1;
        co_return SpotResult(SpotResultType::SuccessfullyShowed, SpotActivityType::Reward, watched + 1, cycle.AdsCount,
                             "Реворд успешно показан");
    }
    // Neither this outcome nor the error below changes the watched count, so the player continues
    // from the same ad.
    if (shown == AdsResult::NotReady)
        co_return SpotResult(SpotResultType::NotReady, SpotActivityType::Reward, "Реворд не готов");
    co_return SpotResult(SpotResultType::Error, SpotActivityType::Reward, RewardErrorMessage);
}

SpotResult MonetizationMediatorService::CallBanner(const SpotModel& spot) {
    if (!_mediator) {
        LogError(NoMediatorMessage);
        return SpotResult(SpotResultType::Error, NoMediatorMessage);
    }
    // Only sets the requirement flag. Switching the banner off is reported as SuccessfullyShowed
    // as well, with the value in the message.
    _mediator->IsBannerRequired().SetValue(spot.IsActivateBanner);
    return SpotResult(SpotResultType::SuccessfullyShowed,
                      std::string("IsBannerRequired = ") + (spot.IsActivateBanner ? "True" : "False"));
}

std::optional<SpotResult> MonetizationMediatorService::CheckBalance(const SpotModel& spot) {
    // An empty optional means the price can be paid. An exact match is enough: a balance of 100
    // covers a price of 100, and 99 is refused.
    if (_wallet->GetConsumable(spot.PriceCurrency)->Value() >= spot.PriceAmount) return std::nullopt;
    const std::string message = InsufficientMessage(spot);
    LogError(message);
    return SpotResult(SpotResultType::InsufficientCurrency, spot.ActivityType, message);
}

Task<SpotResult> MonetizationMediatorService::CallOffer(const SpotModel& spot) {
    // Checked before the popup, so a player who cannot pay never sees the offer. No input lock is
    // taken here, as the popup has to be closed by the player.
    if (auto refused = CheckBalance(spot)) co_return *refused;
    co_await ShowRewardPopup(spot);
    // The balance may have been spent while the popup was open.
    if (auto refused = CheckBalance(spot)) co_return *refused;
    // No co_await lies between the second check and this removal, so other main-thread code cannot
    // spend the balance in between.
    _wallet->Currencies().Remove(spot.PriceCurrency, spot.PriceAmount, spot.SpotName, spot.SpotName);
    _wallet->Currencies().Add(spot.RewardCurrency, spot.RewardAmount, spot.SpotName, spot.SpotName);
    co_return SpotResult(SpotResultType::SuccessfullyBought, spot.ActivityType, "Покупка прошла успешно.");
}

SpotResult MonetizationMediatorService::CallPayment(const SpotModel& spot) {
    if (auto refused = CheckBalance(spot)) return *refused;
    // Only takes the price; unlike CallOffer, nothing is credited in return.
    _wallet->Currencies().Remove(spot.PriceCurrency, spot.PriceAmount, spot.SpotName, spot.SpotName);
    return SpotResult(SpotResultType::SuccessfullyBought, spot.ActivityType, "Оплата прошла успешно.");
}

Task<> MonetizationMediatorService::ShowRewardPopup(const SpotModel& spot) {
    // Finishes only when the popup is hidden, so code after an awaited call runs once the player
    // is done with it.
    PurchaseResultPopup* popup = co_await _purchaseResultPopupLoader->LoadPanel();
    const PurchaseResultPopup::Rewards rewards{{spot.RewardCurrency, spot.RewardAmount}};
    popup->SetRewards(rewards);
    co_await popup->ShowAndWaitForHideAsync();
}

// --- cycles and their timers ---------------------------------------------------------------------

void MonetizationMediatorService::SaveCycleProgress(const std::string& spotName) {
    // Creates the entry when this is the spot's first completed cycle.
    auto& progress = _profile->AdsCyclesOnSpots[spotName];
    // Must be set before TrackAndResetCycle runs, because both timers are measured from this
    // moment.
    progress.LastTriggerTime = _internetTime->ServerNow();
    progress.Progress += 1;
    TrackAndResetCycle(spotName);
}

void MonetizationMediatorService::TrackAndResetCycle(const std::string& spotName) {
    const SpotModel* spot = GetSpotInfo(spotName);
    // Cycles only make sense for ad spots. A saved entry whose spot has left the configuration or
    // changed to another type is dropped here.
    if (!spot || (spot->ActivityType != SpotActivityType::Inter && spot->ActivityType != SpotActivityType::Reward)) {
        _profile->AdsCyclesOnSpots.erase(spotName);
        return;
    }
    const auto progress = _profile->AdsCyclesOnSpots.find(spotName);
    if (progress == _profile->AdsCyclesOnSpots.end()) {
        LogError("Прогресс модель резета не найдена. Проверь логику работы {spotName} спота");
        return;
    }
    // Past this check Progress is at least 1, which the index Progress - 1 in StartCooldownTimer
    // relies on.
    if (progress->second.Progress <= 0) {
        LogError("Прогресс меньше одного. Значит никакого кд не нужно.");
        _profile->AdsCyclesOnSpots.erase(progress);
        return;
    }
    // These spots get neither a cooldown between cycles nor a timed reset.
    if (spot->ResetType == CyclesResetType::Never || spot->ResetType == CyclesResetType::AfterClose) return;
    // A running reset timer is kept, so later cycles do not start a second one. The reset goes
    // first because StartCooldownTimer may share its timer, and because an overdue reset sets
    // Progress to 0, which cancels the cooldown.
    if (!_resetTimers.contains(spotName)) StartResetTimer(*spot);
    StartCooldownTimer(*spot);
}

void MonetizationMediatorService::StartResetTimer(const SpotModel& spot) {
    // Copied because the callback below captures it and runs long after the spot reference is
    // gone.
    const std::string name = spot.SpotName;
    auto& progress = _profile->AdsCyclesOnSpots[name];
    DateTime resetAt;
    if (spot.ResetType == CyclesResetType::AfterSeconds) {
        // The delay counts from the last cycle, so nothing starts while cycles remain. With three
        // cycles, Progress 2 returns here. At Progress 3 and 3600 seconds to reset, a cycle
        // finished 600 seconds ago leaves 3000.
        if (progress.Progress < static_cast<std::int32_t>(spot.CyclesConfig.size())) return;
        resetAt = progress.LastTriggerTime.AddSeconds(spot.SecondsToReset);
    } else {
        // The remaining reset type ends at the midnight after the last finished cycle, used up or
        // not. A cycle finished at 22:00 leaves two hours, or 7200 seconds.
        resetAt = progress.LastTriggerTime.Date().AddDays(1);
    }
    const double seconds = (resetAt - _internetTime->ServerNow()).TotalSeconds();
    if (seconds < 0) {
        // Fell due while the game was closed.
        progress.Progress = 0;
        // The entry stays with Progress 0, which StartCooldownTimer takes as nothing to wait for
        // and IsSpotCanBeCalled as a fresh start.
        return;
    }
    // The cast drops the fraction, so 90.7 seconds become 90.
    auto timer = std::make_shared<CooldownTimer>(*_timers, static_cast<std::int64_t>(seconds));
    // The timer's own stream holds the callback. A shared pointer captured there would make the
    // timer keep itself alive.
    std::weak_ptr<CooldownTimer> weak = timer;
    _resetTimers[name] = timer;
    AddDisposer(timer->Reset().Subscribe([this, name, weak](const Unit&) {
        _profile->AdsCyclesOnSpots.erase(name);
        // A strong reference for the comparison below, taken before the map lets go of the timer.
        const auto self = weak.lock();
        _resetTimers.erase(name);
        const auto cooldown = _cdTimers.find(name);
        if (cooldown == _cdTimers.end()) return;
        // Either this same timer, shared because all cycles were used, or a separate cooldown
        // between cycles. It leaves the map before being fired, so its own callback finds nothing
        // to erase. A separate one is ended early so that its watchers hear that the spot is open;
        // the shared one is already firing.
        const auto other = cooldown->second;
        _cdTimers.erase(cooldown);
        if (other != self) other->ResetTimer();
    }));
}

void MonetizationMediatorService::StartCooldownTimer(const SpotModel& spot) {
    const std::string name = spot.SpotName;
    const auto& progress = _profile->AdsCyclesOnSpots[name];
    // StartResetTimer has just found the reset overdue, so the spot is open at once.
    if (progress.Progress == 0) return;
    if (progress.Progress >= static_cast<std::int32_t>(spot.CyclesConfig.size())) {
        // Every cycle is used: blocked until the reset.
        const auto reset = _resetTimers.find(name);
        // The same object sits in both maps, so the spot counts as cooling down until the reset
        // fires.
        if (reset != _resetTimers.end()) _cdTimers[name] = reset->second;
        return;
    }
    // Progress counts finished cycles, so the one just finished is at Progress - 1: after the
    // first cycle that is CyclesConfig[0]. Its CoolDown decides the wait before the next.
    const auto& completed = spot.CyclesConfig[static_cast<std::size_t>(progress.Progress - 1)];
    const double seconds =
        (progress.LastTriggerTime.AddSeconds(completed.CoolDown) - _internetTime->ServerNow()).TotalSeconds();
    // Already over, typically when rebuilding at start. A CoolDown of 300 with the cycle finished
    // 400 seconds ago gives -100, while 100 seconds ago gives 200 and a timer.
    if (seconds < 0) return;
    auto timer = std::make_shared<CooldownTimer>(*_timers, static_cast<std::int64_t>(seconds));
    std::weak_ptr<CooldownTimer> weak = timer;
    _cdTimers[name] = timer;
    AddDisposer(timer->Reset().Subscribe([this, name, weak](const Unit&) {
        const auto found = _cdTimers.find(name);
        // By now the name may belong to a newer timer, so the entry is erased only if it is still
        // this one.
        if (found != _cdTimers.end() && found->second == weak.lock()) _cdTimers.erase(found);
    }));
}

}  // namespace landrix
