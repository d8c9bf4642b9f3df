#pragma once

namespace landrix {

// The platform's tracking-authorization status; nothing on this platform changes it.
enum class AttState { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

}  // namespace landrix
