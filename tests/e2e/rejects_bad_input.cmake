# Unknown options and bad script lines exit with code 2 and name what was wrong.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
file(WRITE ${OUT}/bad.txt "tap 1 2\njump 3 4\n")

function(expect_rejected needle)
    execute_process(COMMAND ${ELEMIX} ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
    if(NOT rc EQUAL 2)
        message(FATAL_ERROR "expected exit code 2 for '${ARGN}', got ${rc}")
    endif()
    string(FIND "${err}" "${needle}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "message for '${ARGN}' does not name '${needle}': ${err}")
    endif()
endfunction()

expect_rejected("--wings" --headless --wings)
expect_rejected("--frames" --headless --frames many)
expect_rejected("line 2" --headless --frames 1 --script ${OUT}/bad.txt)
expect_rejected("is a folder" --headless --frames 1 --script ${OUT})

# Development settings: a known one out of range is refused like a remote value, an
# unknown one is named; the run goes on.
execute_process(COMMAND ${ELEMIX} --headless --frames 5 --data-dir ${OUT}/data
                        --set time_load_startapp=999 --set no_such_setting=1
                RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "a run with odd settings exited with ${rc}: ${err}")
endif()
foreach(needle "time_load_startapp = 999 from --set is outside 0..30"
               "--set no_such_setting: this game has no such setting")
    string(FIND "${err}" "${needle}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "no '${needle}' on the console: ${err}")
    endif()
endforeach()
string(FIND "${err}" "--set time_load_startapp: this game has no such" known_warned)
if(NOT known_warned EQUAL -1)
    message(FATAL_ERROR "a known setting was called unknown: ${err}")
endif()
