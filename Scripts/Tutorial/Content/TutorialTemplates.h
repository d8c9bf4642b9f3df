#pragma once

namespace landrix {

class AssetCatalog;

// The tutorial's templates in the catalog: the tutorial screen and the first level's tutorial
// context.
void RegisterTutorialTemplates(AssetCatalog& catalog);

}  // namespace landrix
