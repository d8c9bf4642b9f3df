#pragma once

#include <string>

#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Text.h"

namespace landrix {

// Reports the link of its object's rich text that the player tapped, and may open it as an address.
// A tap finds the link under the pointer or, failing that, the first of 19 points on a circle of
// 50 screen pixels around it (at 0°, 18° ... 324°); a tap with no link within reach is ignored.
// OnLinkClicked is raised with the link's id; then, with AlwaysOpenURL, the id is opened through
// the application's URL opener, which opens only http, https, mailto and market addresses and
// logs and refuses anything else.
class HyperlinkOpener final : public Component, public IPointerClickHandler {
public:
    static constexpr float ProbeRadius = 50.0f;
    static constexpr int ProbeCount = 19;
    static constexpr float ProbeStepDegrees = 18.0f;

    bool AlwaysOpenURL() const { return _alwaysOpenURL; }
    void SetAlwaysOpenURL(bool alwaysOpen) { _alwaysOpenURL = alwaysOpen; }
    const Event<const std::string&>& OnLinkClicked() const { return _onLinkClicked; }

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    // Takes the text of its object, the nearest canvas above it and that canvas's camera (none for
    // a screen overlay).
    void Awake() override;

private:
    int FindLink(Vec2 screenPoint) const;

    Ref<Text> _text;
    Ref<Canvas> _canvas;
    Ref<Camera> _camera;
    bool _alwaysOpenURL = true;
    Event<const std::string&> _onLinkClicked;
};

}  // namespace landrix
