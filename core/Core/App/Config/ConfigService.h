#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/Core/App/Config/ConfigSection.h"
#include "core/Core/App/Services/Service.h"
#include "core/Core/Diagnostic/IDebugEntry.h"

namespace landrix {

// Fills every bound configuration section at start-up, each from its device cache when there is
// one, else from its shipped copy, then tells each that it is loaded; writes and deletes the
// device cache. Sections belong to the container and outlive the service. Its debug entry
// "Configs" is the configuration editor over every section.
class ConfigService : public Service, public IDebugEntry {
public:
    LANDRIX_BASE(Service, IDebugEntry);
    // Every bound section, in binding order.
    void Construct(std::vector<ConfigSection*> configs) { _configs = std::move(configs); }

    std::string LogTag() const override { return "Config"; }

    // Writes every section to the device cache, in order; a section that cannot be written is
    // logged and the others are still written.
    void SaveCurrentConfigOnDevice();
    // Deletes the current version's cache directory with everything in it, when it exists.
    void DeleteConfigsFromPersistentData();

    std::string Name() const override { return "Configs"; }
    bool Foldable() const override { return true; }
    float SortingWeight() const override { return 1.0f; }
    // "ResetCurrentConfigToDefault" deletes the device cache and asks for a restart; otherwise the
    // editor, then a save of every section when anything changed in the pass.
    DebugEntryResult Draw(Prefs& prefs) override;

protected:
    Task<> InitializeAsync() override;

private:
    std::vector<ConfigSection*> _configs;
};

}  // namespace landrix
