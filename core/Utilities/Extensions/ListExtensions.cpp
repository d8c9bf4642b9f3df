/*
 * Keeps Random out of the header's templates, which see only IRandom: callers get one generator
 * for the whole process or a new one.
 */
#include "core/Utilities/Extensions/ListExtensions.h"

#include "core/Utilities/Random/Random.h"

namespace landrix {

namespace detail {

void ThrowEmptyCollection() {
    throw std::logic_error("Provided collection is empty");
}

std::shared_ptr<IRandom> NewSystemSeededRandom() {
    return std::make_shared<Random>();
}

}  // namespace detail

IRandom& ListExtensions::Randomizer() {
    static Random randomizer;
    return randomizer;
}

}  // namespace landrix
