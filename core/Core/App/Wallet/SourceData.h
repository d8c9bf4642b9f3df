#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/math/Vec3.h"

namespace landrix {

// Where a wallet change comes from: its kind ("line_combo", "Level win"...), the id of the thing
// that caused it, an optional custom id, and the world position fly-to effects start from.
struct SourceData {
    SourceData(std::string sourceType, std::string sourceId,
               std::optional<std::string> customId = std::nullopt)
        : SourceType(std::move(sourceType)), SourceId(std::move(sourceId)), CustomId(std::move(customId)) {}
    SourceData(std::string sourceType, std::string sourceId, std::optional<std::string> customId,
               Vec3 position)
        : SourceType(std::move(sourceType)),
          SourceId(std::move(sourceId)),
          CustomId(std::move(customId)),
          Position(position) {}

    std::string SourceType;
    std::string SourceId;
    std::optional<std::string> CustomId;
    std::optional<Vec3> Position;

    friend bool operator==(const SourceData&, const SourceData&) = default;
};

}  // namespace landrix
