# Runs `elemix-content check --strict` on SOURCE and passes only when it fails and its
# output names EXPECT (a strict check that passes, or fails for another reason, is a fault).
execute_process(
    COMMAND ${TOOL} check --strict --source ${SOURCE} --emoji ${EMOJI}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
if(result EQUAL 0)
    message(FATAL_ERROR "the strict check passed:\n${out}${err}")
endif()
string(FIND "${out}${err}" "${EXPECT}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "the strict check did not report \"${EXPECT}\":\n${out}${err}")
endif()
