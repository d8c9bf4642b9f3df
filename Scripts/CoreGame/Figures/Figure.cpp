/*
 * Holds the model of a draggable group of blocks and the factory that makes, dresses and destroys
 * such groups. The factory builds the bare blocks from a template, then picks one of three
 * Initialize forms by relief, and announces the figure only when it is finished. Owned blocks and
 * the plain pointers handed out are two lists that share indices, so a change to one has to be
 * made in the other.
 */
#include "Scripts/CoreGame/Figures/Figure.h"

#include <algorithm>
#include <cmath>

#include "Scripts/CoreGame/Blocks/BuildingBlock.h"
#include "Scripts/CoreGame/Buildings/BuildingsConfig.h"
#include "Scripts/CoreGame/Relief/ReliefsConfig.h"
#include "core/Utilities/Extensions/ListExtensions.h"

namespace landrix {

// The offset is the template's point negated: a point at z = -1 puts DragPosition one unit further
// along +z than the figure. Each block is given this figure, which is why a figure is neither
// copied nor moved.
Figure::Figure(const FigureTemplate& prefab)
    : _figureType(prefab.FigureType), _colliderSize(prefab.ColliderSize), _dragOffset(-prefab.DragOffsetPoint) {
    for (const auto& localPosition : prefab.Blocks) {
        _ownedBlocks.push_back(std::make_unique<landrix::Block>(*this, localPosition));
        _blocks.push_back(_ownedBlocks.back().get());
    }
}

Figure::~Figure() {
    // Cancelled in the destructor's body, while the blocks and other members still exist.
    _destroySource.Cancel();
}

void Figure::SetColliderSize(Vec2 sizeXZ) {
    const float yaw = _rotation.eulerAngles().y;
    // The wanted world size is turned back by the figure's yaw into its own axes. At 90 degrees a
    // size of 2 by 1 becomes 1 by 2; the turn can make a component negative, hence the absolute
    // values below.
    const Vec3 turned = Quaternion::Euler(0.0f, -yaw, 0.0f) * Vec3(sizeXZ.x, _colliderSize.y, sizeXZ.y);
    _colliderSize = Vec3(std::fabs(turned.x), std::fabs(turned.y), std::fabs(turned.z));
}

void Figure::Initialize(landrix::ReliefType reliefType, bool isDraggable) {
    _reliefType = reliefType;
    _isDraggable = isDraggable;
    for (auto* block : _blocks) block->SetReliefType(reliefType);
}

void Figure::Initialize(landrix::ReliefType reliefType, const std::vector<std::string>& possibleMeshes,
                        bool isDraggable, IRandom& random) {
    Initialize(reliefType, isDraggable);
    SetBlocksMeshes(possibleMeshes, random);
}

void Figure::Initialize(landrix::ReliefType reliefType, const BuildingData& buildingData, bool isDraggable) {
    Initialize(reliefType, isDraggable);
    HandleBuildingBlocks(buildingData);
}

void Figure::SetBlocksMeshes(const std::vector<std::string>& possibleMeshes, IRandom& random) {
    if (possibleMeshes.empty()) return;
    for (auto* block : _blocks) block->SetMesh(ListExtensions::SelectRandom(possibleMeshes, random));
}

float Figure::GetTotalWidth() const {
    if (_blocks.empty()) return 0.0f;
    // Starting from the infinities lets the first block set both edges. Blocks of scale 1 at x = 0
    // and x = 1 give edges -0.5 and 1.5, a width of 2.
    float left = INFINITY;
    float right = -INFINITY;
    for (const auto* block : _blocks) {
        const float x = block->Position().x;
        const float half = block->LocalScale().x / 2;
        left = std::min(left, x - half);
        right = std::max(right, x + half);
    }
    return right - left;
}

void Figure::HandleBuildingBlocks(const BuildingData& buildingData) {
    for (std::size_t i = 0; i < _ownedBlocks.size(); ++i) {
        // This reference dies when the owned slot is overwritten at the end of the step, so
        // everything needed from the old block is read before that. Block pointers taken before
        // the call do not survive it.
        const auto& old = *_ownedBlocks[i];
        auto building = std::make_unique<BuildingBlock>(*this, old.LocalPosition());
        building->SetRotation(old.Rotation());
        building->SetMesh(buildingData.BuildingPrefab);
        building->Initialize(buildingData.BuildingType);
        _blocks[i] = building.get();
        _ownedBlocks[i] = std::move(building);
    }
}

Figure::Factory::Factory(const BuildingsConfig& buildingsConfig, const ReliefsConfig& reliefsConfig,
                         IRandom& random)
    : _buildingsConfig(buildingsConfig), _reliefsConfig(reliefsConfig), _random(random) {}

Figure& Figure::Factory::Create(const FigureTemplate& prefab, landrix::ReliefType reliefType, bool useBoxMesh,
                                bool isDraggable) {
    // The constructor is private, so make_unique cannot reach it. Each figure has its own
    // allocation, and references to it stay valid as the list grows.
    _figures.push_back(std::unique_ptr<Figure>(new Figure(prefab)));
    auto& figure = *_figures.back();
    if (!IsBuilding(reliefType)) {
        const auto& meshes =
            useBoxMesh ? _reliefsConfig.GetBoxMeshes(reliefType) : _reliefsConfig.GetReliefMeshes(reliefType);
        figure.Initialize(reliefType, meshes, isDraggable, _random);
    } else if (const auto* buildingData = _buildingsConfig.GetBuildingData(reliefType)) {
        figure.Initialize(reliefType, *buildingData, isDraggable);
    } else {
        figure.Initialize(reliefType, isDraggable);
    }
    _figureCreated.Invoke(figure);
    return figure;
}

void Figure::Factory::Destroy(Figure& figure) {
    auto found = std::find_if(_figures.begin(), _figures.end(),
                              [&](const auto& owned) { return owned.get() == &figure; });
    // A figure this factory does not own is ignored. For an owned one, erasing runs its
    // destructor, and the caller's reference is dead afterwards.
    if (found != _figures.end()) _figures.erase(found);
}

}  // namespace landrix
