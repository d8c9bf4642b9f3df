#pragma once

namespace landrix {

// The first level's tutorial context: made when the level's game cycle begins, just before
// figures can be dragged.
class ILevelTutorialContext {
public:
    virtual ~ILevelTutorialContext() = default;
    // Makes the context and queues its tutorials; nothing while one made earlier still lives.
    virtual void Instantiate() = 0;
};

}  // namespace landrix
