#pragma once

#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Sprite.h"

namespace landrix {

class Button;
class Image;
class RectTransform;
class Slider;
class Text;
class GameObject;
class Transform;

// The pieces every screen of the game is built from, in one look: a dimmed backdrop, the popup
// frame with its title ribbon, body text, primary and secondary buttons, the close button and
// counters. Sizes are in the units of a 1080 × 1920 reference canvas.
namespace UiKit {

inline constexpr float TitleSize = 62.0f;
inline constexpr float BodySize = 44.0f;
inline constexpr float ButtonLabelSize = 50.0f;
inline constexpr float CounterSize = 44.0f;

// A child rectangle: anchored at `anchor` of the parent (0..1), its pivot there too, moved by
// `position` and `size` big.
RectTransform& Rect(Transform& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size);
// A child rectangle that fills its parent.
RectTransform& Stretch(Transform& parent, const std::string& name);
// The rectangle of a template's root, filling the UI root it is placed under.
RectTransform& FullScreenRoot(GameObject& root);

// A translucent full-screen backdrop that also takes the clicks behind a popup.
Image& Dimmer(Transform& parent);
// The popup's frame, centred in its parent.
Image& PopupFrame(Transform& parent, Vec2 size);
// The title on its ribbon, across the top edge of a frame.
Text& Title(Transform& frame, const std::string& text);
// Wrapped, centred text in the frame's middle band.
Text& Body(Transform& frame, const std::string& text, Vec2 position = {0, 40}, Vec2 size = {760, 420});
// A button with its label; its position is from the frame's bottom centre.
Button& PrimaryButton(Transform& parent, const std::string& label, Vec2 position, Vec2 size = {440, 150});
Button& SecondaryButton(Transform& parent, const std::string& label, Vec2 position, Vec2 size = {440, 150});
// The round close button at a frame's top-right corner.
Button& CloseButton(Transform& frame);
// An icon and a value in a capsule; returns the value's text.
Text& Counter(Transform& parent, std::shared_ptr<const Sprite> icon, const std::string& value, Vec2 anchor,
              Vec2 position, Vec2 size = {300, 96});
// A progress bar: a dark track and a green fill that follows the slider's value (0..100).
Slider& ProgressBar(Transform& parent, Vec2 anchor, Vec2 position, Vec2 size);
// The label of a kit button.
Text* ButtonLabel(const Button& button);
// Whether the button takes clicks; one that takes none is drawn faded, so the player sees it.
void SetButtonInteractable(Button& button, bool interactable);
inline constexpr float DisabledButtonAlpha = 0.45f;

}  // namespace UiKit

}  // namespace landrix
