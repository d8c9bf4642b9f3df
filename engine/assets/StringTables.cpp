/*
 * Answers text lookups by reading JSON tables from the asset catalog and caching them per locale.
 * The working data sits in one shared State: the public methods forward to it, and the coroutines
 * hold it weakly, so pending work does not keep it alive. A lookup goes through Find to Table,
 * which first makes sure the locale list has been applied. That list arrives through the
 * asynchronous Initialize or through a call that cannot wait for it, and whichever comes first
 * wins. A table that cannot be read is cached as empty, so the read is not repeated.
 */
#include "engine/assets/StringTables.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/assets/LiveInstances.h"
#include "engine/json/Json.h"

namespace landrix {

struct StringTables::State {
    using Entries = std::map<std::string, std::string, std::less<>>;

    // Held by reference, so the catalog must outlive the State.
    AssetCatalog& Catalog;
    std::string Folder;
    bool Initialized = false;
    std::vector<LocaleInfo> Locales;
    std::string Selected;
    Event<const std::string&> Changed;
    // Keyed by locale code, then table name, so going back to an earlier locale reuses its tables.
    // Nothing is erased and map nodes do not move, so references to the entries hold as long as
    // the State does.
    std::map<std::pair<std::string, std::string>, Entries, std::less<>> Tables;
    std::set<std::string, std::less<>> Reported;
    std::string MissingText;

    State(AssetCatalog& catalog, std::string folder) : Catalog(catalog), Folder(std::move(folder)) {}

    std::string LocaleListKey() const { return Folder + "/Locales.json"; }

    // Logs a problem the first time it is met.
    void ReportOnce(const std::string& message, LogType type) {
        if (!Reported.insert(message).second) return;
        if (type == LogType::Error) {
            Log::Error(message);
        } else {
            Log::Warning(message);
        }
    }

    // The text of a catalog asset, or none (with the reason logged) when it cannot be had.
    std::optional<std::string> ReadAsset(const std::string& key, LogType type) {
        try {
            auto handle = Catalog.LoadAsset<TextAsset>(key);
            // The text is copied out before the handle gives up the asset.
            std::string text = handle.Result()->Text;
            handle.Release();
            return text;
        } catch (const AssetError& error) {
            ReportOnce(std::string("String tables: ") + error.what(), type);
        } catch (const FileError& error) {
            ReportOnce(std::string("String tables: ") + error.what(), type);
        }
        return std::nullopt;
    }

    // Both callers check Initialized, so this runs once per State. The flag is set before anything
    // else: a failed list is not read again, and a Changed handler that does a lookup does not
    // come back here.
    void ApplyLocaleList(const std::optional<std::string>& text) {
        Initialized = true;
        std::string defaultCode;
        if (text) {
            try {
                const JsonValue list = Json::Parse(*text);
                if (!list.is_object()) throw std::invalid_argument("it holds no JSON object");
                for (const auto& locale : list.at("Locales")) {
                    Locales.emplace_back(locale.at("Code").get<std::string>(), locale.value("Name", std::string()));
                }
                defaultCode = list.value("Default", std::string());
            } catch (const std::exception& error) {
                // Locales read before the bad one are already in the vector; a broken list counts
                // as no list.
                Locales.clear();
                ReportOnce("String tables: the locale list " + LocaleListKey() + " is unreadable: " + error.what(),
                           LogType::Error);
            }
        }
        // Without locales Selected stays empty and Changed is not raised.
        if (Locales.empty()) return;
        const auto found = std::find_if(Locales.begin(), Locales.end(),
                                        [&](const LocaleInfo& locale) { return locale.Code == defaultCode; });
        if (found == Locales.end()) {
            ReportOnce("String tables: the default locale '" + defaultCode + "' is not in the list; using " +
                           Locales.front().Code,
                       LogType::Warning);
        }
        // With the list "ru", "en" a default of "en" selects "en", while "fr" or no default
        // selects "ru".
        Selected = found == Locales.end() ? Locales.front().Code : found->Code;
        // Handlers get a copy, because one that calls SelectLocale would change Selected while the
        // others are still being given it. The first selection raises the event too, not just
        // later changes.
        const std::string selected = Selected;
        Changed.Invoke(selected);
    }

    // Reads the list on the spot when a caller needs it before Initialize has finished; Initialize
    // then finds the flag set and drops its own result.
    void EnsureInitialized() {
        if (!Initialized) ApplyLocaleList(ReadAsset(LocaleListKey(), LogType::Error));
    }

    const Entries& Table(std::string_view table) {
        EnsureInitialized();
        const auto id = std::make_pair(Selected, std::string(table));
        if (const auto found = Tables.find(id); found != Tables.end()) return found->second;
        Entries entries;
        const std::string key = Folder + "/" + id.second + "/" + Selected + ".json";
        // Without a selected locale there is no file to read, and an empty table is cached under
        // the empty code.
        if (const auto text = Selected.empty() ? std::nullopt : ReadAsset(key, LogType::Warning)) {
            try {
                const JsonValue table = Json::Parse(*text);
                if (!table.is_object()) throw std::invalid_argument("it holds no JSON object");
                for (const auto& [name, value] : table.items()) {
                    if (value.is_string()) {
                        entries.emplace(name, value.get<std::string>());
                    } else {
                        // An entry of another type is skipped and reads as missing; the rest of
                        // the table stays usable.
                        ReportOnce("String tables: entry " + name + " of " + key + " is not a text", LogType::Warning);
                    }
                }
            } catch (const std::exception& error) {
                // A file that fails part way leaves no half-filled table behind.
                entries.clear();
                ReportOnce("String tables: " + key + " is unreadable: " + error.what(), LogType::Error);
            }
        }
        return Tables.emplace(id, std::move(entries)).first->second;
    }

    // Returns a pointer into the cached table, or null. The message names the locale, so the same
    // missing key is logged once for each locale it is missed in.
    const std::string* Find(std::string_view table, std::string_view key) {
        const auto& entries = Table(table);
        const auto found = entries.find(key);
        if (found != entries.end()) return &found->second;
        ReportOnce("String tables: no entry '" + std::string(key) + "' in table " + std::string(table) + " (" +
                       Selected + ")",
                   LogType::Warning);
        return nullptr;
    }

    // The missing text is returned as it stands, without the arguments. A pattern looked up
    // without arguments skips formatting, so "{0}" and "{{" stay in the result unchanged.
    std::string Get(std::string_view table, std::string_view key, const std::vector<FormatArg>& args) {
        const std::string* text = Find(table, key);
        if (!text) return MissingText;
        return args.empty() ? *text : FormatPattern(*text, args);
    }
};

namespace {

// Takes the State weakly, so the tables can be destroyed while the load is pending. AssetError and
// FileError are kept as text, to be logged only if this load still matters after the wait.
Task<> Initialize(std::weak_ptr<StringTables::State> weak, Task<AssetHandle<TextAsset>> load) {
    std::optional<std::string> text;
    std::string problem;
    try {
        const auto handle = co_await load;
        text = handle.Result()->Text;
        handle.Release();
    } catch (const AssetError& error) {
        problem = error.what();
    } catch (const FileError& error) {
        problem = error.what();
    }
    auto state = weak.lock();
    // A lookup may have applied the list during the wait. Applying it again would append every
    // locale a second time and put the selection back to the default.
    if (!state || state->Initialized) co_return;
    if (!problem.empty()) state->ReportOnce("String tables: " + problem, LogType::Error);
    state->ApplyLocaleList(text);
}

// The table, key and arguments are taken by value because the coroutine may outlive its caller's
// variables. The State is locked only after the wait.
Task<std::string> LookUpLater(std::weak_ptr<StringTables::State> weak, Task<> initialization, std::string table,
                              std::string key, std::vector<FormatArg> args) {
    co_await initialization;
    const auto state = weak.lock();
    if (!state) throw std::logic_error("The string tables were destroyed before the lookup of " + key);
    co_return state->Get(table, key, args);
}

}  // namespace

StringTables::StringTables(AssetCatalog& catalog, std::string folder)
    : _state(std::make_shared<State>(catalog, std::move(folder))) {
    // The task is kept so that InitializationOperation() and the asynchronous lookups wait on this
    // one load.
    _initialization = Initialize(_state, catalog.LoadAssetAsync<TextAsset>(_state->LocaleListKey()));
    // Registered last: if an earlier step throws, no destructor runs to take the pointer out of
    // the list again.
    detail::LiveInstances<StringTables>::Add(this);
}

StringTables::~StringTables() {
    detail::LiveInstances<StringTables>::Remove(this);
}

StringTables& StringTables::Main() {
    if (auto* main = detail::LiveInstances<StringTables>::Newest()) return *main;
    throw std::logic_error("No StringTables exist: make them at start-up.");
}

StringTables* StringTables::TryMain() { return detail::LiveInstances<StringTables>::Newest(); }

bool StringTables::IsInitialized() const { return _state->Initialized; }

const std::vector<LocaleInfo>& StringTables::AvailableLocales() {
    _state->EnsureInitialized();
    return _state->Locales;
}

const std::string& StringTables::SelectedLocale() {
    _state->EnsureInitialized();
    return _state->Selected;
}

// The list is applied first, since a code can only be checked against known locales and a list
// arriving later must not replace the choice. Selecting the current locale returns true without
// raising the event.
bool StringTables::SelectLocale(std::string_view code) {
    _state->EnsureInitialized();
    const auto& locales = _state->Locales;
    const bool known = std::any_of(locales.begin(), locales.end(), [&](const LocaleInfo& l) { return l.Code == code; });
    if (!known) return false;
    if (_state->Selected == code) return true;
    _state->Selected = std::string(code);
    const std::string selected = _state->Selected;
    _state->Changed.Invoke(selected);
    return true;
}

const Event<const std::string&>& StringTables::LocaleChanged() const { return _state->Changed; }

// Asks the table directly instead of going through Find, so an absent key is not logged; an
// unreadable table still is.
bool StringTables::HasEntry(std::string_view table, std::string_view key) {
    const auto& entries = _state->Table(table);
    return entries.find(key) != entries.end();
}

std::string StringTables::GetLocalizedString(std::string_view table, std::string_view key,
                                             const std::vector<FormatArg>& args) {
    return _state->Get(table, key, args);
}

// The result is assigned only after formatting succeeds, so a pattern that throws leaves it
// untouched as well.
bool StringTables::TryGetLocalizedString(std::string_view table, std::string_view key, std::string& result,
                                         const std::vector<FormatArg>& args) {
    const std::string* text = _state->Find(table, key);
    if (!text) return false;
    result = args.empty() ? *text : FormatPattern(*text, args);
    return true;
}

Task<std::string> StringTables::GetLocalizedStringAsync(std::string table, std::string key,
                                                        std::vector<FormatArg> args) {
    return LookUpLater(_state, _initialization, std::move(table), std::move(key), std::move(args));
}

const std::string& StringTables::MissingTranslationText() const { return _state->MissingText; }

void StringTables::SetMissingTranslationText(std::string text) { _state->MissingText = std::move(text); }

}  // namespace landrix
