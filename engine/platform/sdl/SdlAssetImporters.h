#pragma once

namespace landrix {

class AssetCatalog;

// Adds the window build's importers to the catalog: ".png" files load as Texture (SDL2_image),
// ".ttf" files as FontFile, checked to be a face SDL2_ttf can open.
void AddSdlAssetImporters(AssetCatalog& catalog);

}  // namespace landrix
