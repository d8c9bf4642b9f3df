#pragma once

#include <memory>

namespace landrix {

class AssetCatalog;
class Prefab;

// The menu's panel templates, built with the UI kit and registered in the catalog under their
// keys: the menu screen (tab bar, header, settings button) and the level-start popup with its
// goal and reward slots.
namespace MainMenuPanelTemplates {

inline constexpr const char* MainMenuScreenKey = "MainMenu/MainMenuScreen";
inline constexpr const char* LevelStartPopupKey = "MainMenu/LevelStartPopup";

// Registers both templates unless the catalog has them.
void Register(AssetCatalog& catalog);

// The slot of one goal resource or reward: an icon and an amount in a capsule.
std::shared_ptr<const Prefab> ItemSlotTemplate();

}  // namespace MainMenuPanelTemplates
}  // namespace landrix
