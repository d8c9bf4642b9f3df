#pragma once

#include <string>

#include "core/Core/Diagnostic/IDebugEntry.h"

namespace landrix {

// The debug menu's "Build Info": version, build number, environment, type and, for builds made by
// the build server, distributor, branch and commit. Rows can be typed into, but every pass shows
// the build information again.
class BuildInfoDrawer final : public IDebugEntry {
public:
    LANDRIX_INTERFACES(IDebugEntry);

    static constexpr const char* NotMadeByCi = "This build wasn't made by CI";

    std::string Name() const override { return "Build Info"; }
    bool Foldable() const override { return false; }
    float SortingWeight() const override { return 0.9f; }
    DebugEntryResult Draw(Prefs& prefs) override;
};

}  // namespace landrix
