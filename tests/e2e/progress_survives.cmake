# Runs of the real binary that used to lose the player's progress, each of which must now
# end with it intact. The record changes every frame and autosaves (save_stress), and
# each start logs the score it loaded:
#  - the preference file (which holds the save's identifier) is lost;
#  - the player record in the main file is damaged by one flipped bit (a plain save, so
#    the file still reads and only the record does not);
#  - a copy of the binary outside the build tree finds no content: it must stop with
#    exit code 1 and leave the save alone, and the next real start loads it.
# Expects ELEMIX (the binary) and OUT (a folder of its own). Each run works in a folder of
# its own inside OUT, removed when it passes: two runs in one build tree (a targeted run
# beside a full one) must not share data folders.
string(RANDOM LENGTH 10 run_tag)
set(OUT ${OUT}/run-${run_tag})
file(MAKE_DIRECTORY ${OUT})
set(SAVE_FILE soaivcusarhpfzfqpstsunjwpqc)
set(BACKUP_FILE _xvsnhkhcidzkijgyskotqcxloyy)

# One run on `data`; sets <name>_LOADED (the score it loaded), <name>_LAST (the last
# score it saved) and <name>_BEFORE_LAST (the score of the write before that one, which
# the backup holds). A save handed to the writer while an earlier one still waits for it
# replaces that one, so on a busy machine a run may write once where it usually writes
# twice; the write before its only one is then the last of the run before, `previous`
# (0 for a new folder).
function(stress_run name data previous)
    set(log ${data}/elemix.log)
    set(before 0)
    if(EXISTS ${log})
        file(SIZE ${log} before)
    endif()
    execute_process(COMMAND ${ELEMIX} --headless --frames 700 --data-dir ${data}
                            --set time_load_startapp=0 --set save_stress=1 ${ARGN}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${name}: elemix exited with ${rc}: ${out} ${err}")
    endif()
    file(READ ${log} text OFFSET ${before})
    string(REGEX MATCH "SAVE STRESS loaded score ([0-9]+)" found "${text}")
    if(NOT found)
        message(FATAL_ERROR "${name}: no loaded score in the log:\n${text}")
    endif()
    set(loaded ${CMAKE_MATCH_1})
    set(${name}_LOADED ${loaded} PARENT_SCOPE)
    string(REGEX MATCHALL "SAVE STRESS saved score [0-9]+" saved "${text}")
    list(LENGTH saved count)
    if(count LESS 1)
        message(FATAL_ERROR "${name}: no save:\n${text}")
    endif()
    list(GET saved -1 last)
    string(REGEX REPLACE "[^0-9]" "" last "${last}")
    set(before_last ${previous})
    if(count GREATER 1)
        list(GET saved -2 before_last)
        string(REGEX REPLACE "[^0-9]" "" before_last "${before_last}")
    endif()
    set(${name}_LAST ${last} PARENT_SCOPE)
    set(${name}_BEFORE_LAST ${before_last} PARENT_SCOPE)
    message(STATUS "${name}: loaded ${loaded}, saved ${before_last} then ${last}")
endfunction()

function(expect_at_least name loaded least)
    if(NOT loaded MATCHES "^[0-9]+$" OR NOT least MATCHES "^[0-9]+$" OR loaded LESS least)
        message(FATAL_ERROR "${name}: loaded score ${loaded}, the save held at least ${least}")
    endif()
endfunction()

# Flips one bit of the player record inside a plain save file: its first brace becomes
# a 'z', so the envelope still reads and the record does not.
function(damage_player_record file)
    file(READ ${file} text)
    string(FIND "${text}" "\"_values\":[\"{" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no player record in ${file}")
    endif()
    math(EXPR brace "${at} + 12")
    string(SUBSTRING "${text}" 0 ${brace} head)
    math(EXPR rest "${brace} + 1")
    string(SUBSTRING "${text}" ${rest} -1 tail)
    file(WRITE ${file} "${head}z${tail}")
endfunction()

# The preference file lost.
set(data ${OUT}/scrambled)
stress_run(first ${data} 0)
file(REMOVE ${data}/prefs.json)
stress_run(hidden_prefs ${data} ${first_LAST})
expect_at_least(hidden_prefs ${hidden_prefs_LOADED} ${first_LAST})

# A moved binary without content, then the real one again.
string(RANDOM LENGTH 8 tag)
set(moved_dir $ENV{TMPDIR})
if(NOT moved_dir)
    set(moved_dir /tmp)
endif()
set(moved_dir ${moved_dir}/elemix-moved-${tag})
file(COPY ${ELEMIX} DESTINATION ${moved_dir})
file(SHA256 ${data}/Save/${SAVE_FILE} main_before)
file(SHA256 ${data}/Save/${BACKUP_FILE} backup_before)
get_filename_component(binary_name ${ELEMIX} NAME)
execute_process(COMMAND ${moved_dir}/${binary_name} --headless --frames 300 --data-dir ${data}
                        --set time_load_startapp=0
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${moved_dir})
if(NOT rc EQUAL 1)
    message(FATAL_ERROR "moved binary: exit code ${rc}, not 1: ${out} ${err}")
endif()
string(FIND "${err}" "Start-up stopped" said)
if(said EQUAL -1)
    message(FATAL_ERROR "moved binary: no message on the console: ${err}")
endif()
file(SHA256 ${data}/Save/${SAVE_FILE} main_after)
file(SHA256 ${data}/Save/${BACKUP_FILE} backup_after)
if(NOT main_after STREQUAL main_before OR NOT backup_after STREQUAL backup_before)
    message(FATAL_ERROR "moved binary: the save files changed")
endif()
stress_run(after_moved ${data} ${hidden_prefs_LAST})
expect_at_least(after_moved ${after_moved_LOADED} ${hidden_prefs_LAST})

# Both copies of the identifier lost (a cleaned home folder, a copied data folder): the key
# is found again in the save file itself, the progress loads, and the key is written back
# to both places.
file(REMOVE ${data}/prefs.json ${data}/Save/device_identifier)
stress_run(lost_key ${data} ${after_moved_LAST})
expect_at_least(lost_key ${lost_key_LOADED} ${after_moved_LAST})
file(READ ${data}/Save/device_identifier identifier)
string(STRIP "${identifier}" identifier)
file(READ ${data}/prefs.json prefs)
string(FIND "${prefs}" "\"${identifier}\"" in_prefs)
if(identifier STREQUAL "" OR in_prefs EQUAL -1)
    message(FATAL_ERROR "lost key: the identifier '${identifier}' is not back in both places")
endif()
stress_run(key_kept ${data} ${lost_key_LAST})
expect_at_least(key_kept ${key_kept_LOADED} ${lost_key_LAST})

# Both files damaged beyond reading: they are kept aside, the player is told where, and
# the log says so in a warning (not an error: nothing in the game failed).
file(WRITE ${data}/Save/${SAVE_FILE} "damaged beyond reading")
file(WRITE ${data}/Save/${BACKUP_FILE} "damaged as well")
file(SIZE ${data}/elemix.log log_before)
stress_run(both_damaged ${data} 0)
file(READ ${data}/elemix.log both_log OFFSET ${log_before})
foreach(expected "warning: The earlier progress could not be read"
                 "OPEN Popup/ProgressNotReadPopup")
    string(FIND "${both_log}" "${expected}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "both damaged: no '${expected}' in the log:\n${both_log}")
    endif()
endforeach()
file(GLOB kept_main ${data}/Save/${SAVE_FILE}.unreadable-*)
set(found_copy FALSE)
foreach(copy ${kept_main})
    file(READ ${copy} copy_text)
    if(copy_text STREQUAL "damaged beyond reading")
        set(found_copy TRUE)
    endif()
endforeach()
if(NOT found_copy)
    message(FATAL_ERROR "both damaged: the main file was not kept aside: ${kept_main}")
endif()

# A damaged player record, twice over: the player comes from the backup, which holds the
# save before the last one, and that backup is not rotated away.
set(data ${OUT}/plain)
stress_run(plain_first ${data} 0 --set plain_save=1)
damage_player_record(${data}/Save/${SAVE_FILE})
stress_run(damaged_record ${data} ${plain_first_LAST} --set plain_save=1)
expect_at_least(damaged_record ${damaged_record_LOADED} ${plain_first_BEFORE_LAST})
damage_player_record(${data}/Save/${SAVE_FILE})
stress_run(damaged_again ${data} ${damaged_record_LAST} --set plain_save=1)
expect_at_least(damaged_again ${damaged_again_LOADED} ${damaged_record_BEFORE_LAST})

file(REMOVE_RECURSE ${OUT})
