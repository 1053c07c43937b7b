# The browser build's executable and its static site: index.html and velmora-page.js (the page),
# velmora.js, velmora.wasm and velmora.data (the game, its assets and fonts, which the page
# downloads with a loading bar), the web app manifest with its icons, the service worker sw.js,
# and a .gz and a .br copy of each.
set(VELMORA_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web build writes the static site")
set(VELMORA_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

velmora_library(velmora_web platform/web)
target_link_libraries(velmora_web PUBLIC velmora_sdl)

include(${CMAKE_CURRENT_SOURCE_DIR}/platform/web/site/SiteAssets.cmake)

add_executable(velmora app/web/main.cpp)
target_link_libraries(velmora PRIVATE velmora_app velmora_web)
set_target_properties(velmora PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${VELMORA_SITE_DIR})
set(page_functions _main,_malloc,_free,_velmora_page_hidden,_velmora_page_shown,_velmora_state,_velmora_target_centre,_velmora_frame_ms)
target_link_options(velmora PRIVATE
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_FUNCTIONS=${page_functions} -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString
  # JavaScript functions SDL's audio and timers call (autoResumeAudioContext resumes the sound at
  # the first press on the page); in a file, since CMake cannot pass a '$' through to emcc.
  @${CMAKE_CURRENT_SOURCE_DIR}/platform/web/sdl-library-functions.rsp
  ${site_preload})
add_dependencies(velmora velmora_site_assets)
# Relinks when an asset changes.
set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${site_data_files})

set(page_files index.html velmora-page.js manifest.webmanifest)
set(page_outputs)
foreach(f IN LISTS page_files)
  add_custom_command(OUTPUT ${VELMORA_SITE_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/page/${f} ${VELMORA_SITE_DIR}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/${f})
  list(APPEND page_outputs ${VELMORA_SITE_DIR}/${f})
endforeach()

# The icons an installed game shows: the baseball of the reels (the desktop package's icon too),
# in 256 colours, which a flat drawing keeps (a third of the size).
find_program(VELMORA_RSVG_CONVERT rsvg-convert REQUIRED)
find_program(VELMORA_PNGQUANT pngquant REQUIRED)
set(icon_art ${CMAKE_SOURCE_DIR}/assets/art/symbols/ball.svg)
set(icon_files)
foreach(size 192 512)
  set(drawn ${CMAKE_BINARY_DIR}/site-assets/icon-${size}.png)
  add_custom_command(OUTPUT ${VELMORA_SITE_DIR}/icon-${size}.png
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/site-assets
    COMMAND ${VELMORA_RSVG_CONVERT} --width ${size} --height ${size} --keep-aspect-ratio --output ${drawn} ${icon_art}
    COMMAND ${VELMORA_PNGQUANT} --force --speed 1 --strip --output ${VELMORA_SITE_DIR}/icon-${size}.png ${drawn}
    DEPENDS ${icon_art} VERBATIM)
  list(APPEND icon_files icon-${size}.png)
  list(APPEND page_outputs ${VELMORA_SITE_DIR}/icon-${size}.png)
endforeach()

# The service worker keeps every file but itself; its version changes with any of them.
find_program(VELMORA_GZIP gzip REQUIRED)
find_program(VELMORA_BROTLI brotli REQUIRED)
set(kept_files ${page_files} ${icon_files} velmora.js velmora.wasm velmora.data)
set(worker_template ${CMAKE_SOURCE_DIR}/platform/web/page/service-worker.js)
add_custom_command(OUTPUT ${VELMORA_SITE_DIR}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${VELMORA_SITE_DIR} -DWORKER_TEMPLATE=${worker_template} -DWORKER=sw.js
    "-DFILES=${kept_files}" -DGZIP=${VELMORA_GZIP} -DBROTLI=${VELMORA_BROTLI}
    -P ${CMAKE_SOURCE_DIR}/platform/web/site/FinishSite.cmake
  DEPENDS velmora $<TARGET_FILE:velmora> ${page_outputs} ${worker_template} ${CMAKE_SOURCE_DIR}/platform/web/site/FinishSite.cmake
  VERBATIM)
add_custom_target(velmora_site ALL DEPENDS ${VELMORA_SITE_DIR}/sw.js)
