/*
 * Stores typed values under prefixed keys and keeps what it has read or written in memory. The
 * typed getters and setters lead to the templates Get and Set, which differ only in the cache and
 * store call passed in. Bools and vectors have no cache of their own: they are split into suffixed
 * int or float entries and take the same path. GetKey composes each full key once.
 */
#include "core/Utilities/Engine/Prefs.h"

#include <fmt/format.h>

#include "engine/app/Application.h"

namespace landrix {
namespace {

// Parent "Debug" and prefix "Console" give "Debug.Console". The parent's prefix already contains
// its own ancestors, so one level of joining is enough for any depth.
std::string ComposePrefix(std::string prefix, const Prefs* parent) {
    return parent ? fmt::format("{0}.{1}", parent->Prefix(), prefix) : prefix;
}

std::string Suffixed(std::string_view key, std::string_view suffix) {
    std::string full(key);
    full += suffix;
    return full;
}

}  // namespace

// The parent is read only during construction, for its prefix and store; no pointer to it is kept.
Prefs::Prefs(std::string prefix, const Prefs* parent)
    : Prefs(std::move(prefix), parent, parent ? parent->_store : Application::Main().Preferences()) {}

Prefs::Prefs(std::string prefix, const Prefs* parent, PreferenceStore& store)
    : _store(store), _prefix(ComposePrefix(std::move(prefix), parent)) {}

const std::string& Prefs::GetKey(std::string_view key) {
    auto found = _keys.find(key);
    // Map nodes don't move when others are added, so the returned reference stays valid while more
    // keys are composed.
    if (found == _keys.end()) found = _keys.emplace(std::string(key), _prefix + "." + std::string(key)).first;
    return found->second;
}

// The value is read before it is inserted, so a read that throws leaves nothing cached. Each value
// type has its own cache, so an int and a float under one key don't see each other's cached
// values.
template <class T, class Read>
T Prefs::Get(std::string_view key, const T& defaultValue, Cache<T>& cache, Read read) {
    const std::string& fullKey = GetKey(key);
    auto found = cache.find(fullKey);
    if (found == cache.end()) found = cache.emplace(fullKey, read(fullKey, defaultValue)).first;
    return found->second;
}

template <class T, class Write>
void Prefs::Set(std::string_view key, const T& value, Cache<T>& cache, Write write) {
    const std::string& fullKey = GetKey(key);
    auto found = cache.find(fullKey);
    // A key not cached yet is written without asking the store what it holds.
    if (found != cache.end() && found->second == value) return;
    cache.insert_or_assign(fullKey, value);
    write(fullKey, value);
}

std::int32_t Prefs::GetInt(std::string_view key, std::int32_t defaultValue) {
    return Get(key, defaultValue, _intValues,
               [this](const std::string& k, std::int32_t d) { return _store.GetInt(k, d); });
}

void Prefs::SetInt(std::string_view key, std::int32_t value) {
    Set(key, value, _intValues, [this](const std::string& k, std::int32_t v) { _store.SetInt(k, v); });
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Get(key, defaultValue, _floatValues,
               [this](const std::string& k, float d) { return _store.GetFloat(k, d); });
}

void Prefs::SetFloat(std::string_view key, float value) {
    Set(key, value, _floatValues, [this](const std::string& k, float v) { _store.SetFloat(k, v); });
}

std::string Prefs::GetString(std::string_view key, const std::string& defaultValue) {
    return Get(key, defaultValue, _stringValues,
               [this](const std::string& k, const std::string& d) { return _store.GetString(k, d); });
}

void Prefs::SetString(std::string_view key, const std::string& value) {
    Set(key, value, _stringValues,
        [this](const std::string& k, const std::string& v) { _store.SetString(k, v); });
}

bool Prefs::GetBool(std::string_view key, bool defaultValue) {
    // With prefix "Debug", key "open" becomes "open.b" here and "Debug.open.b" in GetKey.
    return GetInt(Suffixed(key, ".b"), defaultValue ? 1 : 0) == 1;
}

void Prefs::SetBool(std::string_view key, bool value) {
    SetInt(Suffixed(key, ".b"), value ? 1 : 0);
}

Vec2 Prefs::GetVector2(std::string_view key, Vec2 defaultValue) {
    // Each component falls back to its own default, so a vector with only x stored takes y from
    // defaultValue.
    return {GetFloat(Suffixed(key, ".x"), defaultValue.x), GetFloat(Suffixed(key, ".y"), defaultValue.y)};
}

void Prefs::SetVector2(std::string_view key, Vec2 value) {
    // Components are compared one by one, so moving only x writes only the x entry.
    SetFloat(Suffixed(key, ".x"), value.x);
    SetFloat(Suffixed(key, ".y"), value.y);
}

Vec3 Prefs::GetVector3(std::string_view key, Vec3 defaultValue) {
    return {GetFloat(Suffixed(key, ".x"), defaultValue.x), GetFloat(Suffixed(key, ".y"), defaultValue.y),
            GetFloat(Suffixed(key, ".z"), defaultValue.z)};
}

void Prefs::SetVector3(std::string_view key, Vec3 value) {
    SetFloat(Suffixed(key, ".x"), value.x);
    SetFloat(Suffixed(key, ".y"), value.y);
    SetFloat(Suffixed(key, ".z"), value.z);
}

bool Prefs::HasKey(std::string_view key) {
    // Asks the store, not the caches, so a default cached by an earlier read doesn't count as
    // present. A bool or vector isn't found under its bare key, only under a suffixed one such as
    // key + ".b".
    return _store.HasKey(GetKey(key));
}

void Prefs::DeleteKey(std::string_view key) {
    // The composed key stays in _keys: it depends only on prefix and key, and fullKey refers to it
    // during the erasures below.
    const std::string& fullKey = GetKey(key);
    _store.DeleteKey(fullKey);
    _intValues.erase(fullKey);
    _floatValues.erase(fullKey);
    _stringValues.erase(fullKey);
}

}  // namespace landrix
