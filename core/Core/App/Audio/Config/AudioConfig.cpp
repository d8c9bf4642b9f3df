/*
 * Reads the audio configuration from the catalog, loads its clips later in a separate step, and
 * rebuilds its categories from the described enumerations. Load remembers the catalog, and the
 * first EnsureClipsLoaded uses it up. A failure on the way is logged and costs only the part it
 * concerns: one field, one clip or, for unreadable text, the whole content.
 */
#include "core/Core/App/Audio/Config/AudioConfig.h"

#include <algorithm>

#include "core/Core/App/Audio/Attributes/AudioCategoryContainerAttribute.h"
#include "core/Utilities/Extensions/TypeExtensions.h"
#include "engine/app/Log.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/json/Json.h"

namespace landrix {

void AudioConfig::ReloadCategories() {
    // The old list stays alive in this local until the end, because the search results below point
    // into it.
    auto previous = std::move(_categories);
    _categories.clear();
    for (const auto* type : TypeExtensions::GetAllTypesWithAttribute<AudioCategoryContainerAttribute>()) {
        const auto* marker = type->GetAttribute<AudioCategoryContainerAttribute>();
        auto members = type->EnumMembers();
        std::stable_sort(members.begin(), members.end(),
                         [](const auto& a, const auto& b) { return a.Value < b.Value; });
        auto old = std::find_if(previous.begin(), previous.end(),
                                [&](const CategorySettings& c) { return c.Category() == type->Name(); });
        // The attribute's sound type and single mode serve only a category that is new; an
        // existing one keeps its configured values even when the attribute differs.
        CategorySettings category = old != previous.end()
                                        ? CategorySettings::CopyWithoutSounds(*old)
                                        : CategorySettings(type->Name(), marker->SoundType, marker->SingleMode);
        for (const auto& member : members) {
            // Entries are matched by member name, not by value, so renumbering an enumeration
            // keeps a sound's settings while renaming a member starts it with fresh ones.
            const AudioPropertyContainer* kept = nullptr;
            if (old != previous.end()) {
                for (const auto& entry : old->SoundPropertyContainers())
                    if (entry.Name() == member.Name) kept = &entry;
            }
            category.SoundPropertyContainers().push_back(kept ? *kept : AudioPropertyContainer(member.Name));
        }
        _categories.push_back(std::move(category));
    }
}

std::unique_ptr<AudioConfig> AudioConfig::Load(AssetCatalog& catalog, std::string_view key) {
    auto config = std::make_unique<AudioConfig>();
    const auto text = catalog.ReadText(key);
    if (!text) {
        Log::Error("The audio configuration " + std::string(key) + " is missing: no sound will play");
        return config;
    }
    try {
        const auto report = Json::Populate(*config, Json::Parse(*text));
        // Errors in the report do not discard the configuration; what was populated stays in use.
        for (const auto& error : report.Errors())
            Log::Error("The audio configuration " + std::string(key) + ": " + error.what());
    } catch (const std::exception& error) {
        Log::Error("The audio configuration " + std::string(key) + " cannot be read: " + error.what());
        *config = AudioConfig();
    }
    // Set after the reading, since the reset in the handler above would wipe it. A missing asset
    // returns earlier without it, so EnsureClipsLoaded then has nothing to do.
    config->_clipSource = &catalog;
    return config;
}

void AudioConfig::EnsureClipsLoaded() {
    if (!_clipSource) return;
    AssetCatalog& catalog = *_clipSource;
    // Cleared before loading starts, so a later call returns at once and a clip that failed is not
    // tried again.
    _clipSource = nullptr;
    LoadClips(catalog);
}

void AudioConfig::LoadClips(AssetCatalog& catalog) {
    for (auto& category : _categories) {
        for (auto& entry : category.SoundPropertyContainers()) {
            // A sound with no clip key is a valid entry and is passed over without a log line.
            if (entry.SoundKey().empty()) continue;
            try {
                // The result is taken inside the inner try block, so a failed load skips only this
                // entry and the loop goes on.
                entry.SetSound(catalog.LoadAsset<AudioClip>(entry.SoundKey()).Result());
            } catch (const std::exception& error) {
                Log::Error("The clip of " + category.Category() + "." + entry.Name() + " cannot be loaded: " +
                           error.what());
            }
        }
    }
}

}  // namespace landrix
