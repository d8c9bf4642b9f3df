#pragma once

namespace landrix {

// What the level module is started with: the 0-based index of the level to play and whether the
// goal popup shows when it begins.
class CoreModuleArguments {
public:
    // The first level without the popup: what a token holds until its module finishes.
    CoreModuleArguments() : CoreModuleArguments(0, false) {}
    CoreModuleArguments(int levelIndexToStart, bool isShowTutorialAfterLevelStart)
        : _levelIndexToStart(levelIndexToStart),
          _isShowTutorialAfterLevelStart(isShowTutorialAfterLevelStart) {}

    int LevelIndexToStart() const { return _levelIndexToStart; }
    bool IsShowTutorialAfterLevelStart() const { return _isShowTutorialAfterLevelStart; }

private:
    int _levelIndexToStart;
    bool _isShowTutorialAfterLevelStart;
};

}  // namespace landrix
