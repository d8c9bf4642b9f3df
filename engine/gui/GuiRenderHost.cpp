/*
 * Keeps the drawers in one process-wide map under rising keys, so walking the map visits them in
 * the order added, and a disposed handle erases its entry by key.
 */
#include "engine/gui/GuiRenderHost.h"

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace landrix {
namespace {

struct Drawer {
    std::function<void()> Render;
    std::function<bool()> Wanted;
};

std::map<std::uint64_t, Drawer>& Drawers() {
    static std::map<std::uint64_t, Drawer> drawers;
    return drawers;
}

}  // namespace

Subscription GuiRenderHost::Add(std::function<void()> render, std::function<bool()> wanted) {
    static std::uint64_t next = 0;
    const std::uint64_t key = next++;
    Drawers().emplace(key, Drawer{std::move(render), std::move(wanted)});
    return Subscription([key] { Drawers().erase(key); });
}

void GuiRenderHost::RenderAll(IGui&) {
    // A drawer may remove drawers (a restart disposes the container): walk a copy of the keys.
    std::vector<std::uint64_t> keys;
    for (const auto& [key, drawer] : Drawers()) keys.push_back(key);
    for (const auto key : keys) {
        auto found = Drawers().find(key);
        if (found == Drawers().end()) continue;
        // Copied because the drawer may erase its own entry while it runs, which would destroy the
        // function being called.
        const auto render = found->second.Render;
        render();
    }
}

bool GuiRenderHost::Wanted() {
    // A drawer added with an empty `wanted` function counts as having something to draw.
    for (const auto& [key, drawer] : Drawers())
        if (!drawer.Wanted || drawer.Wanted()) return true;
    return false;
}

}  // namespace landrix
