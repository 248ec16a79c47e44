#include "game/content/content_builder.h"

#include "game/content/content_model_reader.h"
#include "game/content/content_table_builder.h"
#include "game/content/content_validator.h"

namespace Varnel {

ContentBuild BuildContent(const ContentSources& sources, const EmojiSheet& emoji) {
    ContentBuild build;
    build.model = ReadContentModel(sources, emoji, build.diagnostics);
    build.tables = BuildContentTables(build.model);
    ValidateContent(build.model, build.tables, build.diagnostics);
    return build;
}

}  // namespace Varnel
