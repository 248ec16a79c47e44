#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"
#include "game/content/content_sources.h"
#include "game/content/emoji_sheet.h"

namespace Varnel {

// Reads the TSV sources into the id-based model: parses every cell, turns names into ids
// and emoji into sheet indices, and reports every row-level fault (bad or duplicate ids and
// names, unknown names and emoji, bad numbers, self-recipes, pairs listed twice). Rows with
// faults are left out of the model; everything else is kept so later checks still run.
ContentModel ReadContentModel(const ContentSources& sources, const EmojiSheet& emoji,
                              ContentDiagnostics& diagnostics);

}  // namespace Varnel
