/*
 * Collects one frame's drawing as a sequence of commands over two shared arrays of vertices and
 * indices. Reset starts the frame and sets the window size that clears are cut to; quads go
 * through AddTriangles as two triangles. Triangles merge into the last command when its texture
 * and clip match, which saves commands without changing the drawing order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace landrix {

PixelRect PixelRect::Intersect(PixelRect a, PixelRect b) {
    const int left = std::max(a.X, b.X);
    const int top = std::max(a.Y, b.Y);
    const int right = std::min(a.X + a.Width, b.X + b.Width);
    const int bottom = std::min(a.Y + a.Height, b.Y + b.Height);
    // Without this, rectangles that lie apart would give negative sizes. Rectangles that only
    // touch count as empty too.
    if (right <= left || bottom <= top) return {left, top, 0, 0};
    return {left, top, right - left, bottom - top};
}

void DrawList::Reset(int width, int height) {
    _width = width;
    _height = height;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::AddClear(PixelRect area, Color32 color) {
    DrawCommand command;
    command.Kind = DrawCommandKind::Clear;
    command.Clip = PixelRect::Intersect(area, Bounds());
    command.ClearColor = color;
    command.VertexOffset = static_cast<int>(_vertices.size());
    command.IndexOffset = static_cast<int>(_indices.size());
    _commands.push_back(std::move(command));
}

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture, PixelRect clip,
                            std::span<const DrawVertex> vertices, std::span<const int> indices) {
    if (clip.Empty() || indices.size() < 3 || vertices.empty()) return;
    // Only the last command is a candidate: joining an earlier one would move these triangles
    // beneath whatever was added in between. A clear in between also ends the run.
    const bool joins = !_commands.empty() && _commands.back().Kind == DrawCommandKind::Triangles &&
                       _commands.back().TextureRef == texture && _commands.back().Clip == clip;
    if (!joins) {
        DrawCommand command;
        command.TextureRef = texture;
        command.Clip = clip;
        command.VertexOffset = static_cast<int>(_vertices.size());
        command.IndexOffset = static_cast<int>(_indices.size());
        _commands.push_back(std::move(command));
    }
    DrawCommand& command = _commands.back();
    // Indices count from the command's first vertex, not from the start of the list. A second quad
    // joined to a command with 4 vertices turns 0 1 2 0 2 3 into 4 5 6 4 6 7.
    const int base = command.VertexCount;
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    // Leftover indices that make no whole triangle are dropped: of 8, the first 6 are used.
    const std::size_t usable = indices.size() - indices.size() % 3;
    for (std::size_t i = 0; i < usable; ++i) _indices.push_back(base + indices[i]);
    command.VertexCount += static_cast<int>(vertices.size());
    command.IndexCount += static_cast<int>(usable);
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture, PixelRect clip, Vec2 position, Vec2 size,
                       Vec2 uvPosition, Vec2 uvSize, Color32 color) {
    const DrawVertex corners[4] = {
        {position, color, uvPosition},
        {Vec2(position.x + size.x, position.y), color, Vec2(uvPosition.x + uvSize.x, uvPosition.y)},
        {Vec2(position.x + size.x, position.y + size.y), color,
         Vec2(uvPosition.x + uvSize.x, uvPosition.y + uvSize.y)},
        {Vec2(position.x, position.y + size.y), color, Vec2(uvPosition.x, uvPosition.y + uvSize.y)},
    };
    static constexpr int quad[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(texture, clip, corners, quad);
}

}  // namespace landrix
