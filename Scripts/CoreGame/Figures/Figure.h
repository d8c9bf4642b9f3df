#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/CoreGame/Blocks/Block.h"
#include "Scripts/CoreGame/Figures/FigureTemplate.h"
#include "core/Utilities/Random/IRandom.h"
#include "engine/async/CancellationToken.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/reactive/Event.h"

namespace landrix {

struct BuildingData;
struct BuildingsConfig;
struct ReliefsConfig;

// What the player drags: one to four blocks of one relief, a land kind or a building, in the
// layout of its template. A model object made only by Figure::Factory, which owns it for the
// level; its blocks follow its position, rotation and scale.
class Figure {
public:
    class Factory;

    ~Figure();
    Figure(const Figure&) = delete;
    Figure& operator=(const Figure&) = delete;

    landrix::FigureType FigureType() const { return _figureType; }
    // In the template's order.
    const std::vector<Block*>& Blocks() const { return _blocks; }
    landrix::ReliefType ReliefType() const { return _reliefType; }
    bool IsDraggable() const { return _isDraggable; }
    void SetIsDraggable(bool isDraggable) { _isDraggable = isDraggable; }

    Vec3 Position() const { return _position; }
    void SetPosition(Vec3 position) { _position = position; }
    Quaternion Rotation() const { return _rotation; }
    void SetRotation(Quaternion rotation) { _rotation = rotation; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    // The point the drag follows: the figure's position plus the template's drag offset, so a
    // figure held by the pointer is carried by that point. Writing V moves the figure to V minus
    // the offset.
    Vec3 DragPosition() const { return _position + _dragOffset; }
    void SetDragPosition(Vec3 position) { _position = position - _dragOffset; }

    // The pick-up box, in the figure's own units.
    Vec3 ColliderSize() const { return _colliderSize; }
    // Sizes the pick-up box so that, whatever quarter turn the figure has about the vertical, it
    // spans sizeXZ.x along world x and sizeXZ.y along world z; its height stays.
    void SetColliderSize(Vec2 sizeXZ);

    // Cancelled when the figure is destroyed: tweens and waits that touch the figure link to it.
    CancellationToken GetCancellationTokenOnDestroy() const { return _destroySource.Token(); }

    // Gives the figure and every block the relief.
    void Initialize(landrix::ReliefType reliefType, bool isDraggable);
    // The same, then a random mesh of the list for each block.
    void Initialize(landrix::ReliefType reliefType, const std::vector<std::string>& possibleMeshes,
                    bool isDraggable, IRandom& random);
    // The same as the first, then every block becomes a cell of the building.
    void Initialize(landrix::ReliefType reliefType, const BuildingData& buildingData, bool isDraggable);

    // Each block, in order, wears a mesh picked uniformly from the list; an empty list changes nothing.
    void SetBlocksMeshes(const std::vector<std::string>& possibleMeshes, IRandom& random);

    // The width along world x that the blocks span, each block counted as wide as its own x scale;
    // 0 for a figure without blocks.
    float GetTotalWidth() const;

private:
    explicit Figure(const FigureTemplate& prefab);

    // Replaces every block by a building block at the same place, keeping the order.
    void HandleBuildingBlocks(const BuildingData& buildingData);

    landrix::FigureType _figureType;
    std::vector<std::unique_ptr<landrix::Block>> _ownedBlocks;
    std::vector<Block*> _blocks;
    landrix::ReliefType _reliefType = ReliefType::None;
    bool _isDraggable = false;
    Vec3 _position;
    Quaternion _rotation;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
    Vec3 _colliderSize;
    Vec3 _dragOffset;
    CancellationTokenSource _destroySource;
};

// Makes the figures of a level and owns them until they are destroyed or the level ends.
class Figure::Factory {
public:
    // The random source picks the blocks' meshes; it must outlive the factory.
    Factory(const BuildingsConfig& buildingsConfig, const ReliefsConfig& reliefsConfig, IRandom& random);
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    // A figure of the template's shape at the origin. A relief below 100 makes a land figure dressed
    // in the box meshes (useBoxMesh) or the relief meshes of that land; from 100 up a building
    // figure whose blocks are the building's cells (useBoxMesh is ignored), or plain blocks when the
    // building has no entry in the buildings configuration.
    Figure& Create(const FigureTemplate& prefab, landrix::ReliefType reliefType, bool useBoxMesh,
                   bool isDraggable);

    // Destroys a figure of this factory with its blocks; they must be off the board.
    void Destroy(Figure& figure);

    // The figures alive, oldest first.
    std::size_t Count() const { return _figures.size(); }
    const std::vector<std::unique_ptr<Figure>>& Figures() const { return _figures; }

    // After a figure has been made and dressed; its views attach here.
    const Event<Figure&>& FigureCreated() const { return _figureCreated; }

private:
    const BuildingsConfig& _buildingsConfig;
    const ReliefsConfig& _reliefsConfig;
    IRandom& _random;
    std::vector<std::unique_ptr<Figure>> _figures;
    Event<Figure&> _figureCreated;
};

}  // namespace landrix
