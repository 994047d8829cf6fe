# Installing: the program to bin/, its assets (with the fonts, sounds, music and splash made at
# build time) to share/shamble-road/, the desktop entry, the icon, the AppStream metadata and the
# manual page; `make package` turns the same install into a Debian package.
include(GNUInstallDirs)
set(SHAMBLE_APP_ID "org.example.ShambleRoad" CACHE STRING "Desktop and AppStream id (names the entry, icon and metadata)")
set(SHAMBLE_HOMEPAGE "https://example.org/shamble-road" CACHE STRING "The game's home page")
set(SHAMBLE_SCREENSHOTS "${SHAMBLE_HOMEPAGE}/docs" CACHE STRING "Where the README's pictures are published")
set(SHAMBLE_MAINTAINER "The Shamble Road developers <maintainers@example.org>" CACHE STRING "The package's maintainer")
# This release: its day and note (the version is the project's, above).
set(SHAMBLE_RELEASE_DATE "2026-12-24")
set(SHAMBLE_RELEASE_NOTE "The first release for Linux desktops: a Debian package with a desktop entry, an icon, AppStream metadata and a manual page.")

set(SHAMBLE_DATA_DIR "${CMAKE_INSTALL_DATADIR}/shamble-road")
set(SHAMBLE_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/shamble-road")
# The program finds its assets from its own folder, so a moved prefix keeps working.
file(RELATIVE_PATH SHAMBLE_INSTALLED_ASSETS "${CMAKE_INSTALL_FULL_BINDIR}" "${CMAKE_INSTALL_FULL_DATADIR}/shamble-road")
target_compile_definitions(shamble_app PRIVATE SHAMBLE_INSTALLED_ASSETS="${SHAMBLE_INSTALLED_ASSETS}")

set(SHAMBLE_RELEASE_FILES "${CMAKE_BINARY_DIR}/release")
configure_file(packaging/shamble-road.desktop.in "${SHAMBLE_RELEASE_FILES}/${SHAMBLE_APP_ID}.desktop" @ONLY)
configure_file(packaging/shamble-road.metainfo.xml.in "${SHAMBLE_RELEASE_FILES}/${SHAMBLE_APP_ID}.metainfo.xml" @ONLY)
configure_file(packaging/copyright.in "${SHAMBLE_RELEASE_FILES}/copyright" @ONLY)

find_package(Python3 REQUIRED COMPONENTS Interpreter)
set(SHAMBLE_ICON_SIZES 16 22 24 32 48 64 128 256 512)
set(SHAMBLE_ICONS)
foreach(size IN LISTS SHAMBLE_ICON_SIZES)
  list(APPEND SHAMBLE_ICONS "${SHAMBLE_RELEASE_FILES}/hicolor/${size}x${size}/apps/${SHAMBLE_APP_ID}.png")
endforeach()
add_custom_command(OUTPUT ${SHAMBLE_ICONS}
  COMMAND icon_generator "${SHAMBLE_RELEASE_FILES}/hicolor" "${SHAMBLE_APP_ID}" ${SHAMBLE_ICON_SIZES}
  DEPENDS icon_generator COMMENT "Drawing the desktop icon" VERBATIM)
set(SHAMBLE_MANPAGE "${SHAMBLE_RELEASE_FILES}/shamble.6.gz")
add_custom_command(OUTPUT "${SHAMBLE_MANPAGE}"
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/release/manpage.py" $<TARGET_FILE:shamble>
    "${CMAKE_SOURCE_DIR}/packaging/shamble.6.txt" "${PROJECT_VERSION}" "${SHAMBLE_RELEASE_DATE}" "${SHAMBLE_MANPAGE}"
  DEPENDS shamble "${CMAKE_SOURCE_DIR}/tools/release/manpage.py" "${CMAKE_SOURCE_DIR}/packaging/shamble.6.txt"
  COMMENT "Writing the manual page from shamble --help" VERBATIM)
set(SHAMBLE_CHANGELOG "${SHAMBLE_RELEASE_FILES}/changelog.gz")
add_custom_command(OUTPUT "${SHAMBLE_CHANGELOG}"
  COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/tools/release/changelog.py" shamble-road "${PROJECT_VERSION}"
    "${SHAMBLE_RELEASE_DATE}" "${SHAMBLE_MAINTAINER}" "${SHAMBLE_RELEASE_NOTE}" "${SHAMBLE_CHANGELOG}"
  DEPENDS "${CMAKE_SOURCE_DIR}/tools/release/changelog.py" COMMENT "Writing the changelog" VERBATIM)
add_custom_target(release_files ALL DEPENDS ${SHAMBLE_ICONS} "${SHAMBLE_MANPAGE}" "${SHAMBLE_CHANGELOG}")

# Symbols bound at load time, so the table of them can be made read-only (the hardening flags
# say the same where dpkg-buildflags is found).
target_link_options(shamble PRIVATE LINKER:-z,now)
install(TARGETS shamble RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${SHAMBLE_BUILD_ASSETS}/" DESTINATION "${SHAMBLE_DATA_DIR}" PATTERN README.md EXCLUDE)
install(FILES "${SHAMBLE_RELEASE_FILES}/${SHAMBLE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${SHAMBLE_RELEASE_FILES}/${SHAMBLE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${SHAMBLE_RELEASE_FILES}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
install(FILES "${SHAMBLE_MANPAGE}" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
install(FILES "${SHAMBLE_RELEASE_FILES}/copyright" "${SHAMBLE_CHANGELOG}" DESTINATION "${SHAMBLE_DOC_DIR}")

# The Debian package: its dependencies are read off the libraries the program links
# (dpkg-shlibdeps); the binary is stripped and, as Debian keeps games, moved to /usr/games.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME shamble-road)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${SHAMBLE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person run down a zombie-infested road")
set(CPACK_PACKAGE_DESCRIPTION "Shamble Road is a portrait action game: a trip down a road overrun by
zombies, seen through the runner's eyes. Drag to change lanes; the gun in
hand aims at the nearest zombie and fires by itself. Crates give loot, and
at the end of each trip you decide whether to go on. Between runs you sit at
camp, upgrade the four weapons and trade at the market.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${SHAMBLE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What SDL opens at run time, which the libraries the program links do not name: the GL
# dispatchers for X11 (libGL, through GLX) and Wayland (libEGL). Each brings its vendor's
# library (Mesa's by default); Mesa's drivers are recommended, as Mesa's EGL loads them without
# depending on them, and a machine on another vendor's driver does without them.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_SOURCE_DIR}/packaging/debian_games.cmake")
include(CPack)
