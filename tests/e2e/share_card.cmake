# The headless share card: `--share ID --share-out FILE.png` writes a 1080x1350 PNG of an
# element's card; an id the catalogue does not know writes nothing and exits with 1; the
# two options go together (exit 2). Expects ELEMIX and OUT.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
set(common --data-dir ${OUT}/data --set today=2027-05-06)

execute_process(COMMAND ${ELEMIX} --share B --share-out ${OUT}/water.png ${common}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "--share B exited with ${rc}: ${out} ${err}")
endif()
file(READ ${OUT}/water.png header LIMIT 24 HEX)
# The PNG signature, then the IHDR chunk's width and height.
if(NOT header MATCHES "^89504e470d0a1a0a0000000d494844520000043800000546$")
    message(FATAL_ERROR "the card is not a 1080x1350 PNG: ${header}")
endif()

execute_process(COMMAND ${ELEMIX} --share no-such-element --share-out ${OUT}/none.png ${common}
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR EXISTS ${OUT}/none.png OR NOT err MATCHES "no-such-element")
    message(FATAL_ERROR "an unknown element: exit ${rc}, ${err}")
endif()

execute_process(COMMAND ${ELEMIX} --share B ${common} RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--share without --share-out exited with ${rc}, not 2")
endif()
