#pragma once

namespace Varnel {

class GalleryStage;

// Pages of every composed element picture (main catalogue and themes, each picture once)
// at the size the panel's tiles draw them, the smallest size they meet in play, with their
// names: "contact_sheet_N.png". A picture that an ad on screen hides is an error. Nothing
// without a catalogue.
void ShootContactSheets(GalleryStage& stage);

}  // namespace Varnel
