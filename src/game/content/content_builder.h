#pragma once

#include "game/content/content_diagnostics.h"
#include "game/content/content_model.h"
#include "game/content/content_sources.h"
#include "game/content/content_tables.h"
#include "game/content/emoji_sheet.h"

namespace Varnel {

struct ContentBuild {
    ContentModel model;
    ContentTables tables;
    ContentDiagnostics diagnostics;
};

// Reads, builds and validates the authored content. The tables are only fit to ship when
// `diagnostics` holds no error.
ContentBuild BuildContent(const ContentSources& sources, const EmojiSheet& emoji);

}  // namespace Varnel
