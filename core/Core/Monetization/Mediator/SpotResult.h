#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/Core/Monetization/Mediator/Config/SpotActivityType.h"
#include "core/Core/Monetization/Mediator/SpotResultType.h"

namespace landrix {

// What one spot call answered. The message is the developers' text and part of the result.
struct SpotResult {
    // Ads watched in the cycle after the call, and ads the cycle needs.
    struct Progress {
        std::int32_t Current;
        std::int32_t Target;
        friend bool operator==(const Progress&, const Progress&) = default;
    };

    SpotResult(SpotResultType result, std::string message) : Result(result), Message(std::move(message)) {}
    SpotResult(SpotResultType result, SpotActivityType activityType, std::string message)
        : Result(result), ActivityType(activityType), Message(std::move(message)) {}
    SpotResult(SpotResultType result, SpotActivityType activityType, std::int32_t current, std::int32_t target,
               std::string message)
        : Result(result), ActivityType(activityType), AdProgress(Progress{current, target}), Message(std::move(message)) {}
    SpotResult(SpotResultType result, SpotActivityType activityType, std::int32_t current, std::int32_t target,
               std::int32_t nextTarget, std::string message)
        : Result(result),
          ActivityType(activityType),
          AdProgress(Progress{current, target}),
          NextTarget(nextTarget),
          Message(std::move(message)) {}

    // False only for the answers that refused or failed the call; NotReady and Empty count as
    // successes, so a spot whose ad is not ready still lets its caller go on.
    bool IsSuccess() const {
        return Result != SpotResultType::Error && Result != SpotResultType::CanNotBeCalled &&
               Result != SpotResultType::InsufficientCurrency;
    }

    SpotResultType Result;
    SpotActivityType ActivityType = SpotActivityType::None;
    std::optional<Progress> AdProgress;
    // After a completed cycle: the next cycle's ads, or -1 after the last; 0 otherwise.
    std::int32_t NextTarget = 0;
    std::string Message;
};

}  // namespace landrix
