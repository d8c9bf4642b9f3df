#pragma once

namespace landrix {

class AssetCatalog;
class GameObject;

// Registers the templates of the framework's own screens in the catalog, each under its
// KnownGuids key, drawn with the UI kit.
void RegisterCorePanelTemplates(AssetCatalog& catalog);

// What the loading screen shows, on a template's root that fills its UI root: the splash art and
// the turning ring. The screen's panel is the caller's.
void DrawLoadingScreen(GameObject& root);

}  // namespace landrix
