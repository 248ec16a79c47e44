# A new player's path, headless and driven by input scripts: start, loading bar, home
# tutorial, endless and the steps after it that this build has, then quit; a restart
# must find everything unlocked still there. Screenshots go to ${OUT}.
#
# Every screen of the path must be in the build: one that is missing fails the test
# (the log's VIEWS line says which views exist).
include(${CMAKE_CURRENT_LIST_DIR}/e2e_common.cmake)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(DATA ${OUT}/data)

# Which screens exist: the first frames of "Main" list them.
elemix_run(probe "" --frames 130)
elemix_views(views)

# Whether every screen of the path is in this build.
set(path_views Menu/EndlessMenu Popup/TutorialCombineElementPopup Popup/TutorialLibraryPopup
    Menu/LibraryMenu Popup/CombinationPopup Popup/FamilyTreePopup)
set(missing "")
foreach(view ${path_views})
    list(FIND views ${view} at)
    if(at EQUAL -1)
        list(APPEND missing ${view})
    endif()
endforeach()
if(NOT missing STREQUAL "")
    message(FATAL_ERROR "screens of the new player's path missing from the build: ${missing}")
endif()

# Start-up with a one-second bar: the first scene waits 2 s, the bar fills 1 s, 0.5 s
# pause, then the home screen with the tutorial panel; its endless button sits at
# (540, 840). Coordinates below are on the 1080x1920 reference canvas; the panel's
# first row sits at 1300, above the banner strip.
set(steps "wait 2.6\nscreenshot ${OUT}/01_loading.png\nwait 1.4\n")
string(APPEND steps "screenshot ${OUT}/02_home_tutorial.png\ntap 540 840\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/03_endless_combine_tutorial.png\n")
# Water out of the panel onto the field, then Fire onto it: Steam, the first
# combination, and the library tutorial points at the library button.
string(APPEND steps "press 281 1300\nwait 0.5\nmove 400 1200\nmove 540 900\nwait 0.2\n")
string(APPEND steps "release 540 900\nwait 1.0\nscreenshot ${OUT}/04_first_piece.png\n")
string(APPEND steps "press 539 1300\nwait 0.5\nmove 540 1200\nmove 540 905\nwait 0.3\n")
string(APPEND steps "release 540 905\nwait 2.0\nscreenshot ${OUT}/05_library_tutorial.png\n")
# The library, its tutorial's element, the recipe popup; close it and go back.
string(APPEND steps "tap 981 699\nwait 1.5\nscreenshot ${OUT}/06_library.png\n")
string(APPEND steps "tap 539 874\nwait 1.2\nscreenshot ${OUT}/07_detail_popup.png\n")
# The detail popup's "How I got here" (left) opens Steam's family tree over it; the
# tree's Close (the card is as tall as Steam's three lines), then the popup's own Close
# (right).
string(APPEND steps "tap 335 1419\nwait 1.0\nscreenshot ${OUT}/07b_family_tree.png\n")
string(APPEND steps "tap 540 1242\nwait 0.6\ntap 745 1419\nwait 0.6\ntap 108 116\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/08_tap_tutorial.png\n")
# The tap tutorial: a tap on a tile drops a piece and ends the tutorials.
string(APPEND steps "tap 281 1300\nwait 1.5\nscreenshot ${OUT}/09_tutorials_done.png\n")
elemix_run(first_session "${steps}" --frames 1)
elemix_expect_log(first_session "OPEN LoadingUI")
elemix_expect_log(first_session "OPEN Menu/HomeMenu")
elemix_expect_log(first_session "SELECT end_less")
elemix_user_record(first_tutorial first_elements)

foreach(line "OPEN Popup/TutorialCombineElementPopup" "OPEN Menu/EndlessMenu"
             "ELEMENT COMPLETED 5" "OPEN Popup/TutorialLibraryPopup" "OPEN Menu/LibraryMenu"
             "OPEN Popup/CombinationPopup" "OPEN Popup/FamilyTreePopup")
    elemix_expect_log(first_session "${line}")
endforeach()
if(NOT first_tutorial EQUAL 999)
    message(FATAL_ERROR "the tutorials did not finish: index ${first_tutorial}")
endif()
list(LENGTH first_elements unlocked)
if(unlocked LESS 5)
    message(FATAL_ERROR "the first combination unlocked nothing: ${first_elements}")
endif()

# Restart: the home screen again, and nothing unlocked is lost.
set(steps "wait 4.0\nscreenshot ${OUT}/10_restart_home.png\n")
string(APPEND steps "tap 540 840\nwait 1.5\nscreenshot ${OUT}/11_restart_endless.png\n")
elemix_run(restart "${steps}" --frames 1)
elemix_expect_log(restart "OPEN Menu/HomeMenu")
elemix_expect_log(restart "OPEN Menu/EndlessMenu")
elemix_user_record(restart_tutorial restart_elements)
foreach(id ${first_elements})
    list(FIND restart_elements ${id} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "element ${id} was lost on restart: ${restart_elements}")
    endif()
endforeach()
if(NOT restart_tutorial EQUAL first_tutorial)
    message(FATAL_ERROR "tutorial step ${first_tutorial} came back as ${restart_tutorial}")
endif()
foreach(png 01_loading 02_home_tutorial 03_endless_combine_tutorial 10_restart_home)
    elemix_expect_png(${OUT}/${png}.png)
endforeach()
