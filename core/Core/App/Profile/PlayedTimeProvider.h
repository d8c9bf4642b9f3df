#pragma once

#include <cstdint>
#include <memory>

#include "engine/async/Task.h"

namespace landrix {

class CommonProfile;
class ProfileService;

// The player's total played time across runs: what the profile held when it loaded plus the real
// time of this run since the application started.
class PlayedTimeProvider {
public:
    // Starts waiting for the profiles; once ProfileService has loaded (Ready or Failed) the stored
    // played time is remembered as this run's start.
    void Construct(CommonProfile& commonProfile, ProfileService& profileService);

    // Milliseconds played; also stored in the common profile. Before the profiles have loaded,
    // the run's real time alone.
    std::int64_t GetPlayedTime();

private:
    // Shares the start with the provider, so it may end after the provider is gone.
    static Task<> RememberStoredTime(Task<bool> profilesLoaded, const CommonProfile& commonProfile,
                                     std::shared_ptr<std::int64_t> playedAtStart);

    CommonProfile* _commonProfile = nullptr;
    std::shared_ptr<std::int64_t> _playedAtStart = std::make_shared<std::int64_t>(0);
    Task<> _waiting;
};

}  // namespace landrix
