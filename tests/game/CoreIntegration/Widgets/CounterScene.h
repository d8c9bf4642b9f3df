/*
 * Assembles the live scene that counter tests run against: a tagged camera, an overlay canvas, a
 * pool manager from the container, a position converter and the animation controller. Build has to
 * come first, because it creates the popups root that new counters hang under and starts the
 * controller. After that, MakeCounterOf or MakeCounter adds counters, and the tests push changes
 * through animations and read the result from the counters and the hints under popupsRoot.
 */
#pragma once

// The level screen's counters on a 1080 x 1920 overlay canvas over a world camera looking down at
// the board from above and behind: a counter of the kit at the top centre and the pool of flying
// hints (the kit's coin beside its "+n").

#include <memory>
#include <string>

#include "Scripts/CoreIntegration/Widgets/BaseResourceWidget.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetHintView.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetSettings.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsAnimationController.h"
#include "Scripts/CoreIntegration/Widgets/ResourceWidgetsFlyAnimationManagerConfig.h"
#include "core/Core/UI/Helpers/WorldToUIConverter.h"
#include "core/Core/UI/Kit/UiKit.h"
#include "core/Core/UI/Kit/UiKitPalette.h"
#include "core/Core/UI/Kit/UiKitSprites.h"
#include "core/Core/Utility/Pools/MonoPoolsManager.h"
#include "engine/di/Container.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/RenderScenes.h"

namespace landrix::testing {

// A counter of anything, named by the test.
class TestCounter final : public BaseResourceWidget {
public:
    const std::string& ResourceType() const override { return _type; }
    void SetResourceType(std::string resourceType) override { _type = std::move(resourceType); }
    const ResourceWidgetSettings* Settings() const override { return _settings; }
    void SetSettings(const ResourceWidgetSettings* settings) override { _settings = settings; }

private:
    std::string _type;
    // Borrowed, not owned: whoever passes the settings keeps them alive for as long as the counter
    // may read them.
    const ResourceWidgetSettings* _settings = nullptr;
};

// Members are destroyed in reverse order, so animations goes before the converter, container and
// config it was constructed with. Keep it declared after them.
struct CounterScene {
    Camera* worldCamera = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* popupsRoot = nullptr;
    Prefab hintTemplate{"FlyHint", [](GameObject& root) {
                            auto& rect = root.AddComponent<RectTransform>();
                            rect.SetSizeDelta(Vec2(170, 90));
                            auto& view = root.AddComponent<ResourceWidgetHintView>();
                            auto& icon = UiKit::Rect(rect, "Icon", Vec2(0, 0.5f), Vec2(0, 0), Vec2(90, 90))
                                             .GetGameObject()
                                             .AddComponent<Image>();
                            icon.SetPreserveAspect(true);
                            // Neither graphic of a hint takes raycasts, so a hint crossing the
                            // screen cannot catch a tap meant for what lies under it.
                            icon.SetRaycastTarget(false);
                            auto& text = UiKit::Rect(rect, "Text", Vec2(1, 0.5f), Vec2(0, 0), Vec2(90, 90))
                                             .GetGameObject()
                                             .AddComponent<Text>();
                            text.SetFontSize(UiKit::CounterSize);
                            text.SetColor(UiKitPalette::TextLight);
                            text.SetRaycastTarget(false);
                            // The view reaches its graphics through these two fields, so the
                            // template has to fill them itself.
                            view._icon = icon;
                            view._text = text;
                        }};
    ResourceWidgetsFlyAnimationManagerConfig config;
    Container container;
    MonoPoolsManager* pools = nullptr;
    std::unique_ptr<WorldToUIConverter> converter;
    ResourceWidgetsAnimationController animations;

    // Call with the scene made and active.
    void Build() {
        auto& cameraObject = GameObject::Create("Main Camera");
        cameraObject.SetTag(Camera::MainCameraTag);
        // From 10 up and 10 back, a 45 degree downward pitch puts the middle of the view on the
        // world origin.
        cameraObject.GetTransform().SetPosition(Vec3(0, 10, -10));
        cameraObject.GetTransform().SetRotation(Quaternion::Euler(45, 0, 0));
        worldCamera = &cameraObject.AddComponent<Camera>();
        worldCamera->SetBackgroundColor(Color(0.22f, 0.45f, 0.3f, 1.0f));

        canvas = &RenderScenes::MakeOverlayCanvas("GameCanvas");
        // Lays the canvas out now instead of at the next frame, so the root stretched over it
        // already has its size when the converter is built on it.
        Canvas::ForceUpdateCanvases();
        popupsRoot = &UiKit::Stretch(canvas->GetTransform(), "GamePopupsRoot");

        // AsSingle keeps one instance in the container. The pools pointer refers to that instance
        // and must not be used after the container is gone.
        container.BindInterfacesAndSelfTo<MonoPoolsManager>().AsSingle();
        pools = &container.Resolve<MonoPoolsManager>();
        converter = std::make_unique<WorldToUIConverter>(*popupsRoot);
        // Set before Construct and Initialize, so the controller starts with a template in place.
        config.FlyHintViewTemplate = &hintTemplate;
        animations.Construct(config, *converter, *pools, nullptr);
        animations.Initialize();
    }

    // A counter of the kit at the top centre of the screen, showing the coin and the value.
    template <class TCounter>
    TCounter& MakeCounterOf(int value) {
        // The kit returns the text, not the counter's root. The root is the text's parent, and the
        // widget component goes there so that moving, scaling or hiding the widget affects the
        // icon and text together. This relies on the kit keeping a child named "Icon" under that
        // root.
        Text& text = UiKit::Counter(*popupsRoot, UiKitSprites::Coin(), std::to_string(value), Vec2(0.5f, 1.0f),
                                    Vec2(0, -140));
        Transform& pill = *text.GetTransform().Parent();
        auto& counter = pill.GetGameObject().AddComponent<TCounter>();
        counter._icon = pill.Find("Icon")->GetGameObject().GetComponent<Image>();
        counter._valueText = text;
        return counter;
    }
    // The value is only the text shown at the start. The settings are stored by address, so a test
    // may alter them after this call but must not let them die before the counter.
    TestCounter& MakeCounter(const std::string& type, const ResourceWidgetSettings& settings, int value) {
        auto& counter = MakeCounterOf<TestCounter>(value);
        counter.SetResourceType(type);
        counter.SetSettings(&settings);
        return counter;
    }
};

}  // namespace landrix::testing
