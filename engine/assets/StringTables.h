#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/FormatArg.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"

namespace landrix {

struct LocaleInfo {
    LocaleInfo(std::string code, std::string name) : Code(std::move(code)), Name(std::move(name)) {}
    std::string Code;  // "ru", "en"
    std::string Name;  // as the locale calls itself
};

// Localized string tables. Content, under a folder of the asset catalog ("Localization"):
//   Locales.json          {"Default": "ru", "Locales": [{"Code": "ru", "Name": "Русский"}, ...]}
//   <Table>/<code>.json   {"key": "text with {0} fields", ...}, one table per locale
// Initialization reads the locale list on a later frame and selects the default locale; a
// lookup made earlier reads it at once. Tables load on first use. A missing table, key or list is
// logged once and reads as missing; a key is looked up in the selected locale only.
// The most recently made instance still alive is the main one (Main()).
class StringTables {
public:
    explicit StringTables(AssetCatalog& catalog, std::string folder = "Localization");
    ~StringTables();
    StringTables(const StringTables&) = delete;
    StringTables& operator=(const StringTables&) = delete;

    static StringTables& Main();
    static StringTables* TryMain();

    // Completes when the locale list is read and the default locale selected.
    Task<> InitializationOperation() const { return _initialization; }
    bool IsInitialized() const;

    const std::vector<LocaleInfo>& AvailableLocales();
    // The code of the selected locale; empty when no locale is available.
    const std::string& SelectedLocale();
    // Selects an available locale; false, with nothing changed, for any other code. Selecting
    // another locale than the current one raises LocaleChanged with its code.
    bool SelectLocale(std::string_view code);
    const Event<const std::string&>& LocaleChanged() const;

    bool HasEntry(std::string_view table, std::string_view key);
    // The entry's text with the arguments put in (without arguments the text stands as it is).
    // A missing entry gives MissingTranslationText(); a pattern that does not fit the arguments
    // throws std::runtime_error.
    std::string GetLocalizedString(std::string_view table, std::string_view key,
                                   const std::vector<FormatArg>& args = {});
    // The same, false for a missing entry (result untouched then).
    bool TryGetLocalizedString(std::string_view table, std::string_view key, std::string& result,
                               const std::vector<FormatArg>& args = {});
    // The same once initialization has completed.
    Task<std::string> GetLocalizedStringAsync(std::string table, std::string key, std::vector<FormatArg> args = {});

    // What a missing entry reads as; empty unless set.
    const std::string& MissingTranslationText() const;
    void SetMissingTranslationText(std::string text);

    struct State;

private:
    std::shared_ptr<State> _state;
    Task<> _initialization;
};

}  // namespace landrix
