/*
 * Keeps one process-wide list of analytics event names with their parameter names. Register
 * appends to a shared vector, which Entries exposes and Contains searches, so an event has to be
 * registered before a lookup can find it. RegisterFrameworkEvents adds the framework's part
 * through the same Register, from parameter names written out by hand.
 */
#include "core/Core/Analytics/AnalyticsEventCatalogue.h"

#include <algorithm>

#include "core/Core/Analytics/Events/AdRevenueEvent.h"
#include "core/Core/Analytics/Events/AdWatchEvent.h"
#include "core/Core/Analytics/Events/BannerClickEvent.h"
#include "core/Core/Analytics/Events/CurrencyAddEvent.h"
#include "core/Core/Analytics/Events/CurrencyRemoveEvent.h"
#include "core/Core/Analytics/Events/GameCloseEvent.h"
#include "core/Core/Analytics/Events/GameOpenEvent.h"
#include "core/Core/Analytics/Events/GdprHidedWithResultEvent.h"
#include "core/Core/Analytics/Events/InappPurchaseEvent.h"
#include "core/Core/Analytics/Events/InappPurchaseEventAF.h"
#include "core/Core/Analytics/Events/RegisterEvent.h"
#include "core/Core/Analytics/Events/RetentionHalfHourEvent.h"
#include "core/Core/Analytics/Events/TutorialFinishEvent.h"
#include "core/Core/Analytics/Events/TutorialStartEvent.h"
#include "core/Core/Analytics/Events/TutorialStepCompleteEvent.h"
#include "engine/sdk/AttributionSdkNames.h"

namespace landrix {
namespace {

// A function-local static is built on first use, so registering works even from another file's
// static initialisation.
std::vector<AnalyticsEventCatalogue::Entry>& Catalogue() {
    static std::vector<AnalyticsEventCatalogue::Entry> entries;
    return entries;
}

}  // namespace

// An entry counts as known only if both the name and the whole parameter list match, order
// included. The same name with {"id", "step"} and then {"step", "id"} therefore gives two entries.
void AnalyticsEventCatalogue::Register(std::string_view name, std::vector<std::string> parameters) {
    auto& entries = Catalogue();
    const bool known = std::any_of(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.Name == name && entry.Parameters == parameters;
    });
    if (!known) entries.push_back(Entry{std::string(name), std::move(parameters)});
}

// This is the live list, not a copy: a later Register can reallocate it and invalidate iterators
// and element references a caller still holds.
const std::vector<AnalyticsEventCatalogue::Entry>& AnalyticsEventCatalogue::Entries() {
    return Catalogue();
}

// Compares the name alone, so one match is enough whatever parameters were registered with it.
bool AnalyticsEventCatalogue::Contains(std::string_view name) {
    const auto& entries = Catalogue();
    return std::any_of(entries.begin(), entries.end(), [name](const Entry& entry) { return entry.Name == name; });
}

// Calling this again adds nothing, as Register skips identical entries. Nothing here compares the
// lists with the event classes, so a parameter renamed there has to be renamed here too.
void AnalyticsEventCatalogue::RegisterFrameworkEvents() {
    const std::vector<std::string> currencyChange = {"type",   "id",      "source_type", "source_id",
                                                     "amount", "balance", "level_number"};
    Register(AdRevenueEvent::Attribute.Name,
             {"demandSource", "netPayout", "currency", "platform", "result", "impressionDepth", "impressionId",
              "placementType", "priceAccuracy", "instanceName", "countryCode", "instanceId", "attribution_id",
              "lifetimeRevenue"});
    Register(AdWatchEvent::Attribute.Name,
             {"result", "type", "origin", "item", "demand", "progress", "mechanic_type", "impressionId"});
    Register(BannerClickEvent::Attribute.Name, {"id"});
    Register(CurrencyAddEvent::Attribute.Name, currencyChange);
    Register(CurrencyRemoveEvent::Attribute.Name, currencyChange);
    Register(GameCloseEvent::Attribute.Name, {"session_number", "duration"});
    Register(GameOpenEvent::Attribute.Name, {"session_number"});
    Register(GdprHidedWithResultEvent::Attribute.Name, {"Result"});
    Register(InappPurchaseEvent::Attribute.Name, {"currencyUser", "amountUser", "pack", "amount", "extra", "product", "id"});
    // The SDK names are converted explicitly because a string_view does not turn into a
    // std::string implicitly.
    Register(InappPurchaseEventAF::Attribute.Name,
             {"pack", "amount", "extra", std::string(AttributionSdkNames::CurrencyParameter),
              std::string(AttributionSdkNames::RevenueParameter), "product", "id"});
    Register(RegisterEvent::Attribute.Name, {});
    Register(RetentionHalfHourEvent::Attribute.Name, {});
    Register(TutorialFinishEvent::Attribute.Name, {"id", "duration"});
    Register(TutorialStartEvent::Attribute.Name, {"id"});
    Register(TutorialStepCompleteEvent::Attribute.Name, {"id", "step", "duration_gametime"});
}

}  // namespace landrix
