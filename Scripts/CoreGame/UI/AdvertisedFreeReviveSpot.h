#pragma once

#include "Scripts/CoreGame/UI/IFreeReviveSpot.h"

namespace landrix {

class MonetizationMediatorService;

// The free revive through the spot engine's revive spot: granted when the spot call succeeds.
// A spot whose ad is not ready, or one configured empty, still counts as a success, so the
// player then revives without an ad.
class AdvertisedFreeReviveSpot final : public IFreeReviveSpot {
public:
    LANDRIX_INTERFACES(IFreeReviveSpot);

    void Construct(MonetizationMediatorService& monetization) { _monetization = &monetization; }

    Task<bool> Call() override;

private:
    MonetizationMediatorService* _monetization = nullptr;
};

}  // namespace landrix
