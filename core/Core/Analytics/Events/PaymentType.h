#pragma once

namespace landrix {

// What kind of purchase a payment was; sent by member name.
enum class PaymentType {
    None = 0,
    Regular = 1,
    Offer = 2,
    Subscription = 3,
    Moneybox = 4,
    GlobalOffer = 5,
    Bundle = 6
};

}  // namespace landrix
