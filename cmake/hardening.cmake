# Debian's hardening flags, as dpkg-buildflags gives them (hardening=+all): the stack protector,
# _FORTIFY_SOURCE's checked copies and prints, stack clash and control-flow protection, and a
# read-only relocation table bound at load (relro, now). They go on every optimised build, so the
# program `make package` packs is the one the tests ran. Only the hardening flags are taken: the
# build type keeps its own optimisation and debug information. Debug builds go without
# (_FORTIFY_SOURCE needs the optimiser), and so do the sanitizer and fuzz builds, whose own
# instrumentation checks the same faults.
option(SHAMBLE_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(SHAMBLE_DPKG_BUILDFLAGS dpkg-buildflags)
# The package test checks the flags wherever they belong (tests/app/install_test.cpp).
set(SHAMBLE_HARDENED_BUILD OFF)
if(SHAMBLE_HARDENING AND NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT SHAMBLE_SANITIZE AND NOT SHAMBLE_FUZZ)
  set(SHAMBLE_HARDENED_BUILD ON)
  if(NOT SHAMBLE_DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags not found (dpkg-dev): building without Debian's hardening flags")
  else()
    set(SHAMBLE_HARDENING_FLAGS)
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
      execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                        ${SHAMBLE_DPKG_BUILDFLAGS} --get ${kind}
                      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
      separate_arguments(flags UNIX_COMMAND "${flags}")
      foreach(flag IN LISTS flags)
        if(flag MATCHES "^-(fstack-protector|fstack-clash-protection|fcf-protection|D_FORTIFY_SOURCE)")
          add_compile_options(${flag})
          list(APPEND SHAMBLE_HARDENING_FLAGS ${flag})
        elseif(flag MATCHES "^-Wl,-z,")
          add_link_options(${flag})
          list(APPEND SHAMBLE_HARDENING_FLAGS ${flag})
        endif()
      endforeach()
    endforeach()
    message(STATUS "Hardening: ${SHAMBLE_HARDENING_FLAGS}")
  endif()
endif()
