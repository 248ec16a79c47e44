# The daily element's path, headless and driven by an input script (WINDOWED: in a real
# window): on a day fixed with --set today, a player whose day is one combination from
# the target taps the home screen's daily card, makes the target from the two elements
# on the panel, reads the result card and goes home. A restart finds the day solved: the
# card then opens the month. Screenshots go to ${OUT}.
include(${CMAKE_CURRENT_LIST_DIR}/e2e_common.cmake)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(DATA ${OUT}/data)
set(DAY 2027-05-06)
get_filename_component(build_dir ${ELEMIX} DIRECTORY)
set(CONTENT ${CMAKE_CURRENT_LIST_DIR}/../../assets/content)

elemix_run(probe "" --frames 130)
elemix_views(views)
foreach(view Menu/DailyMenu Popup/DailyResultPopup Popup/DailyCalendarPopup)
    list(FIND views ${view} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "screen ${view} of the daily path missing from the build")
    endif()
endforeach()

# The day's target from the content tool, and the first recipe that makes it.
execute_process(COMMAND ${build_dir}/elemix-content daily ${DAY}
                RESULT_VARIABLE rc OUTPUT_VARIABLE daily OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "elemix-content daily ${DAY} failed: ${daily}")
endif()
string(REPLACE "\t" ";" daily "${daily}")
list(GET daily 0 target_id)
list(GET daily 1 target_name)
file(READ ${CONTENT}/recipes.tsv recipes)
string(REGEX MATCH "\n([^\t\n]+)\t([^\t\n]+)\t${target_name}\n" found "${recipes}")
if(NOT found)
    message(FATAL_ERROR "no recipe makes ${target_name}")
endif()
set(names ${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
file(READ ${CONTENT}/elements.tsv elements)
set(ids "")
foreach(name ${names})
    string(REGEX MATCH "\n([^\t\n]+)\t${name}\t" row "${elements}")
    if(NOT row)
        message(FATAL_ERROR "no element named ${name}")
    endif()
    list(APPEND ids "\"${CMAKE_MATCH_1}\"")
endforeach()
list(JOIN ids "," ids)

# A player past the tutorials, three tries into the day, the two ingredients on the panel.
elemix_edit_record(UserData TutorialIndex 999)
elemix_edit_record(DailySaveData attempt
                   "{\"date\":\"${DAY}\",\"tries\":3,\"elements\":[${ids}]}")

# Coordinates on the 1080x1920 reference canvas: the daily card at (540, 1445), the
# panel's first two tiles at (281, 1300) and (539, 1300), the result card's Home button at
# (335, 1289), left of Share.
set(steps "wait 4.0\nscreenshot ${OUT}/01_home.png\ntap 540 1445\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/02_daily.png\n")
string(APPEND steps "drag 281 1300 400 800 0.4\nwait 0.3\n")
string(APPEND steps "drag 539 1300 420 805 0.4\nwait 1.0\n")
string(APPEND steps "screenshot ${OUT}/03_result.png\ntap 335 1289\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/04_home.png\n")
elemix_run(daily "${steps}" --frames 1 --dt 0.1 --set today=${DAY})
foreach(line "SELECT daily" "OPEN Menu/DailyMenu" "DAILY ${DAY} target ${target_id}"
             "DAILY solved ${DAY} in 4 tries" "OPEN Popup/DailyResultPopup")
    elemix_expect_log(daily "${line}")
endforeach()
string(REGEX MATCHALL "OPEN Menu/HomeMenu" homes "${daily_LOG}")
list(LENGTH homes home_count)
if(home_count LESS 2)
    message(FATAL_ERROR "the player did not get home from the daily:\n${daily_LOG}")
endif()
elemix_record(DailySaveData daily_record)
string(JSON solved_day GET "${daily_record}" results 0 date)
if(NOT solved_day STREQUAL DAY)
    message(FATAL_ERROR "the saved daily result is for ${solved_day}, not ${DAY}")
endif()
foreach(png 01_home 02_daily 03_result 04_home)
    elemix_expect_png(${OUT}/${png}.png)
endforeach()

# Restarted the same day: the card opens the month with the day checked.
set(steps "wait 4.0\ntap 540 1445\nwait 1.0\nscreenshot ${OUT}/05_month.png\n")
elemix_run(restart "${steps}" --frames 1 --dt 0.1 --set today=${DAY})
elemix_expect_log(restart "OPEN Popup/DailyCalendarPopup")
elemix_expect_png(${OUT}/05_month.png)
