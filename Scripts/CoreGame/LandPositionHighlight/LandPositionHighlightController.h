#pragma once

#include <map>

#include "Scripts/CoreGame/LandPositionHighlight/ILandPositionHighlightController.h"
#include "Scripts/CoreGame/LandPositionHighlight/LandPositionHighlightConfig.h"
#include "engine/di/ClassDeclaration.h"
#include "engine/di/IDisposable.h"
#include "engine/scene/Ref.h"

namespace landrix {

class GameObject;

// The level's placement previews: one object per figure type under "[LandPositionHighlightRoot]",
// all sharing one look whose colour says whether the figure fits.
class LandPositionHighlightController final : public ILandPositionHighlightController, public IDisposable {
public:
    LANDRIX_INTERFACES(ILandPositionHighlightController, IDisposable);

    // The configuration and its templates must outlive the controller.
    explicit LandPositionHighlightController(const LandPositionHighlightConfig& config) : _config(config) {}

    // Makes the root and one inactive preview per entry.
    void Initialize();
    void Dispose() override;

    void ShowHighlightView(FigureType figureType) override;
    void HideHighlightView() override;
    void UpdateHighlightRotation(FigureType figureType, Quaternion rotation) override;
    void UpdateHighlightPosition(Vec3 position, bool hasEnoughSpaceForLanding) override;

    // The shown preview; null when none shows.
    GameObject* CurrentHighlight() const;
    // The colour of the shared look.
    Color CurrentColor() const { return _runtimeMaterialColor; }

private:
    GameObject* Find(FigureType figureType) const;
    void ApplyColor();

    const LandPositionHighlightConfig& _config;
    std::map<FigureType, Ref<GameObject>> _highlightInstances;
    Color _runtimeMaterialColor;
    Ref<GameObject> _currentHighlight;
    Ref<GameObject> _root;
};

}  // namespace landrix
