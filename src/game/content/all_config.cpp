#include "game/content/all_config.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/fnv1a.h"
#include "game/content/content_json.h"
#include "game/content/define.h"

namespace Varnel {

bool AllConfig::Load(const std::filesystem::path& dir) {
    return LoadContentTables(dir, _tables);
}

std::vector<std::string> AllConfig::UnusableTables() const {
    const ElementDic& elements = _tables.elementConfig.ElementData().elementDic;
    const bool hasBasics =
        std::all_of(Define::TIER_1_ELEMENTS.begin(), Define::TIER_1_ELEMENTS.end(),
                    [&](const std::string& id) { return elements.contains(id); });
    const std::pair<const char*, bool> usable[] = {
        {ContentFiles::ELEMENTS, hasBasics},
        {ContentFiles::RECIPES_USED_IN, !_tables.recipeUsedInConfig.RecipeData().recipeDic.empty()},
        {ContentFiles::RECIPES_CREATED_BY,
         !_tables.recipeCreatedConfig.RecipeData().recipeDic.empty()},
        {ContentFiles::CHALLENGE_LEVELS, !_tables.minigameConfig.Datas().empty()},
        {ContentFiles::HOTCRAFT_ELEMENTS,
         !_tables.hotModeElementConfig.Datas().empty() &&
             !_tables.hotModeElementConfig.ElementData().elementDic.empty()},
        {ContentFiles::HOTCRAFT_LEVELS, !_tables.hotModeLevelConfig.Datas().empty()},
    };
    std::vector<std::string> unusable;
    for (const auto& [file, ok] : usable) {
        if (!ok) {
            unusable.emplace_back(file);
        }
    }
    return unusable;
}

std::uint64_t AllConfig::RecipeFingerprint() const {
    std::uint64_t hash = engine::FNV1A_64_BASIS;
    // Each field ends in a byte no text holds: "ab"+"c" is not "a"+"bc".
    auto field = [&hash](std::string_view text) {
        hash = engine::Fnv1a64("\xFF", engine::Fnv1a64(text, hash));
    };
    auto table = [&field](const RecipeDic& recipes) {
        for (const auto& [id, entries] : recipes) {
            field(id);
            field(entries);
        }
        field("");
    };
    table(_tables.recipeUsedInConfig.RecipeData().recipeDic);
    for (const HotModeLevelConfigData& level : _tables.hotModeLevelConfig.Datas()) {
        field(std::to_string(level.Id));
        table(level.RecipeUsedInData);
    }
    hash &= SAVED_HASH_MASK;
    return hash == 0 ? 1 : hash;
}

bool AllConfig::Init() {
    if (!_tables.minigameConfig.Init()) {
        return false;
    }
    _tables.hotModeElementConfig.Init();
    _tables.hotModeLevelConfig.Init();
    return true;
}

}  // namespace Varnel
