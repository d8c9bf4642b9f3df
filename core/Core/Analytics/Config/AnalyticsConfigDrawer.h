#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Core/Analytics/AnalyticsConfig.h"
#include "core/Core/Analytics/AnalyticsEventCatalogue.h"
#include "core/Core/App/Config/ConfigSectionDrawer.h"
#include "engine/gui/GuiStyle.h"

namespace landrix {

// The editor of the "Analytics" section. For each driver it switches the driver on or off, edits
// the user properties it may receive, and switches off single events or single parameters of an
// event, as rules in the driver's record. Events and parameters are offered from the event
// catalogue, never typed in; rules for no catalogued event, or that switch nothing off, are pruned.
class AnalyticsConfigDrawer final : public ConfigSectionDrawerT<AnalyticsConfig> {
public:
    AnalyticsConfigDrawer();

    void Draw(Prefs& prefs, AnalyticsConfig& config, const std::vector<ConfigSection*>& configs) override;

private:
    using EventData = AnalyticsDriverConfig::EventData;

    void DrawAnalyticsDriver(AnalyticsDriverConfig& config, Prefs& prefs, std::string_view name);
    void DrawEvent(AnalyticsDriverConfig& config, const AnalyticsEventCatalogue::Entry& event);
    static void DrawPropertiesList(std::vector<std::string>& properties);

    std::vector<AnalyticsEventCatalogue::Entry> _events;
    GuiStyle _titleLabel;
    // Stands in for an event that has no rule yet; taken into the rules once it switches something off.
    EventData _temporaryData;
};

}  // namespace landrix
