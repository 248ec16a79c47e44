#pragma once

#include <string>
#include <tuple>

#include "framework/sheet/google_sheet_config_so.h"
#include "framework/sheet/sheet_field.h"
#include "game/content/element_info.h"

namespace Varnel {

// One spreadsheet row of the hot craft catalogue. The game reads the catalogue from the
// table's element data, not from these rows.
struct HotModeElementConfigData {
    std::string Id;
    std::string ImageName;
    std::string Name;
    int Tier = 0;

    static auto SheetFields() {
        return std::make_tuple(
            Korvane::SheetField{"Id", &HotModeElementConfigData::Id},
            Korvane::SheetField{"ImageName", &HotModeElementConfigData::ImageName},
            Korvane::SheetField{"Name", &HotModeElementConfigData::Name},
            Korvane::SheetField{"Tier", &HotModeElementConfigData::Tier});
    }
};

// The hot craft element catalogue (the elements of every theme, each with its own id).
class HotModeElementDataConfigSO : public Korvane::GoogleSheetConfigSO<HotModeElementConfigData> {
  public:
    using GoogleSheetConfigSO::GoogleSheetConfigSO;

    const Varnel::ElementData& ElementData() const { return _elementData; }
    void SetElementData(Varnel::ElementData elementData) { _elementData = std::move(elementData); }

    // Rebuilds ElementInfoDic from the element data, in table order.
    void Init();

    // Empty until Init().
    ElementDic ElementInfoDic;

  private:
    Varnel::ElementData _elementData;
};

}  // namespace Varnel
