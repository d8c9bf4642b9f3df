#include "core/Core/UI/Templates/CorePanelTemplates.h"

#include <memory>
#include <string>

#include "core/Core/App/Audio/ICommonSoundPlayer.h"
#include "core/Core/App/Localization/ILocalizer.h"
#include "core/Core/System/IPlatformNavigationStack.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/UI/KnownGuids.h"
#include "core/Core/UI/Panel.h"
#include "core/Core/UI/SystemView/SpinnerRotation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/di/GameObjectInjection.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"

namespace landrix {

namespace {

// The root of a screen template: a rectangle that fills the UI root it is placed under.
RectTransform& FullScreenRoot(GameObject& root) {
    RectTransform& rect = root.AddComponent<RectTransform>();
    rect.SetAnchorMin(Vec2(0, 0));
    rect.SetAnchorMax(Vec2(1, 1));
    rect.SetSizeDelta(Vec2(0, 0));
    rect.SetAnchoredPosition(Vec2(0, 0));
    return rect;
}

void BuildSpinner(GameObject& root) {
    RectTransform& rect = FullScreenRoot(root);
    Panel& panel = AddInjectedComponent<Panel>(root);
    panel.SetHandleBackButtonClick(Panel::BackButtonHandle::Block);
    UiKit::Dimmer(rect);
    RectTransform& ring = UiKit::Rect(rect, "Ring", Vec2(0.5f, 0.5f), Vec2(0, 0), Vec2(180, 180));
    Image& image = ring.GetGameObject().AddComponent<Image>();
    image.SetSprite(UiKitSprites::SpinnerRing());
    image.SetRaycastTarget(false);
    ring.GetGameObject().AddComponent<SpinnerRotation>();
}

void Add(AssetCatalog& catalog, const std::string& key, Prefab::Factory build) {
    catalog.Register<Prefab>(key, [key, build] { return std::make_shared<Prefab>(key, build); });
}

}  // namespace

void RegisterCorePanelTemplates(AssetCatalog& catalog) { Add(catalog, KnownGuids::SPIN, BuildSpinner); }

}  // namespace landrix
