#pragma once

#include "core/Core/Server/BaseProfileServerDataModel.h"

namespace landrix {

// The game's game-state model: exactly the framework's.
class ServerSaveDataModel final : public BaseProfileServerDataModel {
public:
    LANDRIX_BASE(BaseProfileServerDataModel);
};

}  // namespace landrix
