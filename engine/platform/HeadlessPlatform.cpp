/*
 * Sets the manual clock's frame step and hands GUI callbacks to the recording GUI.
 */
#include "engine/platform/HeadlessPlatform.h"

namespace landrix {

HeadlessPlatform::HeadlessPlatform(double frameDelta) : _clock(std::make_shared<ManualClock>(frameDelta)) {}

void HeadlessPlatform::DrawGui(const std::function<void(IGui&)>& draw) {
    _gui.RunPass(draw);
}

}  // namespace landrix
