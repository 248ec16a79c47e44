#pragma once

#include <string>
#include <tuple>
#include <vector>

#include <tsl/ordered_map.h>
#include "framework/sheet/google_sheet_config_so.h"
#include "framework/sheet/sheet_field.h"

namespace Varnel {

// One hint step of a challenge level: ingredient, ingredient, result.
struct RecipeElement {
    std::vector<std::string> ElementList;

    bool operator==(const RecipeElement&) const = default;
};

// One challenge level. The game reads the id fields; the three text fields are the
// spreadsheet's forms of them.
struct MinigameConfigData {
    int level = 0;
    std::string targetElementId;
    std::vector<std::string> elementIdList;
    std::vector<RecipeElement> HintStepList;
    std::string targetElementName;
    std::string elementListString;
    std::string HintElementListString;

    // The columns the spreadsheet fills; the id fields are derived from them by the content
    // builder.
    static auto SheetFields() {
        return std::make_tuple(
            Korvane::SheetField{"level", &MinigameConfigData::level},
            Korvane::SheetField{"targetElementName", &MinigameConfigData::targetElementName},
            Korvane::SheetField{"elementListString", &MinigameConfigData::elementListString},
            Korvane::SheetField{"HintElementListString",
                                &MinigameConfigData::HintElementListString});
    }
};

// Level number -> level, in row order.
using MinigameConfigDic = tsl::ordered_map<int, MinigameConfigData>;

// The challenge level table.
class MinigameConfigSO : public Korvane::GoogleSheetConfigSO<MinigameConfigData> {
  public:
    using GoogleSheetConfigSO::GoogleSheetConfigSO;

    // Rebuilds the level -> row table from the rows, in row order. A level number that
    // comes twice is logged and stops the build there (false): the rows before it stay in
    // the table.
    bool Init();
    // Empty until Init().
    const Varnel::MinigameConfigDic& MinigameConfigDic() const { return _minigameConfigDic; }

  private:
    Varnel::MinigameConfigDic _minigameConfigDic;
};

}  // namespace Varnel
