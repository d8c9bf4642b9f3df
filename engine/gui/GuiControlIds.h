#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/gui/IGui.h"

namespace landrix {

// Ids for the controls of an immediate-mode pass that stay the same from pass to pass: a control
// is known by its kind, its name (its caption, else its row label) and how many controls of that
// kind and name came before it in the pass. Adding or removing other controls leaves an id alone,
// so what a backend keeps per control (focus, edit state, scroll) stays with it.
class GuiControlIds {
public:
    void BeginPass() { _seen.clear(); }
    std::string Next(GuiElementKind kind, std::string_view name);

private:
    std::map<std::string, int, std::less<>> _seen;
};

}  // namespace landrix
