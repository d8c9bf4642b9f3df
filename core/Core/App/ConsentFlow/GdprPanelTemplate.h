#pragma once

namespace landrix {

class AssetCatalog;

// Registers the consent panel's template under its known key: a dimmed backdrop, the kit's popup
// frame with the title, the body with the two links, the accept button and the close button,
// scaling in.
void RegisterGdprPanelTemplate(AssetCatalog& catalog);

}  // namespace landrix
