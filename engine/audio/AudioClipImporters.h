#pragma once

namespace landrix {

class AssetCatalog;

// Adds the sound importers to the catalog: ".wav" and ".ogg" files load as AudioClip, decoded
// whole. They need no audio device, so headless runs load the same clips as the window build.
void AddAudioClipImporters(AssetCatalog& catalog);

}  // namespace landrix
