# Helpers shared by every target of the project.

set(ELEMIX_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

function(elemix_apply_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
        -Wno-missing-field-initializers)
    if(ELEMIX_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
endfunction()

if(ELEMIX_SANITIZE)
    # Line tables are all a sanitizer report needs; full debug info only slows the build.
    add_compile_options(${ELEMIX_SANITIZE_FLAGS} -g1)
    add_link_options(-fsanitize=address,undefined)
endif()

# One static library per layer, made of every .cpp below its folder.
function(elemix_add_layer name dir)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    # Files named *_browser.cpp are the web build's; that build leaves out the sources
    # only the desktop can build.
    if(EMSCRIPTEN)
        foreach(desktop_only ${ELEMIX_DESKTOP_ONLY_SOURCES})
            list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${desktop_only})
        endforeach()
    else()
        list(FILTER sources EXCLUDE REGEX "_browser\\.cpp$")
    endif()
    if(NOT sources)
        set(stub ${CMAKE_BINARY_DIR}/generated/${name}_empty.cpp)
        file(WRITE ${stub} "// This layer has no sources yet.\n")
        set(sources ${stub})
    endif()
    add_library(elemix_${name} STATIC ${sources})
    target_include_directories(elemix_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(elemix_${name} PUBLIC ${ARGN})
    target_compile_definitions(elemix_${name} PUBLIC ELEMIX_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        ELEMIX_BINARY_DIR="${CMAKE_BINARY_DIR}")
    elemix_apply_warnings(elemix_${name})
endfunction()

# The shared test helpers in tests/support, compiled once and linked into every test
# program (an object library: they register themselves with GoogleTest at start-up, which
# a static library's linker would drop as unreferenced).
function(elemix_add_test_support)
    file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
    add_library(elemix_test_support OBJECT ${support})
    target_include_directories(elemix_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(elemix_test_support PUBLIC elemix_engine GTest::gtest)
    elemix_apply_warnings(elemix_test_support)
    target_compile_options(elemix_test_support PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
endfunction()

# One test program per folder under tests/<layer> (the layer root included), each made of
# its *_test.cpp files and the shared helpers. With ELEMIX_UNITY_TESTS a program's test
# files compile as one translation unit: the headers they share are read and their code
# generated once, which more than halves the tests' build time. Names local to a test
# file must then differ from those of the other test files in its folder.
function(elemix_add_test_tree layer lib)
    set(root ${CMAKE_SOURCE_DIR}/tests/${layer})
    if(NOT EXISTS ${root})
        return()
    endif()
    file(GLOB_RECURSE all_tests CONFIGURE_DEPENDS ${root}/*_test.cpp)
    set(dirs "")
    foreach(t ${all_tests})
        get_filename_component(d ${t} DIRECTORY)
        list(APPEND dirs ${d})
    endforeach()
    list(REMOVE_DUPLICATES dirs)
    foreach(d ${dirs})
        file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR}/tests ${d})
        string(REPLACE "/" "_" tname "test_${rel}")
        file(GLOB sources CONFIGURE_DEPENDS ${d}/*_test.cpp)
        add_executable(${tname} ${sources})
        if(ELEMIX_UNITY_TESTS)
            set_target_properties(${tname} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 0)
            # GCC takes the included test files for headers and warns about their
            # file-local fixtures and test bodies; clang, which builds the sanitizer tree,
            # keeps both checks on this code.
            if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
                target_compile_options(${tname} PRIVATE -Wno-subobject-linkage -Wno-unused-function)
            endif()
        endif()
        target_link_libraries(${tname} PRIVATE ${lib} elemix_test_support GTest::gtest GTest::gmock
            GTest::gtest_main)
        target_compile_definitions(${tname} PRIVATE ELEMIX_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp")
        elemix_apply_warnings(${tname})
        # Test code runs briefly: light optimisation and line tables build it much faster
        # (on a small CI machine, minutes) while the code under test keeps its own flags.
        target_compile_options(${tname} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O1 -g1>)
        # tests/support/headless_environment.cpp picks SDL's dummy video and audio.
        gtest_discover_tests(${tname} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${layer})
    endforeach()
endfunction()

# Programs under tests/support/self_check show that the shared test helpers do what they
# promise (each its own main; it exits 0 when the helper behaved).
function(elemix_add_support_checks)
    file(GLOB checks CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/self_check/*.cpp)
    foreach(check ${checks})
        get_filename_component(name ${check} NAME_WE)
        add_executable(test_support_${name} ${check})
        target_link_libraries(test_support_${name} PRIVATE elemix_test_support elemix_engine
            GTest::gtest)
        elemix_apply_warnings(test_support_${name})
        add_test(NAME support.${name} COMMAND test_support_${name})
        set_tests_properties(support.${name} PROPERTIES LABELS support)
    endforeach()
endfunction()
