#pragma once

#include <string>
#include <string_view>

#include "core/Core/Analytics/AnalyticsValue.h"

namespace landrix {

// What an event class declares of itself: its wire name, whether it goes out once per player, and
// the name some services receive in its place (empty for the wire name).
struct AnalyticsEventAttribute {
    constexpr AnalyticsEventAttribute(std::string_view name, bool isUnique = false,
                                      std::string_view overrideName = {})
        : Name(name), IsUnique(isUnique), OverrideName(overrideName) {}

    std::string_view Name;
    bool IsUnique;
    std::string_view OverrideName;
};

struct EventNames {
    std::string Name;
    std::string OverrideName;

    friend bool operator==(const EventNames&, const EventNames&) = default;
};

// The base of every analytics event. Each event class declares
//     static constexpr AnalyticsEventAttribute Attribute{"Level Start"};
// and its constructor adds the parameters in their wire order.
class AnalyticsEvent {
public:
    virtual ~AnalyticsEvent() = default;

    const EventNames& Names() const { return _names; }
    bool IsUnique() const { return _isUnique; }

    const AnalyticsParams& GetParams() const { return _params; }
    // Replaces an earlier value of the same name, keeping its place.
    void AddParam(std::string_view name, AnalyticsValue value) { _params.Set(name, std::move(value)); }
    void SetParams(AnalyticsParams params) { _params = std::move(params); }

    // "<wire name> (<class>) with params:" and one "name: json" line a parameter, or "Empty".
    std::string ToString() const;

    // A copy keeps the names and parameters; the hub sends copies so that the caller's event is not changed.
    AnalyticsEvent(const AnalyticsEvent&) = default;
    AnalyticsEvent& operator=(const AnalyticsEvent&) = default;

    static EventNames GetName(const AnalyticsEventAttribute& attribute);
    template <class TEvent>
    static EventNames GetName() {
        return GetName(TEvent::Attribute);
    }

protected:
    explicit AnalyticsEvent(const AnalyticsEventAttribute& attribute)
        : _names(GetName(attribute)), _isUnique(attribute.IsUnique) {}

private:
    EventNames _names;
    bool _isUnique;
    AnalyticsParams _params;
};

}  // namespace landrix
