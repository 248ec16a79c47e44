# Installing the game: `cmake --install build --prefix DIR`, or a Debian package with
# `make package`. The layout is the one engine::Paths looks for next to the executable:
#   games/elemix
#   share/elemix/assets/   sounds and the emoji table
#   share/elemix/content/  the generated content tables
# plus the desktop entry, the icon, the AppStream metadata, the manual page and the
# package's copyright and changelog. A game's binary lives in games/ (Debian's games
# section). The folder names are
# fixed (not GNUInstallDirs' variables) because the game finds its data through them.

# Installing (and packaging) takes what is built: `make package` builds first, and the
# suite's package test must not start a build of its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(ELEMIX_APP_ID org.elemix.Elemix)
set(_packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS elemix RUNTIME DESTINATION games)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/emoji ${CMAKE_SOURCE_DIR}/assets/sound
        DESTINATION share/elemix/assets
        PATTERN README.md EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/content/ DESTINATION share/elemix/content
        FILES_MATCHING PATTERN "*.json")
install(FILES ${_packaging}/${ELEMIX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_packaging}/${ELEMIX_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
# The catalogue's size, as the AppStream description states it: one element per row of
# the authored table after its header, written "1,095".
set(_elements_tsv ${CMAKE_SOURCE_DIR}/assets/content/elements.tsv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_elements_tsv})
file(STRINGS ${_elements_tsv} _element_rows ENCODING UTF-8)
list(LENGTH _element_rows _element_count)
math(EXPR _element_count "${_element_count} - 1")
set(ELEMIX_ELEMENT_COUNT_TEXT ${_element_count})
string(LENGTH ${_element_count} _digits)
if(_digits GREATER 3)
    math(EXPR _thousands "${_digits} - 3")
    string(SUBSTRING ${_element_count} 0 ${_thousands} _head)
    string(SUBSTRING ${_element_count} ${_thousands} 3 _tail)
    set(ELEMIX_ELEMENT_COUNT_TEXT "${_head},${_tail}")
endif()
configure_file(${_packaging}/${ELEMIX_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/generated/${ELEMIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${ELEMIX_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)

# The manual page and the changelog, compressed as Debian's tools expect (-9, no name or
# time stamp inside, so the bytes are the same on every build).
foreach(_page elemix.6 changelog)
    configure_file(${_packaging}/${_page} ${CMAKE_BINARY_DIR}/generated/${_page} @ONLY)
    execute_process(COMMAND gzip -9nc ${CMAKE_BINARY_DIR}/generated/${_page}
                    OUTPUT_FILE ${CMAKE_BINARY_DIR}/generated/${_page}.gz)
endforeach()
install(FILES ${CMAKE_BINARY_DIR}/generated/elemix.6.gz DESTINATION share/man/man6)
install(FILES ${CMAKE_BINARY_DIR}/generated/changelog.gz ${_packaging}/copyright
        DESTINATION share/doc/elemix)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME elemix)
set(CPACK_PACKAGE_VENDOR "Elemix")
set(CPACK_PACKAGE_CONTACT "Elemix team <team@elemix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calm element-crafting game")
# Lines of at most 80 characters, as Debian's tools want them.
set(CPACK_PACKAGE_DESCRIPTION
    "Drag elements onto the play field and drop one on another to discover\nwhat they make.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL libraries, found by dpkg-shlibdeps
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
