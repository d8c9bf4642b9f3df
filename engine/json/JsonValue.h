#pragma once

#include <nlohmann/json.hpp>

namespace landrix {

// A JSON document; objects keep their keys in the order they were written or read.
using JsonValue = nlohmann::ordered_json;

}  // namespace landrix
