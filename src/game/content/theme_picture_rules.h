#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace Varnel {

// Warnings: two elements of one theme that share a picture, and a theme element named like
// a main-catalogue element but drawn differently, unless marked a themed variant
// (hotcraft_marks.tsv). A player who learned a picture in one mode trusts it in the other.
void CheckThemePictures(const ContentModel& model, ContentDiagnostics& diagnostics);

}  // namespace Varnel
