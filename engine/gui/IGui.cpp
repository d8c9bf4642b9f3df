/*
 * Keeps one process-wide pointer that backends set and drawing code reads.
 */
#include "engine/gui/IGui.h"

namespace landrix {
namespace {
IGui* s_current = nullptr;
}  // namespace

IGui* IGui::Current() {
    return s_current;
}

void IGui::SetCurrent(IGui* gui) {
    s_current = gui;
}

}  // namespace landrix
