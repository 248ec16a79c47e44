/*
 * Gives the views compile-time names as plain C strings. `inline` lets many source files include
 * the header and still share one constant per name. The type is `const char*`, so == between two
 * ids compares addresses; compare them as strings when the text matters.
 */
#pragma once

// Every screen and popup of the game by its view identifier: the layer, then the
// view. Code names a view only through these, so a typo is a compile error.
namespace Varnel::ViewIds {

// Always on top of every layer.
inline constexpr const char* LOADING_UI = "LoadingUI";
// Like the loading view, the two toasts carry no layer prefix, so code that splits an id at '/'
// must cope with finding none.
inline constexpr const char* TOAST_MESSAGE_UI = "ToastMessageUI";
inline constexpr const char* HELD_TOAST_MESSAGE_UI = "HeldToastMessageUI";
// ChallengeMode opens this in OnEnter and closes it in OnExit, so both have to use the same id.
inline constexpr const char* CHALLENGE_MODE_MENU_UI = "Menu/ChallengeModeMenuUI";
inline constexpr const char* DAILY_MENU = "Menu/DailyMenu";
inline constexpr const char* ENDLESS_MENU = "Menu/EndlessMenu";
inline constexpr const char* HOME_MENU = "Menu/HomeMenu";
inline constexpr const char* HOT_CRAFT_SELECTION_MENU = "Menu/HotCraftSelectionMenu";
inline constexpr const char* HOT_MENU = "Menu/HotMenu";
inline constexpr const char* LIBRARY_MENU = "Menu/LibraryMenu";
inline constexpr const char* RECIPE_MENU = "Menu/RecipeMenu";
// Opened once the attempt's state is Lose, with the pieces still on the field for a revive.
inline constexpr const char* CHALLENGE_MODE_LOSE_POPUP_UI = "Popup/ChallengeModeLosePopupUI";
// Opened after the win has moved the saved level on by one, so a saved level read from here on is
// the next one, not the one just won.
inline constexpr const char* CHALLENGE_MODE_WIN_POPUP_UI = "Popup/ChallengeModeWinPopupUI";
inline constexpr const char* CLEAR_NOTICE_POPUP = "Popup/ClearNoticePopup";
inline constexpr const char* COMBINATION_POPUP = "Popup/CombinationPopup";
inline constexpr const char* DAILY_CALENDAR_POPUP = "Popup/DailyCalendarPopup";
inline constexpr const char* DAILY_RESULT_POPUP = "Popup/DailyResultPopup";
inline constexpr const char* FAMILY_TREE_POPUP = "Popup/FamilyTreePopup";
inline constexpr const char* FIVE_PACK_ELEMENT_POPUP_UI = "Popup/FivePackElementPopupUI";
inline constexpr const char* FORMULA_POPUP = "Popup/FormulaPopup";
inline constexpr const char* HIGHLIGHT_ELEMENT_POPUP = "Popup/HighlightElementPopup";
inline constexpr const char* HINT_STEP_POPUP = "Popup/HintStepPopup";
inline constexpr const char* HOT_CRAFT_THEME_SHOW_POPUP_UI = "Popup/HotCraftThemeShowPopupUI";
inline constexpr const char* MISSION_COMPLETE_POPUP_UI = "Popup/MissionCompletePopupUI";
inline constexpr const char* NEW_ELEMENT_POPUP = "Popup/NewElementPopup";
inline constexpr const char* NO_INTERNET_POPUP = "Popup/NoInternetPopup";
inline constexpr const char* PROGRESS_NOT_READ_POPUP = "Popup/ProgressNotReadPopup";
inline constexpr const char* PROFILE_POPUP = "Popup/ProfilePopup";
inline constexpr const char* PROGRESSION_POPUP = "Popup/ProgressionPopup";
inline constexpr const char* RATE_US_POPUP = "Popup/RateUsPopup";
inline constexpr const char* SETTING_POPUP = "Popup/SettingPopup";
inline constexpr const char* TUTORIAL_COMBINE_ELEMENT_POPUP = "Popup/TutorialCombineElementPopup";
inline constexpr const char* TUTORIAL_LIBRARY_POPUP = "Popup/TutorialLibraryPopup";
inline constexpr const char* UNLOCK_CHALLENGE_MODE_POPUP_UI = "Popup/UnlockChallengeModePopupUI";
inline constexpr const char* UNLOCK_HOT_MODE_POPUP_UI = "Popup/UnlockHotModePopupUI";

}  // namespace Varnel::ViewIds
