#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <variant>

namespace landrix {

// The key-value preference store: integers, floats and texts under text keys. A key holds one
// value; setting another kind replaces it, and reading it as another kind gives the default.
// Kept as one JSON object in a file, written atomically by Save() and when the store is destroyed
// with unsaved changes. An unreadable file is logged, moved aside to "<file>.corrupt" and the
// store starts empty. Without a file the store lives in memory only. A float that is not finite
// is not kept by the file (JSON has no such number).
class PreferenceStore {
public:
    PreferenceStore() = default;
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, std::int32_t value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file now. False (with the error logged) when it cannot be written; the values
    // stay in memory and a later Save tries again.
    bool Save();
    bool HasUnsavedChanges() const { return _dirty; }
    const std::filesystem::path& File() const { return _file; }

    static constexpr std::string_view FileName = "prefs.json";

private:
    using Value = std::variant<std::int32_t, float, std::string>;

    void Load();
    void Store(const std::string& key, Value value);

    std::filesystem::path _file;
    std::map<std::string, Value> _values;
    bool _dirty = false;
};

}  // namespace landrix
