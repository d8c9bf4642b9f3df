#pragma once

namespace landrix {

class AssetCatalog;
class SceneManager;
struct CoreGameContent;

// The level scene: the world camera, the level's canvas with its screens, and the installer that
// builds the level from the content, which must outlive every play.
namespace CoreGameScene {

inline constexpr const char* Name = "CoreGame";

void Register(SceneManager& scenes, CoreGameContent& content);
// The level's templates (the goal popup's recipe row), under the keys the content names.
void RegisterTemplates(AssetCatalog& catalog);

}  // namespace CoreGameScene
}  // namespace landrix
