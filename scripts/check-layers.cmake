# Checks that every #include "folder/..." in the sources points down the layers, never up:
#   cmake -DSOURCE_DIR=<tree> -P scripts/check-layers.cmake
# Exits non-zero and lists each upward include it finds. CTest runs it on the project (and on a
# small tree with one upward include, to show that it catches one).
cmake_minimum_required(VERSION 3.25)
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<tree> -P check-layers.cmake")
endif()

# "folder: folders it must not include". A file belongs to the first folder that holds it, so a
# sub-folder with rules of its own comes before its parent.
set(rules
  "platform/sdl: engine game app tools"
  "platform/web: engine game app tools"
  "platform: platform/sdl platform/web engine game app tools"
  "engine/simulation: game app tools"
  "engine: engine/simulation game app tools"
  "game: engine/simulation app tools"
  "tools: game app"
  "app: engine/simulation tools"
  # The simulators are for the tools and benchmarks only: of the tests, only theirs use them.
  "tests/engine/simulation: game app"
  "tests/tools: game app"
  "tests: engine/simulation"
)

set(violations)
set(checked 0)
foreach(rule IN LISTS rules)
  string(REGEX MATCH "^([^:]+): *(.*)$" _ "${rule}")
  set(layer "${CMAKE_MATCH_1}")
  string(REPLACE " " ";" forbidden "${CMAKE_MATCH_2}")
  file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE "${SOURCE_DIR}"
    "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(f IN LISTS files)
    # Only the first (most specific) rule that holds a file applies to it.
    if(f IN_LIST claimed)
      continue()
    endif()
    list(APPEND claimed "${f}")
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${SOURCE_DIR}/${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      string(REGEX MATCH "\"([^\"]+)\"" _ "${line}")
      set(target "${CMAKE_MATCH_1}")
      foreach(bad IN LISTS forbidden)
        if(target MATCHES "^${bad}/")
          list(APPEND violations "${f} (${layer}) includes ${target} (${bad})")
        endif()
      endforeach()
    endforeach()
  endforeach()
endforeach()

if(checked EQUAL 0)
  message(FATAL_ERROR "no sources found under ${SOURCE_DIR}")
endif()
if(violations)
  list(LENGTH violations n)
  list(JOIN violations "\n  " listed)
  message(FATAL_ERROR "${n} upward include(s):\n  ${listed}")
endif()
message(STATUS "layers: ${checked} files, no upward include")
