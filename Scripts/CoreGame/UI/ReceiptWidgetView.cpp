/*
 * Builds the recipe row in code and fills copies of it per resource. RegisterTemplate puts a
 * prefab builder in the catalog that lays out three icons and two signs; Factory::Create later
 * instantiates the row template it was given and sets the three sprites. The two halves meet in
 * the view's icon references, which the builder sets and Create writes through.
 */
#include "Scripts/CoreGame/UI/ReceiptWidgetView.h"

#include "Scripts/CoreGame/Configs/UIGameCoreConfig.h"
#include "Scripts/CoreGame/GameResources/ResourceIconSprites.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace landrix {
namespace {

// The widths fit the positions used in RegisterTemplate: an outer icon centred at 240 reaches 240
// + 65 = 305, just inside the half width of 310.
constexpr float RowWidth = 620.0f;
constexpr float RowHeight = 150.0f;
constexpr float IconSize = 130.0f;

Image& Icon(Transform& row, const std::string& name, float x) {
    RectTransform& rect = UiKit::Rect(row, name, Vec2(0.5f, 0.5f), Vec2(x, 0), Vec2(IconSize, IconSize));
    Image& image = rect.GetGameObject().AddComponent<Image>();
    image.SetPreserveAspect(true);
    // The picture is decoration, so it must not catch pointer input meant for what lies behind it.
    image.SetRaycastTarget(false);
    return image;
}

void Sign(Transform& row, const std::string& name, const std::string& sign, float x) {
    RectTransform& rect = UiKit::Rect(row, name, Vec2(0.5f, 0.5f), Vec2(x, 0), Vec2(80, IconSize));
    Text& text = rect.GetGameObject().AddComponent<Text>();
    text.SetText(sign);
    text.SetFontSize(70);
    text.SetColor(UiKitPalette::TextDark);
    text.SetAlignment(TextAnchor::MiddleCenter);
    text.SetRaycastTarget(false);
}

}  // namespace

ReceiptWidgetView::Factory::Factory(const UIGameCoreConfig& config, const Prefab& rowTemplate)
    : _config(config), _rowTemplate(rowTemplate) {}

void ReceiptWidgetView::Factory::Create(Transform& parent, ResourceType type) const {
    ResourceViewConfigInfo info;
    // Tested before instantiating, so a resource without a picture leaves no empty row under the
    // parent.
    if (!_config.TryGetResourceViewConfigInfo(type, info)) return;
    auto& view = Instantiate<ReceiptWidgetView>(_rowTemplate, &parent);
    view._resourceIcon->SetSprite(RecipeIconSprite(info.ResourceSprite));
    view._buildingIcon->SetSprite(RecipeIconSprite(info.BuildingSprite));
    view._blockIcon->SetSprite(RecipeIconSprite(info.BlockSprite));
}

void ReceiptWidgetView::RegisterTemplate(AssetCatalog& catalog, const std::string& key) {
    // Both lambdas run after this call may have returned, so the key is captured by value.
    catalog.Register<Prefab>(key, [key] {
        return std::make_shared<Prefab>(key, [](GameObject& root) {
            auto& rect = root.AddComponent<RectTransform>();
            rect.SetSizeDelta(Vec2(RowWidth, RowHeight));
            Transform& row = rect.GetTransform();
            auto& view = root.AddComponent<ReceiptWidgetView>();
            // Create dereferences all three icon references without a null test, so each one must
            // be set here.
            view._buildingIcon = &Icon(row, "BuildingIcon", -240);
            Sign(row, "Plus", "+", -120);
            view._blockIcon = &Icon(row, "BlockIcon", 0);
            Sign(row, "Makes", "=", 120);
            view._resourceIcon = &Icon(row, "ResourceIcon", 240);
        });
    });
}

}  // namespace landrix
