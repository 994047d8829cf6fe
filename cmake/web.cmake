# The browser build (emscripten): the engine and the game as the desktop builds them, the
# browser's backends with the GL and OpenAL ones, the app's browser entry, linked to
# shamble.js + shamble.wasm + shamble.data (the asset folder, mounted at /assets) beside our own
# page in ${SHAMBLE_WEB_SITE}. `make web` stages the assets (the desktop build's generated ones,
# music and sounds as Ogg, the Chinese face cut to the texts' characters) and names the folder
# in SHAMBLE_WEB_ASSETS. No tests, tools, benchmarks or package here: they are the desktop's.
set(SHAMBLE_WEB_ASSETS "" CACHE PATH "The asset folder the page packs (make web stages it)")
set(SHAMBLE_WEB_ICONS "" CACHE PATH "The page's icons, icon-192.png and icon-512.png (make web draws them)")
set(SHAMBLE_WEB_SITE "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the built page goes")
if(NOT SHAMBLE_WEB_ASSETS OR NOT IS_DIRECTORY "${SHAMBLE_WEB_ASSETS}")
  message(FATAL_ERROR "SHAMBLE_WEB_ASSETS must name the staged asset folder (make web does it)")
endif()
if(NOT SHAMBLE_WEB_ICONS OR NOT EXISTS "${SHAMBLE_WEB_ICONS}/icon-512.png")
  message(FATAL_ERROR "SHAMBLE_WEB_ICONS must name the folder of the page's icons (make web draws them)")
endif()

shamble_backend_sources(SHAMBLE_BROWSER_SOURCES ${SHAMBLE_BROWSER_BACKENDS})
add_library(shamble_browser STATIC ${SHAMBLE_BROWSER_SOURCES})
target_include_directories(shamble_browser SYSTEM PRIVATE ${STB_INCLUDE_DIR})
target_link_libraries(shamble_browser PUBLIC shamble_engine)

# The app's pieces the page needs: the session, the bot, the trip driver, the summary. The
# command line (CLI11), the SDL window's loop, the installed asset folder's search and the
# desktop's main() stay out.
file(GLOB_RECURSE SHAMBLE_WEB_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER SHAMBLE_WEB_APP_SOURCES EXCLUDE REGEX ".*/(main|command_line|window_loop|asset_folder|browser_main)\\.cpp$")
add_library(shamble_app STATIC ${SHAMBLE_WEB_APP_SOURCES})
target_link_libraries(shamble_app PUBLIC shamble_game shamble_browser)
target_compile_definitions(shamble_app PRIVATE SHAMBLE_VERSION="${PROJECT_VERSION}")

add_executable(shamble src/app/browser_main.cpp)
target_link_libraries(shamble PRIVATE shamble_app)
set_target_properties(shamble PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${SHAMBLE_WEB_SITE}")
file(GLOB_RECURSE SHAMBLE_WEB_ASSET_FILES CONFIGURE_DEPENDS "${SHAMBLE_WEB_ASSETS}/*")
set_property(TARGET shamble APPEND PROPERTY LINK_DEPENDS ${SHAMBLE_WEB_ASSET_FILES})
target_link_options(shamble PRIVATE
  -sUSE_WEBGL2=1 -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB
  -lopenal -sFETCH=1 -lidbfs.js
  # The page calls these after the runtime is up (window.shamble, the start after the saves load).
  "-sEXPORTED_RUNTIME_METHODS=['UTF8ToString','FS','IDBFS']"
  -sEXIT_RUNTIME=0
  --preload-file "${SHAMBLE_WEB_ASSETS}@/assets")

# The page around it: our own index.html (emscripten's would need a minifier this machine lacks),
# the web app manifest, the service worker and the icons the desktop's icon tool drew.
file(GLOB SHAMBLE_WEB_PAGE_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/*")
list(FILTER SHAMBLE_WEB_PAGE_FILES EXCLUDE REGEX ".*/sw\\.js$")
add_custom_target(web_page ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory "${SHAMBLE_WEB_SITE}/icons"
  COMMAND ${CMAKE_COMMAND} -E copy ${SHAMBLE_WEB_PAGE_FILES} "${SHAMBLE_WEB_SITE}/"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${SHAMBLE_WEB_ICONS}" "${SHAMBLE_WEB_SITE}/icons"
  DEPENDS ${SHAMBLE_WEB_PAGE_FILES} COMMENT "Copying the page")
add_dependencies(shamble web_page)
# The service worker last, stamped with what it caches (each build: the page may have changed
# without the program).
add_custom_target(web_worker ALL
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${CMAKE_SOURCE_DIR}/web/sw.js -DSITE=${SHAMBLE_WEB_SITE}
          -P ${CMAKE_SOURCE_DIR}/cmake/web_stamp.cmake
  COMMENT "Stamping the service worker" VERBATIM)
add_dependencies(web_worker shamble web_page)
