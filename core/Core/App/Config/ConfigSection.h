#pragma once

#include <string>

#include "engine/di/ClassDeclaration.h"

namespace landrix {

// The base of every configuration record: one single instance per class in the root container,
// filled in place from the device cache or the shipped copy, and later by the backend's remote
// configuration. Each section's values are the members of its description (engine/meta); the
// defaults its constructor sets hold for every key no source provides.
class ConfigSection {
public:
    ConfigSection() = default;
    ConfigSection(const ConfigSection&) = default;
    ConfigSection& operator=(const ConfigSection&) = default;
    virtual ~ConfigSection() = default;

    // The section's name: its file name and its key in remote configuration. By default the
    // registered class name, without namespaces.
    virtual std::string Name() const;
    // Called once after start-up loading.
    virtual void OnConfigLoaded() {}
    // Called after a remote update has been read into this section.
    virtual void OnConfigUpdated() {}
    // Why the section's values cannot be used (an address the client may not send to), or empty.
    // A remote update whose values fail this is not applied.
    virtual std::string ValidateValues() const { return {}; }
};

}  // namespace landrix
