#pragma once

#include <string>
#include <utility>
#include <vector>

namespace landrix {

// Named text values in the order they were given.
using SdkTextParams = std::vector<std::pair<std::string, std::string>>;

}  // namespace landrix
