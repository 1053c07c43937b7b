# The libraries of the browser build, under the names the native build finds them by.
# scripts/web builds SDL2, SDL2_image, freetype, SDL2_ttf and SDL2_mixer from their Debian
# sources into build-web/prefix; the header-only libraries come from their Debian -dev
# packages through VELMORA_WEB_INCLUDE, a folder of links to each library's own folder.
set(VELMORA_WEB_INCLUDE "" CACHE PATH "Folder of links to the header-only libraries (scripts/web makes it)")
if(NOT EXISTS "${VELMORA_WEB_INCLUDE}/nlohmann/json.hpp")
  message(FATAL_ERROR "The browser build is made by ./scripts/web (VELMORA_WEB_INCLUDE is not set up)")
endif()

function(velmora_header_library target)
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${VELMORA_WEB_INCLUDE})
  target_compile_definitions(${target} INTERFACE ${ARGN})
endfunction()
velmora_header_library(glm::glm)
velmora_header_library(nlohmann_json::nlohmann_json)
velmora_header_library(fmt::fmt FMT_HEADER_ONLY)
velmora_header_library(spdlog::spdlog SPDLOG_FMT_EXTERNAL FMT_HEADER_ONLY)
velmora_header_library(CLI11::CLI11)
# The browser build runs on one thread: the page's.
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)

find_package(SDL2 REQUIRED CONFIG)
find_package(SDL2_image REQUIRED CONFIG)
find_package(SDL2_ttf REQUIRED CONFIG)
find_package(SDL2_mixer REQUIRED CONFIG)
foreach(lib SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  if(NOT TARGET ${lib})
    add_library(${lib} INTERFACE IMPORTED GLOBAL)
    target_link_libraries(${lib} INTERFACE ${lib}-static)
  endif()
endforeach()

# Sources that stay out of the browser: the SQLite store (the browser's own storage takes its
# place), the fontconfig lookup (the fonts ship with the site), ALSA's quieting (no ALSA) and
# the clips' file names (the site's clips are Ogg); platform/web has the browser's own of the
# last three.
set(VELMORA_NOT_IN_BROWSER
  "/platform/services/SqlitePreferenceStore\\.cpp$|/platform/sdl/FontLocator\\.cpp$|/platform/sdl/QuietAlsa\\.cpp$|/platform/sdl/SoundFile\\.cpp$")

# The game reports bad files through exceptions; the browser build catches them as the native
# one does, with the browser's own exception handling (a tenth less code than emscripten's
# emulation through JavaScript). Linked as one unit and for the smallest code: the phone
# downloads it.
add_compile_options(-fwasm-exceptions -flto -Oz)
add_link_options(-fwasm-exceptions -flto -Oz)
