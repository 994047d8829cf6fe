# Writes the page's service worker from web/sw.js with the build's stamp in its cache's name:
# a hash of the files it caches, so a new build (and only a new build) replaces the cache.
# cmake -DSOURCE=web/sw.js -DSITE=build-web/site -P cmake/web_stamp.cmake
set(stamp_input "")
foreach(name index.html shamble.js shamble.wasm shamble.data manifest.webmanifest)
  file(SHA256 "${SITE}/${name}" hash)
  string(APPEND stamp_input "${hash}")
endforeach()
string(SHA256 stamp "${stamp_input}")
string(SUBSTRING "${stamp}" 0 16 SHAMBLE_BUILD_STAMP)
configure_file("${SOURCE}" "${SITE}/sw.js" @ONLY)
