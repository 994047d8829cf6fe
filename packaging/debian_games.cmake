# Run by CPack on the staged install, before the Debian package is made: Debian keeps games in
# /usr/games, so the program moves there from /usr/bin. It finds its assets from its own
# folder, and games/ sits beside bin/, so the same ../share/shamble-road/ still leads to them.
set(staged "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
if(NOT EXISTS "${staged}/bin/shamble")
  message(FATAL_ERROR "debian_games: no program at ${staged}/bin/shamble")
endif()
file(MAKE_DIRECTORY "${staged}/games")
file(RENAME "${staged}/bin/shamble" "${staged}/games/shamble")
file(GLOB left "${staged}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${staged}/bin")
endif()
