/*
 * Sets up a counter for one currency and signs it in and out of the manager. Construct has to come
 * before Initialize, which uses both injected objects.
 */
#include "Scripts/CoreIntegration/Widgets/CurrencyWidget.h"

#include "Scripts/CoreIntegration/Widgets/CurrenciesViewsConfig.h"
#include "Scripts/CoreIntegration/Widgets/CurrencyWidgetsManager.h"

namespace landrix {

void CurrencyWidget::Construct(const CurrenciesViewsConfig& config, CurrencyWidgetsManager& widgetsManager) {
    _config = &config;
    _widgetsManager = &widgetsManager;
}

void CurrencyWidget::Initialize(ConsumableCurrencyType currency, const ResourceWidgetSettings& widgetSettings) {
    _resourceType = std::string(ToString(currency));
    _settings = &widgetSettings;
    const auto view = _config->GetCurrencyItemViewData(currency);
    if (Image* icon = IconImage()) icon->SetSprite(view ? view->Icon : nullptr);
    // Comes last because the manager files the counter under its resource type and shows the
    // balance at once.
    _widgetsManager->RegisterWidget(*this);
}

void CurrencyWidget::Dispose() {
    // The manager finds the counter by its resource type, so that must not change while it is
    // registered.
    if (_widgetsManager) _widgetsManager->UnregisterWidget(*this);
}

}  // namespace landrix
