#pragma once

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/Server/BaseProfileServerDataModel.h"

namespace landrix::testing {

// The framework's game-state model as a game would bind it.
class GameStateModel final : public BaseProfileServerDataModel {
public:
    LANDRIX_BASE(BaseProfileServerDataModel);
};

}  // namespace landrix::testing
