/*
 * Gives a fresh common profile its starting user id from the running application's device.
 */
#include "core/Core/App/Profile/CommonProfile.h"

#include "engine/app/Application.h"

namespace landrix {

CommonProfile::CommonProfile() {
    if (auto* application = Application::TryMain()) UserId = application->Device().UniqueIdentifier();
}

}  // namespace landrix
