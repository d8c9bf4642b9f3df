#pragma once

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace landrix {

// Draws a mesh placed by its object's transform, its vertex colours times the renderer's colour,
// textured when it has a texture.
class MeshRenderer final : public Renderer {
public:
    const std::shared_ptr<const Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const Mesh> mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<const Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<const Texture> texture) { _texture = std::move(texture); }

private:
    std::shared_ptr<const Mesh> _mesh;
    std::shared_ptr<const Texture> _texture;
};

}  // namespace landrix
