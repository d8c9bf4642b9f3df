/*
 * Builds ids such as "5:Save#0" for the first button captioned Save, "5:Save#1" for the second.
 */
#include "engine/gui/GuiControlIds.h"

#include <fmt/format.h>

namespace landrix {

std::string GuiControlIds::Next(GuiElementKind kind, std::string_view name) {
    std::string key = fmt::format("{}:{}", static_cast<int>(kind), name);
    const int occurrence = _seen[key]++;
    return fmt::format("{}#{}", key, occurrence);
}

}  // namespace landrix
