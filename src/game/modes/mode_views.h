#pragma once

#include <string>

namespace Varnel {

// Views the modes open, by identifier.
namespace ModeViews {
inline constexpr const char* ENDLESS_MENU = "Menu/EndlessMenu";
inline constexpr const char* NEW_ELEMENT_POPUP = "Popup/NewElementPopup";
inline constexpr const char* FIVE_PACK_ELEMENT_POPUP = "Popup/FivePackElementPopupUI";
inline constexpr const char* UNLOCK_CHALLENGE_MODE_POPUP = "Popup/UnlockChallengeModePopupUI";
inline constexpr const char* CHALLENGE_MODE_MENU = "Menu/ChallengeModeMenuUI";
inline constexpr const char* CHALLENGE_MODE_WIN_POPUP = "Popup/ChallengeModeWinPopupUI";
inline constexpr const char* CHALLENGE_MODE_LOSE_POPUP = "Popup/ChallengeModeLosePopupUI";
inline constexpr const char* HOT_MENU = "Menu/HotMenu";
inline constexpr const char* HOT_CRAFT_SELECTION_MENU = "Menu/HotCraftSelectionMenu";
inline constexpr const char* HOT_CRAFT_THEME_SHOW_POPUP = "Popup/HotCraftThemeShowPopupUI";
inline constexpr const char* MISSION_COMPLETE_POPUP = "Popup/MissionCompletePopupUI";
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
