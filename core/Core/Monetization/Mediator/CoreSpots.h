/*
 * Lets code refer to the built-in spots by enum member instead of by string. The enum overloads of
 * MonetizationMediatorService turn a member into its name through SpotNames::Of and continue with
 * that string, so a member and its entry in the configuration have to be renamed together.
 * SpotsConfig::Find matches names exactly.
 */
#pragma once

#include <cstdint>

namespace landrix {

// The framework's own spots; each member's name is its spot's name in SpotsConfig.
enum class CoreSpots : std::int32_t {
    RevivePopupRevive = 0,
    RevivePopupClose = 1,
    RevivePopupAutoClose = 2,
    InAppShopSoftCurrencyFirst = 3,
    InAppShopSoftCurrencySecond = 4,
    InAppShopSoftCurrencyThird = 5,
    InAppShopSoftCurrencyFourth = 6,
    InAppShopSoftCurrencyFifth = 7,
    InAppShopSoftCurrencySix = 8,
    InAppShopHardCurrencyFirst = 9,
    InAppShopHardCurrencySecond = 10,
    InAppShopHardCurrencyThird = 11,
    InAppShopHardCurrencyFourth = 12,
    InAppShopHardCurrencyFifth = 13,
    InAppShopHardCurrencySix = 14,
    InAppShopLootboxFirst = 15,
    InAppShopLootboxSecond = 16,
    InAppShopLootboxThird = 17,
    InAppShopDailyRewardSkipAds = 18,
    InAppShopDailyRewardSkipCurrency = 19,
    InAppShopDailyRewardClicked = 20,
    BundleBought = 21,
    FirstDailyOfferSlot = 22,
    SecondDailyOfferSlot = 23,
    ThirdDailyOfferSlot = 24,
    RechargeEnergyPopupLeft = 25,
    RechargeEnergyPopupRight = 26,
    QuickHuntAds = 27,
};

}  // namespace landrix
