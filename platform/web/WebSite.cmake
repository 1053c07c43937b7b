# The browser build's executable and its static site: index.html, velmora.js, velmora.wasm and
# velmora.data (the assets and the fonts, which the page downloads with a loading bar).
set(VELMORA_SITE_DIR ${CMAKE_BINARY_DIR}/site CACHE PATH "Where the web build writes the static site")
set(VELMORA_FONT_DIR /usr/share/fonts/truetype/dejavu CACHE PATH "Folder of DejaVuSans.ttf and DejaVuSans-Bold.ttf")

velmora_library(velmora_web platform/web)
target_link_libraries(velmora_web PUBLIC velmora_sdl)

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
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${VELMORA_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${VELMORA_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
# Relinks when an asset changes.
file(GLOB_RECURSE site_assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET velmora APPEND PROPERTY LINK_DEPENDS ${site_assets})

set(page_files index.html velmora-page.js)
set(page_outputs)
foreach(f IN LISTS page_files)
  add_custom_command(OUTPUT ${VELMORA_SITE_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/platform/web/page/${f} ${VELMORA_SITE_DIR}/${f}
    DEPENDS ${CMAKE_SOURCE_DIR}/platform/web/page/${f})
  list(APPEND page_outputs ${VELMORA_SITE_DIR}/${f})
endforeach()
add_custom_target(velmora_site ALL DEPENDS velmora ${page_outputs})
