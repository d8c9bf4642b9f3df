/*
 * Turns the stored drop into reward views with the help of the providers. Construct and SetRewards
 * have to come before Initialize, which is the one place where views are made.
 */
#include "core/Core/App/Hunt/Popups/HuntRewardPopup.h"

#include "core/Core/App/Hunt/BaseHuntRewardView.h"
#include "core/Core/App/Hunt/IHuntItemTemplateProvider.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

namespace landrix {

void HuntRewardPopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                                IPlatformNavigationStack& navigationStack,
                                std::vector<IHuntItemTemplateProvider*> providers) {
    Popup::Construct(localizer, audioService, navigationStack);
    _providers = std::move(providers);
}

void HuntRewardPopup::Initialize() {
    if (_tapText) _tapText->SetText(Localizer()->Translate(_tapKey));
    if (_titleText) _titleText->SetText(Localizer()->Translate(_titleKey));
    if (_loot) {
        AddView(_loot->FirstCurrency(), _loot->FirstCurrencyAmount());
        AddView(_loot->SecondCurrency(), _loot->SecondCurrencyAmount());
        // Items are not merged, so two drops of the same id ask for two views.
        for (const auto& item : _loot->DroppedItems()) AddView(item.ItemId, item.Amount);
    }
    // The base initialization runs last, when the texts and views are already in place.
    Popup::Initialize();
}

void HuntRewardPopup::AddView(const std::string& id, std::int32_t amount) {
    if (!_itemsRoot) return;
    // The first provider to return a view ends the search, so list order decides between two that
    // know the same id. An id unknown to them all is skipped.
    for (IHuntItemTemplateProvider* provider : _providers)
        if (provider->GetElement(id, amount, *_itemsRoot)) return;
}

}  // namespace landrix
