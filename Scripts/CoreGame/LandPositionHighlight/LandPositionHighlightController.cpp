/*
 * Shows one of several prebuilt preview objects at a time. Initialize creates them inactive under
 * one root, and ShowHighlightView swaps the active one by figure type. Later calls move, turn and
 * recolour it. The colour is a single shared value pushed to all the previews, so a newly shown
 * one already has the current colour.
 */
#include "Scripts/CoreGame/LandPositionHighlight/LandPositionHighlightController.h"

#include "Scripts/CoreGame/LandPositionHighlight/BoardHintTemplates.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Transform.h"

namespace landrix {

LandPositionHighlightConfig LandPositionHighlightConfig::FromTemplates(const BoardHintTemplates& templates) {
    LandPositionHighlightConfig config;
    // Entries point at the prefabs inside the templates' map, so the templates must outlive the
    // config.
    for (const auto& [type, prefab] : templates.Previews()) config.HighlightsData.push_back({type, &prefab});
    return config;
}

void LandPositionHighlightController::Initialize() {
    _runtimeMaterialColor = _config.CanLandColor;
    GameObject& root = GameObject::Create("[LandPositionHighlightRoot]");
    _root = Ref<GameObject>(&root);
    for (const auto& data : _config.HighlightsData) {
        if (!data.HighlightPrefab) continue;
        GameObject& instance = data.HighlightPrefab->Instantiate(&root.GetTransform());
        instance.SetActive(false);
        _highlightInstances[data.FigureType] = Ref<GameObject>(&instance);
    }
    ApplyColor();
}

void LandPositionHighlightController::Dispose() {
    _highlightInstances.clear();
    _currentHighlight = {};
}

GameObject* LandPositionHighlightController::Find(FigureType figureType) const {
    auto found = _highlightInstances.find(figureType);
    // A type without its own preview falls back to the None one. The result can still be null if
    // that is missing too or the object is gone.
    if (found == _highlightInstances.end()) found = _highlightInstances.find(FigureType::None);
    return found == _highlightInstances.end() ? nullptr : found->second.Get();
}

GameObject* LandPositionHighlightController::CurrentHighlight() const {
    // Hiding keeps the reference, so the active flag is what tells a shown preview from a hidden
    // one.
    GameObject* current = _currentHighlight.Get();
    return current && current->ActiveSelf() ? current : nullptr;
}

void LandPositionHighlightController::ShowHighlightView(FigureType figureType) {
    HideHighlightView();
    GameObject* highlight = Find(figureType);
    _currentHighlight = Ref<GameObject>(highlight);
    if (highlight) highlight->SetActive(true);
}

void LandPositionHighlightController::HideHighlightView() {
    if (GameObject* current = _currentHighlight.Get()) current->SetActive(false);
}

void LandPositionHighlightController::UpdateHighlightRotation(FigureType figureType, Quaternion rotation) {
    // Looks up by type, not by the current preview, so a preview can be turned before it is shown.
    if (GameObject* highlight = Find(figureType)) highlight->GetTransform().SetRotation(rotation);
}

void LandPositionHighlightController::UpdateHighlightPosition(Vec3 position, bool hasEnoughSpaceForLanding) {
    if (GameObject* current = _currentHighlight.Get()) current->GetTransform().SetPosition(position);
    _runtimeMaterialColor = hasEnoughSpaceForLanding ? _config.CanLandColor : _config.CannotLandColor;
    ApplyColor();
}

void LandPositionHighlightController::ApplyColor() {
    for (const auto& [type, instance] : _highlightInstances) {
        if (GameObject* object = instance.Get()) {
            // The true argument includes inactive objects, without which hidden previews would
            // keep an old colour.
            for (auto* renderer : object->GetComponentsInChildren<MeshRenderer>(true)) renderer->SetColor(_runtimeMaterialColor);
        }
    }
}

}  // namespace landrix
