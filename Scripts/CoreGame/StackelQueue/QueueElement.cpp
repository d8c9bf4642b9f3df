/*
 * Turns a queued figure into a line of text, shape first and relief second, without its rotation.
 */
#include "Scripts/CoreGame/StackelQueue/QueueElement.h"

#include <fmt/format.h>

namespace landrix {

std::string QueueElement::ToString() const {
    return fmt::format("{0}, {1}", landrix::ToString(FigureType), landrix::ToString(ReliefType));
}

}  // namespace landrix
