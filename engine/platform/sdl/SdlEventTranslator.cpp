/*
 * Turns one SDL event at a time into zero or more engine input events, appended to the caller's
 * vector. Positions are scaled to drawable pixels and flipped so that y grows upwards. State lasts
 * between calls: the ids of touches that are down, the Ctrl keys held and the anchor of a mirrored
 * finger. Events must therefore arrive in order, with releases included.
 */
#include "engine/platform/sdl/SdlEventTranslator.h"

#include <set>

namespace landrix {
namespace {

// A window size of zero gives a scale of 1 and avoids the division.
float ScaleOf(int pixels, int units) {
    return units > 0 ? static_cast<float>(pixels) / static_cast<float>(units) : 1.0f;
}

// Window units from the top-left to pixels from the bottom-left, the bottom row at 0.
Vec2 FromWindowUnits(int x, int y, const WindowMetrics& window) {
    // For a window of 800x600 units with 1600x1200 pixels both scales are 2: y = 0 becomes 1199,
    // and y = 599 becomes 1199 - 1198 = 1.
    const float sx = ScaleOf(window.PixelWidth, window.Width);
    const float sy = ScaleOf(window.PixelHeight, window.Height);
    return {static_cast<float>(x) * sx, static_cast<float>(window.PixelHeight - 1) - static_cast<float>(y) * sy};
}

// Touch positions are 0..1 of the window, from the top-left.
Vec2 FromNormalized(float x, float y, const WindowMetrics& window) {
    // Scaling by the size less one keeps 0..1 inside the picture: with 1200 rows, y = 0 gives 1199
    // and y = 1 gives 0.
    return {x * static_cast<float>(window.PixelWidth - 1), (1.0f - y) * static_cast<float>(window.PixelHeight - 1)};
}

KeyCode KeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_F8:
            return KeyCode::F8;
        default:
            return KeyCode::None;
    }
}

}  // namespace

// The same flip works in both directions: with 1200 rows, 1199 becomes 0 and 0 becomes 1199.
Vec2 SdlEventTranslator::ToTopLeft(Vec2 position, const WindowMetrics& window) {
    return {position.x, static_cast<float>(window.PixelHeight - 1) - position.y};
}

// Returns -1 for a move or release of a touch that was not seen going down; Translate drops those
// events.
int SdlEventTranslator::FingerFor(SDL_FingerID finger, bool begins) {
    if (const auto found = _fingers.find(finger); found != _fingers.end()) return found->second;
    if (!begins) return -1;
    std::set<int> used;
    for (const auto& [sdl, id] : _fingers) used.insert(id);
    // Takes the lowest gap: with ids 1 and 3 in use, the new touch gets 2.
    int id = 1;
    while (used.count(id)) ++id;
    _fingers.emplace(finger, id);
    return id;
}

void SdlEventTranslator::TranslateMouse(InputEvent::Kind kind, Vec2 position, std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    out.push_back(InputEvent::Pointer(kind, 0, position));
    // Ctrl matters only at the moment of the press; letting it go during the drag does not end the
    // mirroring.
    if (kind == Kind::PointerDown && !_ctrlKeysHeld.empty()) _mirrorAnchor = position;
    if (!_mirrorAnchor) return;
    // Reflects through the anchor: pressed at (100, 100) and now at (130, 90), the second finger
    // is at (70, 110).
    out.push_back(InputEvent::Pointer(kind, MirroredFingerId, *_mirrorAnchor * 2.0f - position));
    // The anchor is cleared after the mirrored event is out, so the second finger gets its release
    // too.
    if (kind == Kind::PointerUp) _mirrorAnchor.reset();
}

void SdlEventTranslator::Translate(const SDL_Event& event, const WindowMetrics& window,
                                   std::vector<InputEvent>& out) {
    using Kind = InputEvent::Kind;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
            TranslateMouse(event.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                           FromWindowUnits(event.button.x, event.button.y, window), out);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            TranslateMouse(Kind::PointerMove, FromWindowUnits(event.motion.x, event.motion.y, window), out);
            return;
        case SDL_MOUSEWHEEL: {
            // With flipped scrolling SDL reports the opposite signs; multiplying by -1 undoes
            // that.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.push_back(InputEvent::Scroll(Vec2(event.wheel.preciseX, event.wheel.preciseY) * flip));
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool begins = event.type == SDL_FINGERDOWN;
            const int id = FingerFor(event.tfinger.fingerId, begins);
            if (id < 0) return;
            const Kind kind = begins ? Kind::PointerDown : event.type == SDL_FINGERUP ? Kind::PointerUp : Kind::PointerMove;
            out.push_back(InputEvent::Pointer(kind, id, FromNormalized(event.tfinger.x, event.tfinger.y, window)));
            // The id is freed only after the release has been sent with it.
            if (event.type == SDL_FINGERUP) _fingers.erase(event.tfinger.fingerId);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.keysym.sym == SDLK_LCTRL || event.key.keysym.sym == SDLK_RCTRL) {
                // A set of keys, and not a flag, keeps Ctrl held when both are down and one is
                // released.
                if (event.type == SDL_KEYDOWN) _ctrlKeysHeld.insert(event.key.keysym.sym);
                else _ctrlKeysHeld.erase(event.key.keysym.sym);
                return;
            }
            const KeyCode key = KeyOf(event.key.keysym.sym);
            // Auto-repeat is dropped, so a key held down gives one KeyDown.
            if (key == KeyCode::None || event.key.repeat) return;
            out.push_back(InputEvent::Key(event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp, key));
            return;
        }
        default:
            return;
    }
}

}  // namespace landrix
