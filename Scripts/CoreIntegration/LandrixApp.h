#pragma once

#include <string>

#include "Scripts/CoreGame/CoreIntegration/CoreModuleArguments.h"
#include "core/Core/BaseApp.h"
#include "engine/async/Task.h"

namespace landrix {

class AudioService;
class CommonProfile;
class IAnalyticsService;
struct LevelsConfig;

// The game's application object: once start-up has ended it plays the main menu and the levels
// in turn for the whole run, one module at a time. A fresh player goes straight into the first
// level.
//
// A module that cannot be played (its scene does not load, it throws, or it ends without a
// result) is logged and the game goes on with the other module: after a level, the menu (or the
// first level again while none is passed); after the menu, the player's current level. When the
// module tried next fails as well, the loop stops with an error rather than alternate forever.
class LandrixApp : public BaseApp {
public:
    // Scene names of the two modules.
    std::string _menuScene;
    std::string _gameScene;

    void Construct(AudioService& audioService, CommonProfile& commonProfile, IAnalyticsService& analyticsService,
                   const LevelsConfig& levelsConfig);

    void BindUnderOwnClass(Container& container) override;
    void StartGame() override;

private:
    Task<> PlayMenu();
    Task<> PlayGame(CoreModuleArguments arguments);

    // A level index from the profile, the server or the menu, within the levels that exist.
    int ClampLevel(int levelIndex) const;
    CoreModuleArguments CurrentLevel() const;
    // Logs the failure; true when the loop goes on (the module before this one did not fail).
    bool RecordFailure(const std::string& what);

    AudioService* _audioService = nullptr;
    CommonProfile* _commonProfile = nullptr;
    IAnalyticsService* _analyticsService = nullptr;
    const LevelsConfig* _levelsConfig = nullptr;
    int _failuresInARow = 0;
};

}  // namespace landrix
