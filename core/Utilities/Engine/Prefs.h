#pragma once

// Typed, prefixed access to the preference store, for the debug tools. Every entry is stored
// under prefix + "." + key: a bool as the integer entry key + ".b" (1 true, 0 false), a vector as
// float entries under key + ".x", ".y" (and ".z"). A nested Prefs has the prefix
// parent prefix + "." + own prefix.
//
// Composed keys and values are cached: a read answers from the cache, else reads the store with
// the given default and caches the result (so a later read of an absent entry returns the first
// default); a write reaches the store only when the value differs from the cached one. Nothing is
// saved here: the store keeps its entries on its own. Two Prefs with one prefix keep separate
// caches. DeleteKey(k) deletes only the entry under k, not k + ".b" or k + ".x". Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/app/PreferenceStore.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Prefs {
public:
    // Over the application's preference store (or the parent's store); the store must outlive it.
    explicit Prefs(std::string prefix, const Prefs* parent = nullptr);
    Prefs(std::string prefix, const Prefs* parent, PreferenceStore& store);

    const std::string& Prefix() const { return _prefix; }

    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue);
    void SetInt(std::string_view key, std::int32_t value);
    float GetFloat(std::string_view key, float defaultValue);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, const std::string& defaultValue);
    void SetString(std::string_view key, const std::string& value);

    // True only when the entry holds 1.
    bool GetBool(std::string_view key, bool defaultValue);
    void SetBool(std::string_view key, bool value);
    Vec2 GetVector2(std::string_view key, Vec2 defaultValue);
    void SetVector2(std::string_view key, Vec2 value);
    Vec3 GetVector3(std::string_view key, Vec3 defaultValue);
    void SetVector3(std::string_view key, Vec3 value);

    bool HasKey(std::string_view key);
    // Deletes the entry and forgets its cached values, so the next read asks the store again.
    void DeleteKey(std::string_view key);

private:
    template <class T>
    using Cache = std::map<std::string, T, std::less<>>;

    const std::string& GetKey(std::string_view key);

    template <class T, class Read>
    T Get(std::string_view key, const T& defaultValue, Cache<T>& cache, Read read);
    template <class T, class Write>
    void Set(std::string_view key, const T& value, Cache<T>& cache, Write write);

    PreferenceStore& _store;
    std::string _prefix;
    Cache<std::string> _keys;
    Cache<std::int32_t> _intValues;
    Cache<float> _floatValues;
    Cache<std::string> _stringValues;
};

}  // namespace landrix
