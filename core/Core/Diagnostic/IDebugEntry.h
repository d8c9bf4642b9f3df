#pragma once

#include <cstdint>
#include <string>

#include "engine/di/ClassDeclaration.h"

namespace landrix {

class Prefs;

// What the debug menu does after an entry has drawn.
enum class DebugEntryResult : std::int32_t {
    Nothing = 0,
    // The entry's section ends, the menu closes and no further entry is drawn in this pass.
    Close = 1,
    // The application restarts; the pass goes on.
    Restart = 2,
    // The application quits with exit code 0; the pass goes on.
    Quit = 3,
};

// A section of the debug menu. A class becomes an entry by declaring this interface and being
// bound under it: in the root container it shows for the whole run, in a module's container while
// that module is loaded. Entries never close, restart or quit the application themselves.
class IDebugEntry {
public:
    virtual ~IDebugEntry() = default;

    virtual std::string Name() const = 0;
    // True for a section under a foldout header, false for one always open under its title.
    virtual bool Foldable() const = 0;
    // Smaller first; equal weights keep the order in which the entries were bound.
    virtual float SortingWeight() const = 0;
    // Draws the section's body through the running GUI pass. `prefs` is the menu's own store, for
    // UI state of the entry's own.
    virtual DebugEntryResult Draw(Prefs& prefs) = 0;
};

}  // namespace landrix
