#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <tsl/ordered_map.h>
#include "framework/sheet/google_sheet_config_so.h"
#include "framework/sheet/sheet_field.h"
#include "game/content/recipe_tables.h"

namespace Varnel {

// One hot craft level (a theme) with its own recipe tables.
struct HotModeLevelConfigData {
    int Id = 0;
    std::string ThemeName;
    std::vector<std::string> HomeElementList;    // shown on the theme's card
    std::vector<std::string> IngameElementList;  // the target group, in discovery order
    std::vector<std::string> StartElementList;   // on the field when the level starts
    RecipeDic RecipeUsedInData;                  // what combining in this level reads
    RecipeDic RecipeCreatedByData;               // authoring only
    int UnlockPrice = 0;
    int ThemeSprite = 0;  // symbol index of the theme's emoji, the middle of its picture
    // "#RRGGBB" colours of the theme's picture, its gradient from the first to the last.
    std::vector<std::string> ThemeColors;
    std::string HomeElementListString;
    std::string IngameElementListString;
    std::string StartElementListString;

    static auto SheetFields() {
        using Row = HotModeLevelConfigData;
        return std::make_tuple(
            Korvane::SheetField{"Id", &Row::Id}, Korvane::SheetField{"ThemeName", &Row::ThemeName},
            Korvane::SheetField{"UnlockPrice", &Row::UnlockPrice},
            Korvane::SheetField{"HomeElementListString", &Row::HomeElementListString},
            Korvane::SheetField{"IngameElementListString", &Row::IngameElementListString},
            Korvane::SheetField{"StartElementListString", &Row::StartElementListString});
    }
};

// Level id -> level, in row order.
using HotModeLevelDic = tsl::ordered_map<int, HotModeLevelConfigData>;

// The hot craft level table.
class HotModeLevelConfigSO : public Korvane::GoogleSheetConfigSO<HotModeLevelConfigData> {
  public:
    using GoogleSheetConfigSO::GoogleSheetConfigSO;

    // Rebuilds the id -> level table from the rows; a later row with the same id replaces
    // the earlier one.
    void Init();
    // Empty until Init().
    const Varnel::HotModeLevelDic& HotModeLevelDic() const { return _hotModeLevelDic; }

  private:
    Varnel::HotModeLevelDic _hotModeLevelDic;
};

}  // namespace Varnel
