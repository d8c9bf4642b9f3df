#pragma once

#include "core/Core/App/InappShop/DailyOfferModel.h"

namespace landrix {

// The offer a daily slot shows now, and whether the player bought it.
struct DailyOfferProgressModel {
    DailyOfferModel CurrentDailyOffer;
    bool IsPurchased = false;
};

}  // namespace landrix
