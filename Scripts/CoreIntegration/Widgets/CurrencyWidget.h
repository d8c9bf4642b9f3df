#pragma once

#include <string>

#include "Scripts/CoreIntegration/ConsumableCurrencyType.h"
#include "Scripts/CoreIntegration/Widgets/BaseResourceWidget.h"

namespace landrix {

class CurrenciesViewsConfig;
class CurrencyWidgetsManager;

// A counter of one wallet currency: shows its icon and balance and animates its changes through
// the currency widgets' manager while it is registered there. The manager holds it weakly, so a
// counter destroyed without Dispose is only skipped.
class CurrencyWidget : public BaseResourceWidget {
public:
    void Construct(const CurrenciesViewsConfig& config, CurrencyWidgetsManager& widgetsManager);

    // Shows the currency's icon (none without one) and registers with the manager, which shows
    // the balance at once.
    void Initialize(ConsumableCurrencyType currency, const ResourceWidgetSettings& widgetSettings);
    // Leaves the manager.
    void Dispose();

    const std::string& ResourceType() const override { return _resourceType; }
    void SetResourceType(std::string resourceType) override { _resourceType = std::move(resourceType); }
    const ResourceWidgetSettings* Settings() const override { return _settings; }
    void SetSettings(const ResourceWidgetSettings* settings) override { _settings = settings; }

private:
    const CurrenciesViewsConfig* _config = nullptr;
    CurrencyWidgetsManager* _widgetsManager = nullptr;
    std::string _resourceType;
    const ResourceWidgetSettings* _settings = nullptr;
};

}  // namespace landrix
