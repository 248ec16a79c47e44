#pragma once

#include <string>
#include "game/ui/view_ids.h"

namespace Varnel {

// Views the modes open, by identifier.
namespace ModeViews {
inline constexpr const char* ENDLESS_MENU = ViewIds::ENDLESS_MENU;
inline constexpr const char* NEW_ELEMENT_POPUP = ViewIds::NEW_ELEMENT_POPUP;
inline constexpr const char* FIVE_PACK_ELEMENT_POPUP = ViewIds::FIVE_PACK_ELEMENT_POPUP_UI;
inline constexpr const char* UNLOCK_CHALLENGE_MODE_POPUP = ViewIds::UNLOCK_CHALLENGE_MODE_POPUP_UI;
inline constexpr const char* CHALLENGE_MODE_MENU = ViewIds::CHALLENGE_MODE_MENU_UI;
inline constexpr const char* CHALLENGE_MODE_WIN_POPUP = ViewIds::CHALLENGE_MODE_WIN_POPUP_UI;
inline constexpr const char* CHALLENGE_MODE_LOSE_POPUP = ViewIds::CHALLENGE_MODE_LOSE_POPUP_UI;
inline constexpr const char* HOT_MENU = ViewIds::HOT_MENU;
inline constexpr const char* HOT_CRAFT_SELECTION_MENU = ViewIds::HOT_CRAFT_SELECTION_MENU;
inline constexpr const char* HOT_CRAFT_THEME_SHOW_POPUP = ViewIds::HOT_CRAFT_THEME_SHOW_POPUP_UI;
inline constexpr const char* MISSION_COMPLETE_POPUP = ViewIds::MISSION_COMPLETE_POPUP_UI;
}  // namespace ModeViews

// What the new-element popup takes from the endless mode: the element just discovered
// and the two it was made from. The popup's view class implements it.
class INewElementPopup {
  public:
    virtual ~INewElementPopup() = default;
    virtual void Init(const std::string& resultId, const std::string& id1,
                      const std::string& id2) = 0;
};

}  // namespace Varnel
