/*
 * Keeps typed values in a map in memory and mirrors them to a JSON file. The constructor fills the
 * map through Load, the getters only look into it, and setters and deletions change the map and
 * raise _dirty when something really changed. Save rewrites the whole file from the map and clears
 * _dirty; the destructor calls it if the flag is still up.
 */
#include "engine/app/PreferenceStore.h"

#include <cmath>
#include <limits>

#include "engine/app/Files.h"
#include "engine/app/Log.h"
#include "engine/json/Json.h"

namespace landrix {
namespace {

// Null both for a missing key and for a value of another kind, so the getters fall back to the
// default in either case: after SetInt("a", 3), GetFloat("a", 1) gives 1, not 3.
template <class T>
const T* Find(const std::map<std::string, std::variant<std::int32_t, float, std::string>>& values,
              const std::string& key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

PreferenceStore::PreferenceStore(std::filesystem::path file) : _file(std::move(file)) { Load(); }

PreferenceStore::~PreferenceStore() {
    if (_dirty && !_file.empty()) Save();
}

void PreferenceStore::Load() {
    if (!Files::Exists(_file)) return;
    JsonValue document;
    try {
        document = Json::Parse(Files::ReadAllText(_file));
        // Caught just below, so valid JSON such as [1, 2] is moved aside like a syntax error.
        if (!document.is_object()) throw std::runtime_error("the file holds no JSON object");
    } catch (const std::exception& error) {
        const auto aside = std::filesystem::path(_file.string() + ".corrupt");
        Log::Error("Preferences in " + _file.string() + " are unreadable (" + error.what() +
                   "); starting empty, the file is moved to " + aside.string());
        std::error_code moveError;
        // The error_code form does not throw, so a failed move is logged and construction goes on.
        // _dirty stays false: nothing is written until a value changes.
        std::filesystem::rename(_file, aside, moveError);
        if (moveError) Log::Error("Can't move " + _file.string() + " aside: " + moveError.message());
        return;
    }
    for (const auto& [key, value] : document.items()) {
        // 3000000000 fails the range test and is no float either, so it ends in the warning.
        // Dropping does not set _dirty; the file keeps the entry until a Save writes the map over
        // it.
        if (value.is_number_integer() && value >= std::numeric_limits<std::int32_t>::min() &&
            value <= std::numeric_limits<std::int32_t>::max()) {
            _values[key] = value.get<std::int32_t>();
        } else if (value.is_number_float()) {
            _values[key] = value.get<float>();
        } else if (value.is_string()) {
            _values[key] = value.get<std::string>();
        } else {
            Log::Warning("Preference " + key + " in " + _file.string() + " is not an int, float or text; dropped");
        }
    }
}

bool PreferenceStore::Save() {
    if (_file.empty()) {
        _dirty = false;
        return true;
    }
    JsonValue document = JsonValue::object();
    for (const auto& [key, value] : _values) {
        std::visit([&](const auto& v) { document[key] = v; }, value);
    }
    // The text is built inside the try as well, so an exception from dump is reported like a
    // failed write and _dirty stays set.
    try {
        Files::WriteAllTextAtomic(_file, document.dump(2) + "\n");
    } catch (const std::exception& error) {
        Log::Error(std::string("Preferences not saved: ") + error.what());
        return false;
    }
    _dirty = false;
    return true;
}

std::int32_t PreferenceStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const auto* value = Find<std::int32_t>(_values, key);
    return value ? *value : defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
    const auto* value = Find<float>(_values, key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto* value = Find<std::string>(_values, key);
    return value ? *value : defaultValue;
}

void PreferenceStore::SetInt(const std::string& key, std::int32_t value) { Store(key, value); }
void PreferenceStore::SetFloat(const std::string& key, float value) { Store(key, value); }
void PreferenceStore::SetString(const std::string& key, std::string value) { Store(key, std::move(value)); }

void PreferenceStore::Store(const std::string& key, Value value) {
    auto found = _values.find(key);
    // Variants compare the kind first: float 1 over int 1 is a change. NaN never equals itself, so
    // storing it again marks the store dirty.
    if (found != _values.end() && found->second == value) return;
    _values.insert_or_assign(key, std::move(value));
    _dirty = true;
}

bool PreferenceStore::HasKey(const std::string& key) const { return _values.count(key) != 0; }

void PreferenceStore::DeleteKey(const std::string& key) {
    if (_values.erase(key) != 0) _dirty = true;
}

void PreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _dirty = true;
}

}  // namespace landrix
