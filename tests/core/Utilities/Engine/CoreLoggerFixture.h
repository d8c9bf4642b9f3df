#pragma once

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app/Log.h"

namespace landrix {

struct NamedContext final : ILogContext {
    explicit NamedContext(std::string name) : name(std::move(name)) {}
    std::string LogContextName() const override { return name; }
    std::string name;
};

// An argument that counts how often it is serialized.
struct Tracked {
    static inline int serialized = 0;
};

inline void to_json(nlohmann::json& json, const Tracked&) {
    ++Tracked::serialized;
    json = {{"tracked", true}};
}

}  // namespace landrix
