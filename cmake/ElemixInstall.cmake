# Installing the game: `cmake --install build --prefix DIR`, or a Debian package with
# `make package`. The layout is the one engine::Paths looks for next to the executable:
#   bin/elemix
#   share/elemix/assets/   sounds and the emoji table
#   share/elemix/content/  the generated content tables
# plus the desktop entry, the icon and the AppStream metadata. The folder names are
# fixed (not GNUInstallDirs' variables) because the game finds its data through them.

# Installing (and packaging) takes what is built: `make package` builds first, and the
# suite's package test must not start a build of its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)

set(ELEMIX_APP_ID org.elemix.Elemix)
set(_packaging ${CMAKE_SOURCE_DIR}/packaging)

install(TARGETS elemix RUNTIME DESTINATION bin)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/emoji ${CMAKE_SOURCE_DIR}/assets/sound
        DESTINATION share/elemix/assets
        PATTERN README.md EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/assets/content/ DESTINATION share/elemix/content
        FILES_MATCHING PATTERN "*.json")
install(FILES ${_packaging}/${ELEMIX_APP_ID}.desktop DESTINATION share/applications)
install(FILES ${_packaging}/${ELEMIX_APP_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
configure_file(${_packaging}/${ELEMIX_APP_ID}.metainfo.xml
               ${CMAKE_BINARY_DIR}/generated/${ELEMIX_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/${ELEMIX_APP_ID}.metainfo.xml
        DESTINATION share/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME elemix)
set(CPACK_PACKAGE_VENDOR "Elemix")
set(CPACK_PACKAGE_CONTACT "Elemix team <team@elemix.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Calm element-crafting game")
set(CPACK_PACKAGE_DESCRIPTION
    "Drag elements onto the play field and drop one on another to discover what they make.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)  # the SDL libraries, found by dpkg-shlibdeps
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
