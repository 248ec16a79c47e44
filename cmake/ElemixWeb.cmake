# The WebAssembly build (Emscripten): the same layers, linked against the libraries that
# scripts/web/build-web-deps.sh built into ELEMIX_WEB_DEPS, into a module the page in
# web/ starts. Desktop-only services are left out; their browser counterparts
# (*_browser.cpp) come in instead.

set(ELEMIX_WEB_DEPS "" CACHE PATH "Prefix of the web build's libraries (build/web-deps/prefix)")
set(ELEMIX_WEB_PACK "" CACHE PATH "Folder of the assets, content and fonts to preload")
if(NOT EXISTS ${ELEMIX_WEB_DEPS}/lib/libSDL2.a)
    message(FATAL_ERROR "No web libraries in '${ELEMIX_WEB_DEPS}': run `make web`")
endif()

# Sources that need the desktop's libcurl, D-Bus or processes.
set(ELEMIX_DESKTOP_ONLY_SOURCES
    src/framework/sheet/sheet_web.cpp
    src/services/remote_config/http_remote_config_curl.cpp
    src/engine/app/run_program.cpp
    src/services/notifications/freedesktop_notification_display.cpp
    src/services/notifications/show_reminder.cpp
    src/services/notifications/systemd_reminder_timers.cpp)

# Exceptions are part of the game's error handling (a bad notification, a bad row):
# they must be caught in the browser too.
set(_web_flags -fexceptions)
# The coroutine names come from std::experimental (web/compat/coroutine) on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_compile_options(${_web_flags})
add_link_options(${_web_flags})
# The drawing code throws nothing and catches nothing, and runs hundreds of times a frame:
# built without exceptions, its calls skip the JavaScript wrapper the emulation puts
# around every call that might throw. (Only running out of memory could throw there,
# which stops the game either way.)
file(GLOB ELEMIX_WEB_NOEXCEPT_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/engine/render/*.cpp)
set_source_files_properties(${ELEMIX_WEB_NOEXCEPT_SOURCES} PROPERTIES COMPILE_OPTIONS -fno-exceptions)

add_library(elemix_web_libraries INTERFACE)
target_include_directories(elemix_web_libraries SYSTEM INTERFACE
    ${ELEMIX_WEB_DEPS}/include ${ELEMIX_WEB_DEPS}/include/SDL2 ${CMAKE_SOURCE_DIR}/web/compat)
foreach(lib SDL2_ttf SDL2_image SDL2_mixer SDL2 harfbuzz freetype png16 vorbisfile vorbis ogg z)
    target_link_libraries(elemix_web_libraries INTERFACE ${ELEMIX_WEB_DEPS}/lib/lib${lib}.a)
endforeach()
# The game runs on the page's one thread: no worker threads in this build.
target_compile_definitions(elemix_web_libraries INTERFACE ELEMIX_NO_WORKER_THREADS=1)

# nlohmann-json and tsl-ordered-map are header-only: the dependency script links Debian's
# headers into the prefix (the system's include folder is the desktop's, not the web's).
set(ELEMIX_ENGINE_LIBS elemix_web_libraries)
set(ELEMIX_FRAMEWORK_LIBS "")
set(ELEMIX_SERVICES_LIBS "")

# The module: elemix.js and elemix.wasm, with the packed data in elemix.data.
function(elemix_configure_web_module target)
    set_target_properties(${target} PROPERTIES SUFFIX ".js")
    target_link_options(${target} PRIVATE
        -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sFETCH=1 -sFORCE_FILESYSTEM=1
        -sEXIT_RUNTIME=0 -sENVIRONMENT=web -sMIN_WEBGL_VERSION=1
        "-sEXPORTED_RUNTIME_METHODS=['FS','IDBFS','ccall','UTF8ToString','stringToUTF8','lengthBytesUTF8']"
        -lidbfs.js
        # The socket emulation some library code reaches needs these from libc; the page
        # calls the elemix_page_* functions (keyboard text, late files).
        "-sEXPORTED_FUNCTIONS=['_main','_htons','_ntohs','_elemix_page_typed','_elemix_page_key','_elemix_page_clip_arrived','_elemix_page_font_arrived']"
        # SDL's audio calls these runtime helpers from its own JavaScript (named in a
        # file: their names start with a dollar sign, which a build command would eat).
        -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/web/sdl_library_functions.json
        --preload-file ${ELEMIX_WEB_PACK}@/share/elemix
        --pre-js ${CMAKE_SOURCE_DIR}/web/page.js)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${CMAKE_SOURCE_DIR}/web/page.js)
endfunction()
