# cmake -DGAME_DIR=<dir> -DSTRIPPED_DIR=<dir> -DDISK_DIR=<dir> -DCONFIG=<file>
#       -P assemble_medium.cmake
# Fills the distribution medium from the game directory and the stripped programs. A file is
# compressed again only when its source is newer; a source that is missing is left out with a
# note. The settings file is the freshly generated one, never what a player saved in the game
# directory.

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

medium_file(${STRIPPED_DIR}/dnk.exe dnk.ex_ TRUE)
medium_file(dnk.hlp dnk.hl_ TRUE)
medium_file(sounds.dat sounds.da_ TRUE)
medium_file(sounds.idx sounds.idx FALSE)
medium_file(${CONFIG} denkomax.cfg FALSE)

# The installer, and progman beside it where the installer's conversation looks first.
medium_file(${STRIPPED_DIR}/install install FALSE)
medium_file(${STRIPPED_DIR}/progman progman FALSE)
