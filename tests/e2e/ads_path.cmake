# Ads over the simulated network, in the real binary: a returning player (tutorials done,
# three counted actions) starts the game, closes the app-open ad, sees the home screen
# with the banner kept a strip (it never opens over the mode cards), plays under the
# banner, gets an interstitial on the way to the library and watches a rewarded video for
# a hint. Screenshots go to ${OUT};
# the analytics and attribution logs must hold the ad events.
include(${CMAKE_CURRENT_LIST_DIR}/e2e_common.cmake)
file(REMOVE_RECURSE ${OUT})
set(DATA ${OUT}/data)
file(MAKE_DIRECTORY ${DATA}/Save)
file(COPY_FILE ${CMAKE_CURRENT_LIST_DIR}/data/returning_player_save.json
     ${DATA}/Save/soaivcusarhpfzfqpstsunjwpqc)
file(WRITE ${DATA}/prefs.json "{\"int\": {\"done_ads\": 3}}\n")

# Reference-canvas points: the full-screen ad's close button, the home screen's endless
# button, the endless screen's library and hint buttons.
set(CLOSE "890 100")
set(steps "wait 4.2\nscreenshot ${OUT}/01_app_open.png\nwait 0.6\ntap ${CLOSE}\nwait 1.6\n")
string(APPEND steps "screenshot ${OUT}/03_home.png\ntap 540 840\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/04_endless_banner.png\ntap 981 699\nwait 0.5\n")
string(APPEND steps "screenshot ${OUT}/05_interstitial.png\nwait 1.2\ntap ${CLOSE}\nwait 1.5\n")
string(APPEND steps "screenshot ${OUT}/06_library.png\ntap 108 116\nwait 1.5\n")
string(APPEND steps "tap 981 552\nwait 0.5\nscreenshot ${OUT}/07_rewarded.png\nwait 3.0\n")
string(APPEND steps "screenshot ${OUT}/08_reward_earned.png\ntap ${CLOSE}\nwait 1.0\n")
string(APPEND steps "screenshot ${OUT}/09_hint.png\n")
elemix_run(ads "${steps}" --frames 1 --set ads=sim --set ads_fill=1 --set ads_latency=0.3
           --set ads_init_delay=0.2 --set ads_close_delay=1 --set ads_reward_seconds=3
           --set ads_app_open_close_delay=0.5)

foreach(line "OPEN Menu/HomeMenu" "OPEN Menu/EndlessMenu" "OPEN Menu/LibraryMenu"
             "OPEN Popup/FormulaPopup")
    elemix_expect_log(ads "${line}")
endforeach()
file(READ ${DATA}/analytics.jsonl analytics)
file(READ ${DATA}/attribution.jsonl attribution)
foreach(needle "InterstitialAdClosedEvent_library_click" "RewardedVideoAdRewardedEvent"
               "banner_loaded" "\"ad_impression\"" "\"ad_impression_abi\"")
    string(FIND "${analytics}" "${needle}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "analytics.jsonl has no ${needle}:\n${analytics}")
    endif()
endforeach()
foreach(needle "af_inters_displayed" "af_rewarded_displayed" "\"ad_revenue\"")
    string(FIND "${attribution}" "${needle}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "attribution.jsonl has no ${needle}:\n${attribution}")
    endif()
endforeach()
foreach(png 01_app_open 04_endless_banner 05_interstitial 07_rewarded 09_hint)
    elemix_expect_png(${OUT}/${png}.png)
endforeach()
