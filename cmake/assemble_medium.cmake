# cmake -DGAME_DIR=<dir> -DDISK_DIR=<dir> -DFILES=<source>><target>><compress>|...
#       -P assemble_medium.cmake
# Fills the distribution medium with FILES, entries parted by "|": each source (a path relative to the game directory,
# or an absolute one) goes to the medium under its target name, compressed in SZDD when
# <compress> is TRUE. A file is compressed again only when its source is newer; a source that
# is missing is left out with a note. The callers name the freshly generated settings file,
# never what a player saved in the game directory.
file(MAKE_DIRECTORY "${DISK_DIR}")

function(medium_file source target compress)
  if(IS_ABSOLUTE "${source}")
    set(from "${source}")
  else()
    set(from "${GAME_DIR}/${source}")
  endif()
  set(to "${DISK_DIR}/${target}")
  if(NOT EXISTS "${from}")
    message(STATUS "Medium: ${source} is not in the game directory yet; ${target} left out")
    file(REMOVE "${to}")
    return()
  endif()
  if(EXISTS "${to}" AND NOT "${from}" IS_NEWER_THAN "${to}")
    return()
  endif()
  if(compress)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -DIN=${from} -DOUT=${to} -P ${CMAKE_CURRENT_LIST_DIR}/szdd_compress.cmake
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "Medium: compressing ${source} failed")
    endif()
  else()
    file(COPY_FILE "${from}" "${to}")
  endif()
endfunction()

string(REPLACE "|" ";" FILES "${FILES}")
foreach(entry IN LISTS FILES)
  string(REPLACE ">" ";" entry "${entry}")
  medium_file(${entry})
endforeach()
