/*
 * Shows granted rewards as rows built from item templates. Construct supplies the providers,
 * SetRewards asks them for each item and creates the rows, and Initialize translates the texts and
 * connects the button at each show.
 */
#include "core/Core/UI/Purchases/PurchaseResultPopup.h"

#include "core/Core/App/InappShop/DefaultPurchaseReward.h"
#include "core/Core/App/InappShop/IShopItemTemplateProvider.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace landrix {

void PurchaseResultPopup::Construct(ILocalizer& localizer, ICommonSoundPlayer* audioService,
                                    IPlatformNavigationStack& navigationStack,
                                    std::vector<IShopItemTemplateProvider*> viewProviders) {
    Popup::Construct(localizer, audioService, navigationStack);
    _viewProviders = std::move(viewProviders);
}

void PurchaseResultPopup::SetRewards(const Rewards& rewards) {
    // Amounts of equal ids are not added up: the same item with 5 and with 10 gives two rows, not
    // one with 15. An item unknown to every provider is left out without an error.
    for (const auto& [itemId, amount] : rewards) {
        for (const IShopItemTemplateProvider* provider : _viewProviders) {
            const auto itemTemplate = provider->GetTemplate(itemId);
            if (!itemTemplate) continue;
            Instantiate<DefaultPurchaseReward>(*_purchaseRewardTemplate, _rewardsParent.Get()).Initialize(*itemTemplate, amount);
            // Without this, an item known to two providers would get two rows.
            break;
        }
    }
}

void PurchaseResultPopup::Initialize() {
    Popup::Initialize();
    if (_headerText) _headerText->SetText(Localizer()->Translate(_headerKey));
    if (_buttonText) _buttonText->SetText(Localizer()->Translate(_buttonKey));
    // This listener survives a hide, so it is only made when none is active.
    if (_button && _buttonClick.IsDisposed()) _buttonClick = _button->OnClick().Subscribe([this] { Ok(); });
}

}  // namespace landrix
