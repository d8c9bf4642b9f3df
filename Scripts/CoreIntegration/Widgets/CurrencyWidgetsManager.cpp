/*
 * Passes wallet changes on to the counters, kept per currency name in order of registration, so
 * the last in a list is the most recent. Registering reads the balance directly from the wallet;
 * Initialize subscribes to later changes, and Dispose ends that and forgets the counters. Showing
 * the numbers is left to the animation controller.
 */
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"

#include <algorithm>

#include "Scripts/CoreIntegration/Widgets/CurrencyWidget.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "core/Core/App/Wallet/Wallet.h"
#include "engine/scene/Transform.h"

namespace landrix {

void CurrencyWidgetsManager::Construct(Wallet& wallet, ResourceWidgetsAnimationController& animationController) {
    _wallet = &wallet;
    _animationController = &animationController;
}

void CurrencyWidgetsManager::Initialize() {
    _walletChanged = _wallet->OnChanged().Subscribe(
        [this](const std::vector<TransactionRecord>& records, const SourceData& source) {
            for (const auto& record : records) {
                const auto found = _activeWidgets.find(record.Currency);
                // A list stays in the map after its last counter leaves, so an empty one has to be
                // skipped before back() is called.
                if (found == _activeWidgets.end() || found->second.empty()) continue;
                // The total comes from the wallet; the record supplies only the currency and the
                // change.
                const int balance = Balance(record.Currency);
                auto& widgets = found->second;
                // With three counters, 0 and 1 jump and 2 animates; with one, the loop does
                // nothing. Counters already destroyed give null and are passed over.
                for (std::size_t i = 0; i + 1 < widgets.size(); ++i)
                    if (CurrencyWidget* widget = widgets[i].Get())
                        _animationController->UpdateResourceWidgetImmediately(*widget, balance);
                if (CurrencyWidget* latest = widgets.back().Get())
                    _animationController->UpdateResourceWidget(*latest, static_cast<int>(record.Change), balance,
                                                               source.Position, nullptr);
            }
        });
}

void CurrencyWidgetsManager::Dispose() {
    _walletChanged.Dispose();
    _activeWidgets.clear();
}

int CurrencyWidgetsManager::Balance(const std::string& currency) const { return _wallet->GetConsumable(currency)->Value(); }

void CurrencyWidgetsManager::RegisterWidget(CurrencyWidget& widget) {
    auto& widgets = _activeWidgets[widget.ResourceType()];
    if (widgets.empty()) widgets.reserve(2);
    _animationController->UpdateResourceWidgetImmediately(widget, Balance(widget.ResourceType()));
    widgets.emplace_back(widget);
}

void CurrencyWidgetsManager::UnregisterWidget(CurrencyWidget& widget) {
    const auto found = _activeWidgets.find(widget.ResourceType());
    if (found == _activeWidgets.end()) return;
    // Matches by address and keeps the order of the rest, so when the latest counter leaves, the
    // one registered before it becomes the most recent again.
    std::erase_if(found->second, [&widget](const Ref<CurrencyWidget>& each) { return each.Get() == &widget; });
}

bool CurrencyWidgetsManager::TryGetMostRecentWidgetFlyTargetPos(const std::string& type, Vec3& pos) const {
    const auto found = _activeWidgets.find(type);
    if (found != _activeWidgets.end() && !found->second.empty())
        if (const CurrencyWidget* latest = found->second.back().Get()) {
            pos = latest->GetTransform().Position();
            return true;
        }
    // Reached with no list, an empty one or a destroyed latest counter. pos is written here too,
    // so the caller does not keep an old value.
    pos = Vec3::zero;
    return false;
}

}  // namespace landrix
