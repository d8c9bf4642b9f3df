#pragma once

namespace landrix {

class AssetCatalog;

// Registers the templates of the framework's own screens in the catalog, each under its
// KnownGuids key, drawn with the UI kit.
void RegisterCorePanelTemplates(AssetCatalog& catalog);

}  // namespace landrix
