/*
 * Runs the start-up load of the configuration sections and serves the editor that changes them.
 * Sections without a usable device cache are collected and loaded from the catalog together. Edits
 * made in the editor go into the same cache the next start reads first.
 */
#include "core/Core/App/Config/ConfigService.h"

#include <exception>

#include <fmt/format.h>

#include "core/Core/App/Config/ConfigGUI.h"
#include "core/Core/App/Config/ConfigHelper.h"
#include "engine/app/Application.h"
#include "engine/async/WhenAll.h"
#include "engine/gui/IGui.h"

namespace landrix {

Task<> ConfigService::InitializeAsync() {
    // Shipped copies load side by side.
    std::vector<Task<>> catalogLoads;
    for (ConfigSection* section : _configs)
        if (!ConfigHelper::TryPopulateFromPersistentDataTo(*section))
            catalogLoads.push_back(ConfigHelper::PopulateFromCatalogTo(*section));
    auto loaded = WhenAll(catalogLoads);
    co_await loaded;
    // Runs only after all loads have ended, so a section's callback can already read the loaded
    // values of the others.
    for (ConfigSection* section : _configs) section->OnConfigLoaded();
}

void ConfigService::SaveCurrentConfigOnDevice() {
    for (const ConfigSection* section : _configs) {
        try {
            ConfigHelper::SaveSectionToPersistentData(*section);
        } catch (const std::exception&) {
            LogError(fmt::format("Can't save config {0} to {1}", section->Name(),
                                 ConfigHelper::CacheFilePath(*section).string()));
        }
    }
}

void ConfigService::DeleteConfigsFromPersistentData() {
    auto& application = Application::Main();
    ConfigHelper::DeleteCache(application.PersistentDataPath(), application.Version());
}

DebugEntryResult ConfigService::Draw(Prefs& prefs) {
    auto& gui = *IGui::Current();
    if (gui.Button("ResetCurrentConfigToDefault")) {
        DeleteConfigsFromPersistentData();
        // Leaves before the editor and the save below, which could write the cache just deleted
        // again from the values in memory.
        return DebugEntryResult::Restart;
    }
    ConfigGUI::DrawAllEntries(prefs, _configs);
    if (gui.Changed()) SaveCurrentConfigOnDevice();
    return DebugEntryResult::Nothing;
}

}  // namespace landrix
