/*
 * Keeps one shared list of enabled renderers: OnEnable appends and OnDisable erases, which
 * preserves the order of the rest for All.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

namespace landrix {
namespace {
std::vector<Renderer*>& EnabledRenderers() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return EnabledRenderers();
}

void Renderer::OnEnable() {
    EnabledRenderers().push_back(this);
}

void Renderer::OnDisable() {
    std::erase(EnabledRenderers(), this);
}

}  // namespace landrix
