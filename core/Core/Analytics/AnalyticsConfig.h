#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Core/App/Config/ConfigSection.h"

namespace landrix {

// What one analytics driver may send.
class AnalyticsDriverConfig {
public:
    // A driver's rule for one event: drop it whole, or drop some of its parameters.
    struct EventData {
        std::string Name;
        std::set<std::string> DisabledParams;
        bool FullyDisabled = false;

        // A rule that makes no sense changes nothing.
        bool MakeSense() const { return FullyDisabled || !DisabledParams.empty(); }

        // Rules are one per wire name.
        friend bool operator==(const EventData& a, const EventData& b) { return a.Name == b.Name; }
        friend bool operator<(const EventData& a, const EventData& b) { return a.Name < b.Name; }
    };

    virtual ~AnalyticsDriverConfig() = default;

    bool Enabled = true;
    bool VerboseLogging = false;
    std::set<EventData> EventsData;
    // User-property names this driver may receive.
    std::vector<std::string> Properties;

    // The rule for that wire name, or null.
    const EventData* FindRule(std::string_view name) const;
};

// The own event backend's driver settings; nothing of its own.
class QuenbylyticConfig : public AnalyticsDriverConfig {};

// The attribution driver's settings: the SDK's debug switch and its keys.
class AttributionConfig : public AnalyticsDriverConfig {
public:
    bool IsDebug = false;
    std::optional<std::string> DevKey;
    std::optional<std::string> AppId;
};

// The "Analytics" section: the hub's logging, one configuration per driver and the wire names
// that never go out.
class AnalyticsConfig : public ConfigSection {
public:
    LANDRIX_BASE(ConfigSection);

    std::string Name() const override { return "Analytics"; }

    bool EnableLogging = false;
    AnalyticsDriverConfig CloudAnalyticsDriverData;
    QuenbylyticConfig QuenbylyticDriverData;
    AttributionConfig AttributionDriverData;
    std::set<std::string> ExclusionEvents;
};

}  // namespace landrix
