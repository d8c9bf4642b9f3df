#pragma once

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Utilities/Random/IRandom.h"

namespace landrix::testing {

// A random source that answers with scripted numbers and records every request, so a test fixes
// each draw and sees what was asked. A draw outside the requested bounds, or past the script's end,
// fails the call.
class ScriptedRandom final : public IRandom {
public:
    struct Request {
        std::int32_t MinValue;
        std::int32_t MaxValue;
        bool operator==(const Request&) const = default;
    };

    explicit ScriptedRandom(std::vector<std::int32_t> draws = {}) : _draws(std::move(draws)) {}

    std::int32_t Next() override { return Next(0, INT32_MAX); }
    std::int32_t Next(std::int32_t minValue, std::int32_t maxValue) override {
        _requests.push_back({minValue, maxValue});
        if (_next >= _draws.size()) throw std::logic_error("ScriptedRandom: no scripted draw left");
        const auto draw = _draws[_next++];
        if (draw < minValue || (draw >= maxValue && minValue != maxValue)) {
            throw std::logic_error("ScriptedRandom: scripted draw outside the requested bounds");
        }
        return draw;
    }

    const std::vector<Request>& Requests() const { return _requests; }

private:
    std::vector<std::int32_t> _draws;
    std::size_t _next = 0;
    std::vector<Request> _requests;
};

}  // namespace landrix::testing
