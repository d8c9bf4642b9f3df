#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace landrix {

// Every concrete analytics event class with its wire name and the names of the parameters it
// declares, in registration order: the framework's events, then the game's. Each layer registers
// its events from its type registration; an event registered again is not added twice.
class AnalyticsEventCatalogue {
public:
    struct Entry {
        std::string Name;
        std::vector<std::string> Parameters;
    };

    static void Register(std::string_view name, std::vector<std::string> parameters);
    static const std::vector<Entry>& Entries();
    // Whether an event of that wire name is catalogued.
    static bool Contains(std::string_view name);

    // The framework's fifteen events.
    static void RegisterFrameworkEvents();
};

}  // namespace landrix
