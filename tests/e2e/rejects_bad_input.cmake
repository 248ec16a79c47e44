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
