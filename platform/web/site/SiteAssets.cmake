# What the site's velmora.data holds, made small for a phone's download: the art and the machine
# files as they are, the clips as Ogg Vorbis (the browser's mixer reads them with stb_vorbis;
# platform/web/SoundFile.cpp maps a clip's name to them) and the two fonts cut down to the
# characters the game's texts can show. Sets site_preload (emcc's --preload-file options) and
# site_data_files (what the data is made of), and target velmora_site_assets makes the files.
find_program(VELMORA_OGGENC oggenc REQUIRED)
find_program(VELMORA_PYFTSUBSET pyftsubset REQUIRED)
# fonttools is Debian's, for Debian's python (a python3 earlier on PATH may not have it).
find_program(VELMORA_DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(site_made ${CMAKE_BINARY_DIR}/site-assets)
set(site_made_files)

# The clips are mono speech, crowd and synthesised music at 22 kHz: quality 2 sounds as the WAV
# does on a phone's speaker (quality 3 is an eighth larger, quality 1 smears the music). A fixed stream serial keeps the bytes, and so the site's version, the
# same from build to build.
file(GLOB clips CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/audio/*.wav)
foreach(wav IN LISTS clips)
  get_filename_component(stem ${wav} NAME_WE)
  set(ogg ${site_made}/audio/${stem}.ogg)
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${site_made}/audio
    COMMAND ${VELMORA_OGGENC} --quiet --quality 2 --serial 1 -o ${ogg} ${wav}
    DEPENDS ${wav} VERBATIM)
  list(APPEND site_made_files ${ogg})
endforeach()

# The characters come from the code's texts and the data files, so a new text gets its glyphs
# with the next build; a character the font does not have stops the build, naming its text.
set(characters_script ${CMAKE_CURRENT_LIST_DIR}/game_characters.py)
file(GLOB_RECURSE text_sources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h ${CMAKE_SOURCE_DIR}/game/*.cpp ${CMAKE_SOURCE_DIR}/game/*.h
  ${CMAKE_SOURCE_DIR}/engine/*.cpp ${CMAKE_SOURCE_DIR}/engine/*.h ${CMAKE_SOURCE_DIR}/platform/*.cpp
  ${CMAKE_SOURCE_DIR}/platform/*.h ${CMAKE_SOURCE_DIR}/assets/*.json)
set(characters ${site_made}/characters.txt)
add_custom_command(OUTPUT ${characters}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${site_made}/fonts
  COMMAND ${VELMORA_DEBIAN_PYTHON} ${characters_script} ${CMAKE_SOURCE_DIR} --write ${characters}
  DEPENDS ${characters_script} ${text_sources} VERBATIM)
set(cut_fonts)
foreach(face DejaVuSans DejaVuSans-Bold)
  set(cut ${site_made}/fonts/${face}.ttf)
  # The kern table that FreeType reads stays; the hinting goes (half of each font: a phone's
  # screen draws the text at three pixels to the point, where hinting changes nothing) and so do
  # the OpenType layout tables, since nothing shapes text with them.
  add_custom_command(OUTPUT ${cut}
    COMMAND ${VELMORA_PYFTSUBSET} ${VELMORA_FONT_DIR}/${face}.ttf --unicodes-file=${characters} --output-file=${cut}
      --legacy-kern --layout-features= --drop-tables+=FFTM --no-hinting
    DEPENDS ${characters} ${VELMORA_FONT_DIR}/${face}.ttf VERBATIM)
  list(APPEND cut_fonts ${cut})
endforeach()
set(fonts_checked ${site_made}/fonts/checked)
add_custom_command(OUTPUT ${fonts_checked}
  COMMAND ${VELMORA_DEBIAN_PYTHON} ${characters_script} ${CMAKE_SOURCE_DIR} --check ${cut_fonts}
  COMMAND ${CMAKE_COMMAND} -E touch ${fonts_checked}
  DEPENDS ${cut_fonts} ${characters} VERBATIM)
list(APPEND site_made_files ${cut_fonts})

add_custom_target(velmora_site_assets DEPENDS ${site_made_files} ${fonts_checked})

file(GLOB_RECURSE art CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/art/*.svg)
file(GLOB machines CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/machines/*.json)
set(site_data_files ${art} ${machines} ${CMAKE_SOURCE_DIR}/assets/settings.json ${site_made_files})
set(site_preload
  "SHELL:--exclude-file *.md"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/art@/assets/art"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/machines@/assets/machines"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/settings.json@/assets/settings.json"
  "SHELL:--preload-file ${site_made}/audio@/assets/audio"
  "SHELL:--preload-file ${site_made}/fonts/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${site_made}/fonts/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
