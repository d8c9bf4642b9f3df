#pragma once

namespace landrix {

class Button;
class SpotButtonController;

// Puts a spot button controller on a template's kit button, driving the button and its label;
// the controller is injected when the template is instantiated.
SpotButtonController& AddSpotButton(Button& button);

}  // namespace landrix
