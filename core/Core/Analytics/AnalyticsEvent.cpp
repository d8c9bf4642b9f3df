/*
 * Resolves an event's two names from its attribute and renders the event as text for logs.
 */
#include "core/Core/Analytics/AnalyticsEvent.h"

#include "engine/meta/TypeName.h"

namespace landrix {

// Copies the attribute's views into owned strings.
EventNames AnalyticsEvent::GetName(const AnalyticsEventAttribute& attribute) {
    return {std::string(attribute.Name),
            std::string(attribute.OverrideName.empty() ? attribute.Name : attribute.OverrideName)};
}

std::string AnalyticsEvent::ToString() const {
    // On a polymorphic object typeid gives the runtime class, not AnalyticsEvent.
    std::string text = _names.Name + " (" + TypeNameOf(typeid(*this)) + ") with params:\n";
    if (_params.Empty()) return text + "Empty\n";
    for (const auto& [name, value] : _params) text += name + ": " + value.ToJsonText() + "\n";
    return text;
}

}  // namespace landrix
