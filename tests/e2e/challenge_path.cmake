# A challenge player's path, headless and driven by input scripts (WINDOWED: in a real
# window): a player with the challenge mode unlocked enters it from the home screen, reads
# level 1's hint steps and crafts its target, wins, goes on (declining the rating), wins
# level 2, declines the hot craft offer, lets level 3 run out, continues with the same
# pieces and goes home. A restart finds the level reached. Screenshots go to ${OUT}.
include(${CMAKE_CURRENT_LIST_DIR}/e2e_common.cmake)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(DATA ${OUT}/data)

elemix_run(probe "" --frames 130)
elemix_views(views)
foreach(view Menu/ChallengeModeMenuUI Popup/HintStepPopup Popup/ChallengeModeWinPopupUI
             Popup/RateUsPopup Popup/UnlockHotModePopupUI Popup/ChallengeModeLosePopupUI)
    list(FIND views ${view} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "screen ${view} of the challenge path missing from the build")
    endif()
endforeach()

# A player past the tutorials with the challenge mode unlocked.
elemix_edit_record(UserData TutorialIndex 999)
elemix_edit_record(MinigameSaveData isUnlockMode true)

# Coordinates on the 1080x1920 reference canvas. The home screen's challenge button sits
# at (540, 1020); the panel's first tiles, above the banner strip, at (281, 1300) and
# (539, 1300).
set(WATER "281 1300")
set(SECOND "539 1300")
set(FIELD_A "400 800")
set(FIELD_B "420 805")
set(CONTINUE_INTRO "540 1318")
set(steps "wait 4.0\nscreenshot ${OUT}/01_home.png\ntap 540 1020\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/02_intro.png\ntap ${CONTINUE_INTRO}\nwait 0.3\n")
string(APPEND steps "screenshot ${OUT}/03_badges_flying.png\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/04_level1.png\n")
# The rewarded hint: the level's steps, with the clock stopped.
string(APPEND steps "tap 982 700\nwait 1.0\nscreenshot ${OUT}/05_hint_steps.png\n")
string(APPEND steps "tap 540 1600\nwait 0.5\n")
# Water + Fire = Steam, level 1's target.
string(APPEND steps "drag ${WATER} ${FIELD_A} 0.4\nwait 0.3\n")
string(APPEND steps "drag ${SECOND} ${FIELD_B} 0.4\nwait 1.0\n")
string(APPEND steps "screenshot ${OUT}/06_win.png\ntap 745 1264\nwait 1.0\n")
string(APPEND steps "screenshot ${OUT}/07_rate_us.png\ntap 540 1219\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/08_level2_intro.png\ntap ${CONTINUE_INTRO}\nwait 1.8\n")
# Water + Earth = Mud, level 2's target; then the hot craft offer, declined.
string(APPEND steps "drag ${WATER} ${FIELD_A} 0.4\nwait 0.3\n")
string(APPEND steps "drag ${SECOND} ${FIELD_B} 0.4\nwait 1.0\n")
string(APPEND steps "screenshot ${OUT}/09_win2.png\ntap 745 1264\nwait 1.0\n")
string(APPEND steps "screenshot ${OUT}/10_hot_offer.png\ntap 335 1294\nwait 1.5\n")
# Level 3: one piece on the field, then the clock runs out.
string(APPEND steps "screenshot ${OUT}/11_level3_intro.png\ntap ${CONTINUE_INTRO}\nwait 1.8\n")
string(APPEND steps "drag ${WATER} ${FIELD_A} 0.4\nwait 62.0\n")
string(APPEND steps "screenshot ${OUT}/12_lost.png\ntap 540 1080\nwait 1.2\n")
string(APPEND steps "screenshot ${OUT}/13_continued.png\ntap 98 102\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/14_home.png\n")
elemix_run(challenge "${steps}" --frames 1 --dt 0.1)
foreach(line "SELECT mini_game" "OPEN Menu/ChallengeModeMenuUI" "OPEN Popup/HintStepPopup"
             "LEVEL COMPLETED 1" "OPEN Popup/RateUsPopup" "LEVEL COMPLETED 2"
             "OPEN Popup/UnlockHotModePopupUI" "CHALLENGE level 3 plays level 3"
             "CHALLENGE lost level 3" "CHALLENGE continues at 60 s with 1 pieces"
             "LEVEL FAIL 3")
    elemix_expect_log(challenge "${line}")
endforeach()
string(REGEX MATCHALL "OPEN Menu/HomeMenu" homes "${challenge_LOG}")
list(LENGTH homes home_count)
if(home_count LESS 2)
    message(FATAL_ERROR "the player did not get home from the challenge:\n${challenge_LOG}")
endif()
elemix_record(MinigameSaveData challenge_record)
string(JSON level GET "${challenge_record}" level)
if(NOT level EQUAL 3)
    message(FATAL_ERROR "the saved challenge level is ${level}, not 3")
endif()
elemix_record(HotSaveData hot_record)
string(JSON hot_unlocked GET "${hot_record}" isUnlockMode)
if(hot_unlocked)
    message(FATAL_ERROR "the declined hot craft offer unlocked the mode")
endif()

# Restart: the challenge goes on at the level reached.
set(steps "wait 4.0\ntap 540 1020\nwait 1.5\nscreenshot ${OUT}/15_restart_level3.png\n")
elemix_run(restart "${steps}" --frames 1 --dt 0.1)
elemix_expect_log(restart "CHALLENGE level 3 plays level 3")
