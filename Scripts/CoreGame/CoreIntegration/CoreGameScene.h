#pragma once

namespace landrix {

class SceneManager;
struct CoreGameContent;

// The level scene: the world camera, the level's canvas with its screens, and the installer that
// builds the level from the content, which must outlive every play.
namespace CoreGameScene {

inline constexpr const char* Name = "CoreGame";

void Register(SceneManager& scenes, CoreGameContent& content);

}  // namespace CoreGameScene
}  // namespace landrix
