#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"

namespace Varnel {

// Errors: an element name (main catalogue or a theme) that the all-ages list blocks.
void CheckAllAgesNames(const ContentModel& model, ContentDiagnostics& diagnostics);

// Warnings: a challenge level that starts with, passes through or ends in an element the
// list keeps with care; such elements stay out of the spotlight.
void CheckChallengeSpotlight(const ContentModel& model, ContentDiagnostics& diagnostics);

// Warnings: a name with a word (or a part after a hyphen) that starts lowercase, as in
// "Nest with Eggs" or "Yo-yo"; only the joining "o'" of "Jack-o'-Lantern" may.
void CheckNameCapitals(const ContentModel& model, ContentDiagnostics& diagnostics);

}  // namespace Varnel
