/*
 * Reads a finished draw list back by vertex colour, so that tests can ask what was drawn, where
 * and under which clip. Indices count from the first vertex of their command, so lookups through
 * them add VertexOffset.
 */
#include "tests/engine/render/RenderFixture.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace landrix::testing {

// Alpha is left out, so a faded colour reads the same as an opaque one.
std::string Hex(Color32 color) {
    return fmt::format("#{:02x}{:02x}{:02x}", color.r, color.g, color.b);
}

std::vector<std::string> RenderFixture::Sequence() const {
    std::vector<std::string> sequence;
    // Only neighbours are merged: the triangles of one box give one entry, but a colour that
    // returns after another is listed again.
    auto add = [&](std::string entry) {
        if (sequence.empty() || sequence.back() != entry) sequence.push_back(std::move(entry));
    };
    for (const auto& command : list.Commands()) {
        if (command.Kind == DrawCommandKind::Clear) {
            add("clear " + Hex(command.ClearColor));
            continue;
        }
        for (int i = 0; i < command.IndexCount; i += 3) {
            const int vertex = command.VertexOffset + list.Indices()[static_cast<std::size_t>(command.IndexOffset + i)];
            add(Hex(list.Vertices()[static_cast<std::size_t>(vertex)].Color));
        }
    }
    return sequence;
}

PixelRect RenderFixture::BoxOf(Color32 color) const {
    // The limits start inside out, so if no vertex matches, left stays greater than right and the
    // result is an empty rectangle.
    float left = 1e30f, top = 1e30f, right = -1e30f, bottom = -1e30f;
    for (const auto& vertex : list.Vertices()) {
        if (!(vertex.Color == color)) continue;
        left = std::min(left, vertex.Position.x);
        right = std::max(right, vertex.Position.x);
        top = std::min(top, vertex.Position.y);
        bottom = std::max(bottom, vertex.Position.y);
    }
    if (left > right) return {};
    const auto round = [](float v) { return static_cast<int>(std::lround(v)); };
    // Edges are rounded before subtracting: 10.4 and 20.6 give 10 and 21, so a width of 11, not
    // 10. Corners beyond the clip count too.
    return {round(left), round(top), round(right) - round(left), round(bottom) - round(top)};
}

int RenderFixture::TrianglesOf(Color32 color) const {
    int count = 0;
    for (const auto& command : list.Commands()) {
        for (int i = 0; i < command.IndexCount; i += 3) {
            const int vertex = command.VertexOffset + list.Indices()[static_cast<std::size_t>(command.IndexOffset + i)];
            // Compares alpha as well, unlike Sequence, so faded triangles must be asked for by
            // their faded colour.
            if (list.Vertices()[static_cast<std::size_t>(vertex)].Color == color) ++count;
        }
    }
    return count;
}

PixelRect RenderFixture::ClipOf(Color32 color) const {
    for (const auto& command : list.Commands()) {
        for (int i = 0; i < command.VertexCount; ++i) {
            if (list.Vertices()[static_cast<std::size_t>(command.VertexOffset + i)].Color == color) return command.Clip;
        }
    }
    // An empty rectangle means the colour was not drawn.
    return {};
}

}  // namespace landrix::testing
