# The hot craft mode through the real binary, headless (or in a window with WINDOWED):
# from the home screen with the mode open, the selection, a theme bought with money, the
# first theme played to its win, the theme popup, the multiplied reward, and back on the
# selection with the money counted; a restart keeps every unlocked theme. Screenshots go
# to ${OUT}. Coordinates are on the 1080x1920 reference canvas.
include(${CMAKE_CURRENT_LIST_DIR}/e2e_common.cmake)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(DATA ${OUT}/data)
set(START_MONEY 150)

function(saved_money out)
    elemix_record(UserData user)
    string(JSON amounts GET "${user}" UserCurrencyDic _values)
    string(JSON money GET "${amounts}" 0)
    string(REGEX REPLACE "\\.0*$" "" money "${money}")
    set(${out} ${money} PARENT_SCOPE)
endfunction()

function(saved_unlocked_themes out)
    elemix_record(HotSaveData hot)
    string(JSON ids GET "${hot}" LevelUnlocked)
    string(REGEX REPLACE "[][ ]" "" ids "${ids}")
    string(REPLACE "," ";" ids "${ids}")
    set(${out} "${ids}" PARENT_SCOPE)
endfunction()

# A player past the tutorials who has won two challenge levels, with some money.
elemix_run(new_player "" --frames 130)
elemix_views(views)
foreach(view Menu/HotCraftSelectionMenu Menu/HotMenu Popup/HotCraftThemeShowPopupUI
             Popup/MissionCompletePopupUI)
    list(FIND views ${view} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the hot craft path needs ${view}, missing from the build")
    endif()
endforeach()
elemix_record(UserData user)
string(JSON money_dic GET "${user}" UserCurrencyDic)
foreach(member _keyValues _keys)
    string(JSON money_dic SET "${money_dic}" ${member} "[0]")
endforeach()
string(JSON money_dic SET "${money_dic}" _values "[${START_MONEY}]")
elemix_edit_record(UserData UserCurrencyDic "${money_dic}")
elemix_edit_record(UserData TutorialIndex 999)
elemix_edit_record(MinigameSaveData level 3)
elemix_edit_record(MinigameSaveData isUnlockMode true)
elemix_edit_record(HotSaveData isUnlockMode true)

# Drags: the panel's tiles sit above the banner strip at x 281, 539, 797 and y 1300, 1446,
# 1592 (page one: the four starting elements, then the finds in order); the second
# coordinate pair is the field spot a piece is dropped on.
function(drag from_x from_y to_x to_y)
    string(APPEND steps "press ${from_x} ${from_y}\nwait 0.4\nmove ${to_x} 1200\n")
    string(APPEND steps "move ${to_x} ${to_y}\nwait 0.2\nrelease ${to_x} ${to_y}\nwait 0.6\n")
    set(steps "${steps}" PARENT_SCOPE)
endfunction()

set(steps "wait 4.0\nscreenshot ${OUT}/01_home.png\n")
string(APPEND steps "tap 540 1250\nwait 1.0\nscreenshot ${OUT}/02_selection.png\n")
# The next theme is locked: buy it with money, then back to the first and play it.
string(APPEND steps "tap 1006 860\nwait 0.6\nscreenshot ${OUT}/03_locked_theme.png\n")
string(APPEND steps "tap 325 1594\nwait 0.6\nscreenshot ${OUT}/04_bought_theme.png\n")
string(APPEND steps "tap 74 860\nwait 0.6\ntap 540 1601\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/05_play_screen.png\n")
# Kitchen: Water, Fire, Flour, Milk.
drag(281 1300 540 700)    # Water
drag(539 1300 540 700)    # + Fire = Steam
drag(281 1446 540 700)    # Milk + Steam = Hot Milk
drag(281 1446 300 850)    # Milk
drag(281 1446 300 850)    # + Milk = Cream
drag(281 1592 540 700)    # Cream + Hot Milk = Cheese
drag(797 1300 540 1000)   # Flour
drag(281 1300 540 1000)   # Water + Flour = Dough
string(APPEND steps "screenshot ${OUT}/06_playing.png\n")
drag(539 1300 540 1000)   # Fire + Dough = Bread; the panel shows its second page
string(APPEND steps "tap 99 1446\nwait 0.6\n")  # back to the first page
drag(281 1592 300 850)    # Cream + Cream = Butter; the second page again
string(APPEND steps "tap 99 1446\nwait 0.6\n")
drag(797 1592 300 850)    # Dough + Butter = Croissant
drag(540 1000 540 700)    # the Bread piece on the Cheese: Sandwich, the last element
# The last find and the full bar stay a moment before the theme popup.
string(APPEND steps "screenshot ${OUT}/06b_last_find.png\nwait 1.2\n")
string(APPEND steps "screenshot ${OUT}/07_theme_popup.png\n")
string(APPEND steps "tap 540 1398\nwait 1.0\nscreenshot ${OUT}/08_mission_complete.png\n")
# The multiplied reward, then the video (earned at once in this build) leads back.
string(APPEND steps "tap 745 1296\nwait 1.5\nscreenshot ${OUT}/09_back_on_selection.png\n")
elemix_run(first_session "${steps}" --frames 1)
foreach(line "SELECT hot_craft" "OPEN Menu/HotCraftSelectionMenu" "OPEN Menu/HotMenu"
             "LEVEL STARTED Kitchen" "OPEN Popup/HotCraftThemeShowPopupUI"
             "LEVEL COMPLETED Kitchen" "OPEN Popup/MissionCompletePopupUI")
    elemix_expect_log(first_session "${line}")
endforeach()
string(FIND "${first_session_LOG}" "OPEN Popup/MissionCompletePopupUI" mission_at)
string(SUBSTRING "${first_session_LOG}" ${mission_at} -1 after_mission)
string(FIND "${after_mission}" "OPEN Menu/HotCraftSelectionMenu" back_at)
if(back_at EQUAL -1)
    message(FATAL_ERROR "the reward did not lead back to the selection:\n${after_mission}")
endif()
saved_money(money)
# 150 - 100 for the second theme, plus the base reward times the arrow's 2, 3 or 5.
if(NOT money MATCHES "^(2050|3050|5050)$")
    message(FATAL_ERROR "money after the reward: ${money}")
endif()
saved_unlocked_themes(unlocked)
foreach(id 1 2)
    list(FIND unlocked ${id} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "theme ${id} is not unlocked: ${unlocked}")
    endif()
endforeach()

# Restart: the bought theme is still open (Play instead of the lock group).
set(steps "wait 4.0\ntap 540 1250\nwait 1.0\ntap 1006 860\nwait 0.6\n")
string(APPEND steps "screenshot ${OUT}/10_restart_bought_theme.png\n")
elemix_run(restart "${steps}" --frames 1)
elemix_expect_log(restart "OPEN Menu/HotCraftSelectionMenu")
saved_unlocked_themes(restart_unlocked)
if(NOT restart_unlocked STREQUAL unlocked)
    message(FATAL_ERROR "unlocked themes ${unlocked} came back as ${restart_unlocked}")
endif()
saved_money(restart_money)
if(NOT restart_money EQUAL money)
    message(FATAL_ERROR "money ${money} came back as ${restart_money}")
endif()
foreach(png 01_home 02_selection 03_locked_theme 04_bought_theme 05_play_screen 06_playing
            06b_last_find 07_theme_popup 08_mission_complete 09_back_on_selection 10_restart_bought_theme)
    elemix_expect_png(${OUT}/${png}.png)
endforeach()
