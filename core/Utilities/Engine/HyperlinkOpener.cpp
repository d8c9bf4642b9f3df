/*
 * Turns a click on rich text into an event and, when enabled, a request to open the link's id.
 * Awake must run first: it stores the text and camera that FindLink tests points against.
 * OnPointerClick then uses the index FindLink returns to look up the id.
 */
#include "core/Utilities/Engine/HyperlinkOpener.h"

#include <cmath>
#include <numbers>

#include "engine/app/Application.h"
#include "engine/app/Log.h"

namespace landrix {

void HyperlinkOpener::Awake() {
    _text = GetComponent<Text>();
    Canvas* canvas = GetComponentInParent<Canvas>();
    _canvas = canvas;
    _camera = nullptr;
    if (canvas) {
        Canvas& root = canvas->RootCanvas();
        if (root.EffectiveRenderMode() != RenderMode::ScreenSpaceOverlay) _camera = root.WorldCamera();
    }
}

int HyperlinkOpener::FindLink(Vec2 screenPoint) const {
    const Text* text = _text.Get();
    if (!text) return -1;
    const Camera* camera = _camera.Get();
    int link = text->FindIntersectingLink(screenPoint, camera);
    // A direct hit skips the loop, and the first probe that hits ends it. For example, i = 5 gives
    // 90 degrees, a point 50 above the click in y.
    for (int i = 0; i < ProbeCount && link < 0; ++i) {
        const double radians = i * ProbeStepDegrees * std::numbers::pi / 180.0;
        const Vec2 probe(screenPoint.x + ProbeRadius * static_cast<float>(std::cos(radians)),
                         screenPoint.y + ProbeRadius * static_cast<float>(std::sin(radians)));
        link = text->FindIntersectingLink(probe, camera);
    }
    return link;
}

void HyperlinkOpener::OnPointerClick(PointerEventData& eventData) {
    const int link = FindLink(eventData.Position);
    if (link < 0) return;
    // A link index of 0 or more implies that FindLink found the text, so _text can be dereferenced
    // here. The id is copied, so it stays intact while handlers run.
    const std::string id = _text->Links()[static_cast<std::size_t>(link)].Id;
    _onLinkClicked.Invoke(id);
    if (!_alwaysOpenURL) return;
    if (Application* application = Application::TryMain()) {
        application->OpenURL(id);
    } else {
        Log::Error("No application to open \"" + id + "\" with", this);
    }
}

}  // namespace landrix
