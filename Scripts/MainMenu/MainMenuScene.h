#pragma once

namespace landrix {

class SceneManager;
struct CoreGameContent;

// The menu scene: the map camera with its controllers, and the installers that make the island
// map from the maps content, the menu screen and the level-start popup. The board content (its
// levels and resource icons) must outlive every play; the maps content is read from the main
// catalog when the scene is first built.
namespace MainMenuScene {

inline constexpr const char* Name = "MainMenu";

void Register(SceneManager& scenes, CoreGameContent& content);

}  // namespace MainMenuScene
}  // namespace landrix
