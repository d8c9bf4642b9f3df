/*
 * Registers names for the members and enum values of the configuration records, through which the
 * JSON layer reads and writes them and the editor draws them. A field's string is its key in the
 * cached and shipped files. The string given for a section class is also its file name unless the
 * class overrides Name, so changing either string cuts the link to existing files. Registration
 * runs once, through DescribeConfigTypes, which describes the shared records and some sections
 * itself and leaves the spot and hunt records to two helpers.
 */
#include "core/Core/App/Config/ConfigTypes.h"

#include <mutex>

#include "core/Core/App/Config/CommonConfig.h"
#include "core/Core/App/Config/ConfigSection.h"
#include "core/Core/App/EnergyMechanic/EnergyConfigModel.h"
#include "core/Core/App/Hunt/Config/HuntConfig.h"
#include "core/Core/App/Wallet/Data/CurrencySettings.h"
#include "core/Core/App/Wallet/Data/CurrencyValueType.h"
#include "core/Core/Monetization/Advertisement/AdSdkMediator/AdSdkMediatorConfig.h"
#include "core/Core/Monetization/Mediator/Attributes/SpotsAttribute.h"
#include "core/Core/Monetization/Mediator/Config/SpotsConfig.h"
#include "core/Core/Monetization/Mediator/CoreSpots.h"
#include "core/Core/Social/SocialConfig.h"
#include "engine/meta/Describe.h"

namespace landrix {

namespace {
// Has no guard of its own and relies on being called inside the call_once block of
// DescribeConfigTypes, after ConfigSection, the base of SpotsConfig, has been described.
void DescribeSpotTypes() {
    // C++ cannot list an enum's names by itself, so each value is paired with its text by hand; a
    // value added to the enum needs a line here to get a name.
    Describe<SpotActivityType>("SpotActivityType")
        .Value(SpotActivityType::None, "None")
        .Value(SpotActivityType::Inter, "Inter")
        .Value(SpotActivityType::Reward, "Reward")
        .Value(SpotActivityType::Banner, "Banner")
        .Value(SpotActivityType::OfferForInGameCurrency, "OfferForInGameCurrency")
        .Value(SpotActivityType::PayWithInGameCurrency, "PayWithInGameCurrency");
    // Each pair ties a string to an enumerator and not to a number, so reordering the enum leaves
    // this table correct.
    Describe<CyclesResetType>("CyclesResetType")
        .Value(CyclesResetType::Never, "Never")
        .Value(CyclesResetType::AfterClose, "AfterClose")
        .Value(CyclesResetType::NextDay, "NextDay")
        .Value(CyclesResetType::AfterSeconds, "AfterSeconds");
    // The compiler checks the member pointers but not the strings: renaming a member breaks the
    // build here, and keeping the old string then keeps existing JSON readable.
    Describe<AdsCycleModel>("AdsCycleModel")
        .Field("CoolDown", &AdsCycleModel::CoolDown)
        .Field("AdsCount", &AdsCycleModel::AdsCount);
    // Described without the ConfigSection base, so it is a plain record with no file of its own. A
    // new member needs a Field line here, or it is neither read from JSON nor written to it.
    Describe<SpotModel>("SpotModel")
        .Field("SpotName", &SpotModel::SpotName)
        .Field("ActivityType", &SpotModel::ActivityType)
        .Field("IsForceShowInter", &SpotModel::IsForceShowInter)
        .Field("IsShowWarningPopupBeforeAd", &SpotModel::IsShowWarningPopupBeforeAd)
        .Field("IsActivateBanner", &SpotModel::IsActivateBanner)
        .Field("IsCleanAfterHide", &SpotModel::IsCleanAfterHide)
        .Field("CyclesConfig", &SpotModel::CyclesConfig)
        .Field("ResetType", &SpotModel::ResetType)
        .Field("SecondsToReset", &SpotModel::SecondsToReset)
        .Field("PriceCurrency", &SpotModel::PriceCurrency)
        .Field("PriceAmount", &SpotModel::PriceAmount)
        .Field("RewardCurrency", &SpotModel::RewardCurrency)
        .Field("RewardAmount", &SpotModel::RewardAmount)
        .Field("InAppBundleName", &SpotModel::InAppBundleName);
    // Keys absent from the JSON keep their value: a file with only AdTimerPopupDurationInSeconds
    // changes that number and leaves AdTimerPopupReward and Spots as they were. When Spots is
    // present it is replaced as a whole and not merged with the earlier content.
    Describe<SpotsConfig>("SpotsConfig")
        .Base<ConfigSection>()
        .Field("AdTimerPopupDurationInSeconds", &SpotsConfig::AdTimerPopupDurationInSeconds)
        .Field("AdTimerPopupReward", &SpotsConfig::AdTimerPopupReward)
        .Field("Spots", &SpotsConfig::Spots);
    // The attribute marks the enum itself and not one of its values, so one call covers the whole
    // list. Each string repeats its enumerator exactly, which is why the sixth shop entries read
    // "Six" while their neighbours use ordinals; text that refers to these names has to use that
    // spelling.
    Describe<CoreSpots>("CoreSpots")
        .Attributes(SpotsAttribute())
        .Value(CoreSpots::RevivePopupRevive, "RevivePopupRevive")
        .Value(CoreSpots::RevivePopupClose, "RevivePopupClose")
        .Value(CoreSpots::RevivePopupAutoClose, "RevivePopupAutoClose")
        .Value(CoreSpots::InAppShopSoftCurrencyFirst, "InAppShopSoftCurrencyFirst")
        .Value(CoreSpots::InAppShopSoftCurrencySecond, "InAppShopSoftCurrencySecond")
        .Value(CoreSpots::InAppShopSoftCurrencyThird, "InAppShopSoftCurrencyThird")
        .Value(CoreSpots::InAppShopSoftCurrencyFourth, "InAppShopSoftCurrencyFourth")
        .Value(CoreSpots::InAppShopSoftCurrencyFifth, "InAppShopSoftCurrencyFifth")
        .Value(CoreSpots::InAppShopSoftCurrencySix, "InAppShopSoftCurrencySix")
        .Value(CoreSpots::InAppShopHardCurrencyFirst, "InAppShopHardCurrencyFirst")
        .Value(CoreSpots::InAppShopHardCurrencySecond, "InAppShopHardCurrencySecond")
        .Value(CoreSpots::InAppShopHardCurrencyThird, "InAppShopHardCurrencyThird")
        .Value(CoreSpots::InAppShopHardCurrencyFourth, "InAppShopHardCurrencyFourth")
        .Value(CoreSpots::InAppShopHardCurrencyFifth, "InAppShopHardCurrencyFifth")
        .Value(CoreSpots::InAppShopHardCurrencySix, "InAppShopHardCurrencySix")
        .Value(CoreSpots::InAppShopLootboxFirst, "InAppShopLootboxFirst")
        .Value(CoreSpots::InAppShopLootboxSecond, "InAppShopLootboxSecond")
        .Value(CoreSpots::InAppShopLootboxThird, "InAppShopLootboxThird")
        .Value(CoreSpots::InAppShopDailyRewardSkipAds, "InAppShopDailyRewardSkipAds")
        .Value(CoreSpots::InAppShopDailyRewardSkipCurrency, "InAppShopDailyRewardSkipCurrency")
        .Value(CoreSpots::InAppShopDailyRewardClicked, "InAppShopDailyRewardClicked")
        .Value(CoreSpots::BundleBought, "BundleBought")
        .Value(CoreSpots::FirstDailyOfferSlot, "FirstDailyOfferSlot")
        .Value(CoreSpots::SecondDailyOfferSlot, "SecondDailyOfferSlot")
        .Value(CoreSpots::ThirdDailyOfferSlot, "ThirdDailyOfferSlot")
        .Value(CoreSpots::RechargeEnergyPopupLeft, "RechargeEnergyPopupLeft")
        .Value(CoreSpots::RechargeEnergyPopupRight, "RechargeEnergyPopupRight")
        .Value(CoreSpots::QuickHuntAds, "QuickHuntAds");
}

// Like DescribeSpotTypes, depends on the caller's once-block and on ConfigSection being described
// first, here for HuntConfig.
void DescribeHuntTypes() {
    Describe<HuntCurrencyIncomeModel>("HuntCurrencyIncomeModel")
        .Field("Currency", &HuntCurrencyIncomeModel::Currency)
        .Field("BaseIncomePerMinute", &HuntCurrencyIncomeModel::BaseIncomePerMinute)
        .Field("IncreasePercentPerLevelPassed", &HuntCurrencyIncomeModel::IncreasePercentPerLevelPassed);
    // The type's string is stated by hand and not derived from the struct, so renaming the struct
    // leaves the registered name unchanged.
    Describe<ItemModel>("ItemModel")
        .Field("ItemName", &ItemModel::ItemName)
        .Field("Weight", &ItemModel::Weight)
        .Field("Amount", &ItemModel::Amount);
    Describe<HuntItemDropModel>("HuntItemDropModel")
        .Field("Name", &HuntItemDropModel::Name)
        .Field("RewardPeriod", &HuntItemDropModel::RewardPeriod)
        .Field("Items", &HuntItemDropModel::Items);
    // The key here is "RewardsPeriod", while HuntItemDropModel uses "RewardPeriod". A file that
    // mixes them up does not set the intended member, which then keeps the value it had.
    Describe<HuntConfig>("HuntConfig")
        .Base<ConfigSection>()
        .Field("MaxHuntTimeInSeconds", &HuntConfig::MaxHuntTimeInSeconds)
        .Field("RewardsPeriod", &HuntConfig::RewardsPeriod)
        .Field("QuickHuntSecondsAnalog", &HuntConfig::QuickHuntSecondsAnalog)
        .Field("QuickHuntEnergyCost", &HuntConfig::QuickHuntEnergyCost)
        .Field("QuickHuntEnergyCyclesPerDay", &HuntConfig::QuickHuntEnergyCyclesPerDay)
        .Field("FirstHuntCurrency", &HuntConfig::FirstHuntCurrency)
        .Field("SecondHuntCurrency", &HuntConfig::SecondHuntCurrency)
        .Field("ItemDrop", &HuntConfig::ItemDrop);
}
}  // namespace

void DescribeConfigTypes() {
    static std::once_flag once;
    // Callers that arrive during the first run wait until it ends, so none returns to
    // half-registered types. If a description throws, the flag stays unset and the next call runs
    // the whole block again from the start.
    std::call_once(once, [] {
        Describe<CurrencyValueType>("CurrencyValueType")
            .Value(CurrencyValueType::Currency, "Currency")
            .Value(CurrencyValueType::Timer, "Timer");
        // The icon fields are only named here. Their JSON form, as catalog references, is supplied
        // by RegisterCoreTypes, so this function alone is not enough to read or write them.
        Describe<CurrencySettings>("CurrencySettings")
            .Field("Name", &CurrencySettings::Name)
            .Field("Default", &CurrencySettings::Default)
            .Field("ValueType", &CurrencySettings::ValueType)
            .Field("TrackIncome", &CurrencySettings::TrackIncome)
            .Field("TrackExpense", &CurrencySettings::TrackExpense)
            .Field("OtherIcons", &CurrencySettings::OtherIcons)
            .Field("DefaultIcon", &CurrencySettings::DefaultIcon);
        // CommonConfig holds this record under the key "EnergyConfig", and an object there
        // replaces the record as a whole. A file that gives only MaxValue therefore does not keep
        // an earlier SecondsToRestoreSingleEnergy.
        Describe<EnergyConfigModel>("EnergyConfigModel")
            .Field("MaxValue", &EnergyConfigModel::MaxValue)
            .Field("SecondsToRestoreSingleEnergy", &EnergyConfigModel::SecondsToRestoreSingleEnergy);

        // Has no fields, since the base class holds no data; it is described so that the sections
        // below can name it as their base, and it stands ahead of all of them.
        Describe<ConfigSection>("ConfigSection");
        // The backend addresses form a grid of five services by three environments, 15 keys in
        // all. Another service in ServerAddressKind would need three more fields here, one each
        // for Debug, Prerelease and Release.
        Describe<CommonConfig>("CommonConfig")
            .Base<ConfigSection>()
            .Field("MinimalAppVersion", &CommonConfig::MinimalAppVersion)
            .Field("IsEditorSaveSystemEnabled", &CommonConfig::IsEditorSaveSystemEnabled)
            .Field("IsEditorSaveSystemSyncWithServer", &CommonConfig::IsEditorSaveSystemSyncWithServer)
            .Field("InternetReachabilityCheckDelaySec", &CommonConfig::InternetReachabilityCheckDelaySec)
            .Field("RecheckReachabilitySec", &CommonConfig::RecheckReachabilitySec)
            .Field("SpinnerMaxTime", &CommonConfig::SpinnerMaxTime)
            .Field("CheckNetworkAddress", &CommonConfig::CheckNetworkAddress)
            .Field("EnergyConfig", &CommonConfig::EnergyConfig)
            .Field("Currencies", &CommonConfig::Currencies)
            .Field("NonConsumables", &CommonConfig::NonConsumables)
            .Field("DebugAuthAddress", &CommonConfig::DebugAuthAddress)
            .Field("PrereleaseAuthAddress", &CommonConfig::PrereleaseAuthAddress)
            .Field("ReleaseAuthAddress", &CommonConfig::ReleaseAuthAddress)
            .Field("DebugGameStateAddress", &CommonConfig::DebugGameStateAddress)
            .Field("PrereleaseGameStateAddress", &CommonConfig::PrereleaseGameStateAddress)
            .Field("ReleaseGameStateAddress", &CommonConfig::ReleaseGameStateAddress)
            .Field("DebugProfileAddress", &CommonConfig::DebugProfileAddress)
            .Field("PrereleaseProfileAddress", &CommonConfig::PrereleaseProfileAddress)
            .Field("ReleaseProfileAddress", &CommonConfig::ReleaseProfileAddress)
            .Field("DebugAnalyticsAddress", &CommonConfig::DebugAnalyticsAddress)
            .Field("PrereleaseAnalyticsAddress", &CommonConfig::PrereleaseAnalyticsAddress)
            .Field("ReleaseAnalyticsAddress", &CommonConfig::ReleaseAnalyticsAddress)
            .Field("DebugConfigAddress", &CommonConfig::DebugConfigAddress)
            .Field("PrereleaseConfigAddress", &CommonConfig::PrereleaseConfigAddress)
            .Field("ReleaseConfigAddress", &CommonConfig::ReleaseConfigAddress)
            .Field("ServerProjectName", &CommonConfig::ServerProjectName)
            .Field("SupportChatAppId", &CommonConfig::SupportChatAppId)
            .Field("SupportChatDomain", &CommonConfig::SupportChatDomain)
            .Field("ReviveDuration", &CommonConfig::ReviveDuration)
            .Field("ReviveShowRestartDuration", &CommonConfig::ReviveShowRestartDuration);
        // GdprDelay is the wait before the consent question; Gdpr::InitializeAsync reads it when
        // that wait begins, so a later change does not affect a wait already running.
        Describe<SocialConfig>("SocialConfig")
            .Base<ConfigSection>()
            .Field("GdprDelay", &SocialConfig::GdprDelay)
            .Field("PrivacyPolicyLink", &SocialConfig::PrivacyPolicyLink)
            .Field("TermsOfUseLink", &SocialConfig::TermsOfUseLink);
        // The unit ids are kept per platform, two platforms by three ad formats, so one JSON file
        // can carry the values for both Android and iOS.
        Describe<AdSdkMediatorConfig>("AdSdkMediatorConfig")
            .Base<ConfigSection>()
            .Field("EnableLogging", &AdSdkMediatorConfig::EnableLogging)
            .Field("AndroidBannerAdUnitId", &AdSdkMediatorConfig::AndroidBannerAdUnitId)
            .Field("AndroidInterAdUnitId", &AdSdkMediatorConfig::AndroidInterAdUnitId)
            .Field("AndroidRewardAdUnitId", &AdSdkMediatorConfig::AndroidRewardAdUnitId)
            .Field("IOSBannerAdUnitId", &AdSdkMediatorConfig::IOSBannerAdUnitId)
            .Field("IOSInterAdUnitId", &AdSdkMediatorConfig::IOSInterAdUnitId)
            .Field("IOSRewardAdUnitId", &AdSdkMediatorConfig::IOSRewardAdUnitId)
            .Field("BannerBackgroundColor", &AdSdkMediatorConfig::BannerBackgroundColor)
            .Field("BannerCloseColor", &AdSdkMediatorConfig::BannerCloseColor);
        // Both helpers describe a section derived from ConfigSection, so they are called after its
        // description above.
        DescribeSpotTypes();
        DescribeHuntTypes();
    });
}

}  // namespace landrix
