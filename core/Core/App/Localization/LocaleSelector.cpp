#include "core/Core/App/Localization/LocaleSelector.h"

#include "engine/assets/StringTables.h"
#include "engine/async/Waits.h"

namespace landrix {

void LocaleSelector::SetLocale(std::string_view localeCode) { StringTables::Main().SelectLocale(localeCode); }

// The code is copied: the selector may be gone by the time the tables are ready.
void LocaleSelector::Start() { SelectWhenTablesAreReady(_localName).Forget(); }

Task<> LocaleSelector::SelectWhenTablesAreReady(std::string localeCode) {
    auto tablesReady = StringTables::Main().InitializationOperation();
    co_await tablesReady;
    SetLocale(localeCode);
}

}  // namespace landrix
