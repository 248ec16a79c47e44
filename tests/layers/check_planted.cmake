# The layer check must fail on the planted tree (planted/src): each planted include is
# named, and nothing allowed is.
# Run as: cmake -DCHECK=<check_layers.cmake> -DPLANTED=<planted folder> -P check_planted.cmake
execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PLANTED} -P ${CHECK}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "The layer check passed a tree with upward includes:\n${output}")
endif()
set(expected
    "src/engine/core/reaches_up.h \\(engine/core\\) includes engine/ui"
    "src/game/content/reaches_up.h \\(game/content\\) includes game/modes"
    "src/framework/core/reaches_up.h \\(framework\\) includes game"
    "src/game/extra/unplaced.h: the folder game/extra has no place")
foreach(line ${expected})
    if(NOT output MATCHES "${line}")
        message(FATAL_ERROR "The layer check did not report \"${line}\":\n${output}")
    endif()
endforeach()
string(REGEX MATCHALL "src/[^\n]+(: #include|has no place)" reported "${output}")
list(LENGTH reported count)
list(LENGTH expected wanted)
if(NOT count EQUAL wanted)
    message(FATAL_ERROR "The layer check reported more than was planted:\n${output}")
endif()
message(STATUS "The layer check reports every planted include")
