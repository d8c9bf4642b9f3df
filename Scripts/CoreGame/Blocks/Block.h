#pragma once

#include <string>

#include "Scripts/CoreGame/Relief/ReliefType.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec3.h"

namespace landrix {

class Figure;

// One block of a figure and, once landed, of the board: a land block or one cell of a building.
// A block is a model object: it is owned by its figure, sits at a place relative to the figure's
// position, rotation and scale, and outlives the figure's landing (the grid refers to it until the
// turn resolution takes it away). Views show it; it knows none of them.
class Block {
public:
    // Placed at `localPosition` in its owner's space.
    Block(Figure& owner, Vec3 localPosition);
    virtual ~Block() = default;
    Block(const Block&) = delete;
    Block& operator=(const Block&) = delete;

    landrix::ReliefType ReliefType() const { return _reliefType; }
    void SetReliefType(landrix::ReliefType reliefType) { _reliefType = reliefType; }

    // The catalog key of the mesh the block wears; empty when none was given.
    const std::string& Mesh() const { return _mesh; }
    void SetMesh(std::string mesh) { _mesh = std::move(mesh); }

    // The look over the block's mesh: white at rest, the active look while its figure is dragged.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }

    Figure& Owner() const { return *_owner; }
    Vec3 LocalPosition() const { return _localPosition; }
    // The world position of the block's centre, following its figure.
    Vec3 Position() const;
    // Moves the block alone; it keeps that place when its figure moves on.
    void SetPosition(Vec3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    // The block's own scale, on top of its figure's (the board's animations shrink blocks away).
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    // Takes the block out of play for good (its view hides it); the object itself lives on with
    // its figure.
    void Destroy() { _destroyed = true; }
    bool IsDestroyed() const { return _destroyed; }

private:
    Figure* _owner;
    Vec3 _localPosition;
    Quaternion _localRotation;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
    landrix::ReliefType _reliefType = ReliefType::None;
    std::string _mesh;
    Color _tint = Color::white;
    bool _destroyed = false;
};

}  // namespace landrix
