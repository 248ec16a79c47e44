# A new player's path, headless and driven by input scripts: start, loading bar, home
# tutorial, endless and the steps after it that this build has, then quit; a restart
# must find everything unlocked still there. Screenshots go to ${OUT}.
#
# Screens are built by several hands: a step whose screen this build lacks (the log's
# VIEWS line says which views exist) is skipped with a message, never failed.
include(${CMAKE_CURRENT_LIST_DIR}/e2e_common.cmake)
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(DATA ${OUT}/data)

# Which screens exist: the first frames of "Main" list them.
elemix_run(probe "" --frames 130)
elemix_views(views)

# Start-up with a one-second bar: the first scene waits 2 s, the bar fills 1 s, 0.5 s
# pause, then the home screen with the tutorial panel; its endless button sits at
# (540, 840).
set(steps "wait 2.6\nscreenshot ${OUT}/01_loading.png\nwait 1.4\n")
string(APPEND steps "screenshot ${OUT}/02_home_tutorial.png\ntap 540 840\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/03_after_home_tutorial.png\n")
elemix_run(first_session "${steps}" --frames 1)
elemix_expect_log(first_session "OPEN LoadingUI")
elemix_expect_log(first_session "OPEN Menu/HomeMenu")
elemix_expect_log(first_session "SELECT end_less")
elemix_user_record(first_tutorial first_elements)

list(FIND views "Menu/EndlessMenu" has_endless)
if(has_endless EQUAL -1)
    message(STATUS "skipped: no endless screen in this build; the path stops at the home tutorial")
    elemix_expect_log(first_session "OPEN ToastMessageUI")
    if(NOT first_tutorial EQUAL 0)
        message(FATAL_ERROR "the tutorial moved on without an endless screen: ${first_tutorial}")
    endif()
else()
    elemix_expect_log(first_session "OPEN Menu/EndlessMenu")
    if(first_tutorial LESS 1)
        message(FATAL_ERROR "the home tutorial did not move on: index ${first_tutorial}")
    endif()
    message(STATUS "skipped: the combine, library and tap tutorial steps wait for their screens")
endif()

# Restart: the home screen again, and nothing unlocked is lost.
elemix_run(restart "wait 4.0\nscreenshot ${OUT}/10_restart_home.png\n" --frames 1)
elemix_expect_log(restart "OPEN Menu/HomeMenu")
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
foreach(png 01_loading 02_home_tutorial 03_after_home_tutorial 10_restart_home)
    elemix_expect_png(${OUT}/${png}.png)
endforeach()
