/*
 * Registers the fields of the shop's configuration records and of its saved progress, by name,
 * with the engine's type descriptions. All of it runs inside one guarded call, so repeated calls
 * do no further work. Records come before those that contain them, ending with the profile section
 * that holds the whole progress.
 */
#include "core/Core/App/InappShop/InAppShopTypes.h"

#include <mutex>

#include "core/Core/App/InappShop/BundleConfigModel.h"
#include "core/Core/App/InappShop/DailyOffersSlotsModel.h"
#include "core/Core/App/InappShop/DailySeriesRewardModel.h"
#include "core/Core/App/InappShop/InAppShopProfile.h"
#include "core/Core/App/Profile/ProfileTypes.h"
#include "engine/meta/Describe.h"

namespace landrix {

void DescribeInAppShopTypes() {
    static std::once_flag once;
    // Callers on other threads wait here until the first run has finished, so none returns with
    // the types half described. If the run throws, the flag stays unset and the next call starts
    // again.
    std::call_once(once, [] {
        // The profile section base and the reactive int are described there.
        DescribeProfileTypes();
        // The name string and the member pointer are separate: renaming a C++ member leaves the
        // described name as it was until the string is changed too.
        Describe<BundleConfigModel>("BundleConfigModel")
            .Field("ProductName", &BundleConfigModel::ProductName)
            .Field("BlockerSpotName", &BundleConfigModel::BlockerSpotName)
            .Field("SpotCallTargetCount", &BundleConfigModel::SpotCallTargetCount);
        Describe<DailySeriesRewardModel>("DailySeriesRewardModel")
            .Field("RewardType", &DailySeriesRewardModel::RewardType)
            .Field("RewardAmount", &DailySeriesRewardModel::RewardAmount)
            .Field("SecondsTimoutBeforeReward", &DailySeriesRewardModel::SecondsTimoutBeforeReward)
            .Field("FreeSkipSpotName", &DailySeriesRewardModel::FreeSkipSpotName)
            .Field("PayedSkipSpotName", &DailySeriesRewardModel::PayedSkipSpotName);
        Describe<DailyOfferModel>("DailyOfferModel")
            .Field("ItemId", &DailyOfferModel::ItemId)
            .Field("SpotName", &DailyOfferModel::SpotName)
            .Field("Amount", &DailyOfferModel::Amount)
            .Field("Weight", &DailyOfferModel::Weight);
        Describe<SlotDailyOfferModel>("SlotDailyOfferModel").Field("DailyOffers", &SlotDailyOfferModel::DailyOffers);
        // DailyOffers is the list of slots here, but the list of offers within one slot in
        // SlotDailyOfferModel. Two slots with three offers each make two entries here, each
        // holding three.
        Describe<DailyOffersSlotsModel>("DailyOffersSlotsModel")
            .Field("SecondsToReset", &DailyOffersSlotsModel::SecondsToReset)
            .Field("DailyOffers", &DailyOffersSlotsModel::DailyOffers);
        Describe<DailyRewardProgressModel>("DailyRewardProgressModel")
            .Field("Progress", &DailyRewardProgressModel::Progress)
            .Field("LastResetTime", &DailyRewardProgressModel::LastResetTime)
            .Field("LastCollectedTime", &DailyRewardProgressModel::LastCollectedTime)
            .Field("IsWaitSkipped", &DailyRewardProgressModel::IsWaitSkipped);
        Describe<DailyOfferProgressModel>("DailyOfferProgressModel")
            .Field("CurrentDailyOffer", &DailyOfferProgressModel::CurrentDailyOffer)
            .Field("IsPurchased", &DailyOfferProgressModel::IsPurchased);
        // DailySlots holds the offer each slot shows now with its purchase flag, while the
        // configured slots above hold the offers to draw from.
        Describe<DailyOffersSaveModel>("DailyOffersSaveModel")
            .Field("LastResetTime", &DailyOffersSaveModel::LastResetTime)
            .Field("DailySlots", &DailyOffersSaveModel::DailySlots);
        // The base has to be described already, which the DescribeProfileTypes call at the top
        // sees to.
        Describe<InAppShopProfile>("InAppShopProfile")
            .Base<ProfileSection>()
            .Field("DailyReward", &InAppShopProfile::DailyReward)
            .Field("DailyOffers", &InAppShopProfile::DailyOffers);
    });
}

}  // namespace landrix
