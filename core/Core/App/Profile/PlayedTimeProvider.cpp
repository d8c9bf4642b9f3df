/*
 * Adds this run's real time to the played time left by earlier runs. The stored total is copied
 * once, after the profiles load, because each query overwrites the profile's field with the new
 * sum.
 */
#include "core/Core/App/Profile/PlayedTimeProvider.h"

#include "core/Core/App/Profile/CommonProfile.h"
#include "core/Core/App/Profile/ProfileService.h"
#include "engine/async/Time.h"

namespace landrix {

void PlayedTimeProvider::Construct(CommonProfile& commonProfile, ProfileService& profileService) {
    _commonProfile = &commonProfile;
    _waiting = RememberStoredTime(profileService.LoadAwaiter(), commonProfile, _playedAtStart);
}

Task<> PlayedTimeProvider::RememberStoredTime(Task<bool> profilesLoaded, const CommonProfile& commonProfile,
                                              std::shared_ptr<std::int64_t> playedAtStart) {
    co_await profilesLoaded;
    *playedAtStart = commonProfile.PlayedTimeMilliseconds;
}

std::int64_t PlayedTimeProvider::GetPlayedTime() {
    // The run's real time in single precision, as the engine reports it.
    const float runSeconds = static_cast<float>(Time::RealtimeSinceStartup());
    // Counts from the copy, not the profile's field, so repeated calls don't add the run twice:
    // 60000 stored and 2.5 s of run give 62500.
    const std::int64_t played = *_playedAtStart + static_cast<std::int64_t>(runSeconds * 1000.0f);
    _commonProfile->PlayedTimeMilliseconds = played;
    return played;
}

}  // namespace landrix
