# The distribution medium build/disk/: the installer and progman, dnk.ex_, dnk.hl_ and
# sounds.da_ compressed in SZDD, sounds.idx and denkomax.cfg plain, all taken from the game
# directory. Included last, so that every target that fills the game directory is known; the
# medium is assembled after them on every build, and a file that is not there yet is left out
# until it appears.

# Every buildable target of the build, outside the tests and the benchmarks.
function(dnk_product_targets out dir)
  set(found)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} TYPE)
    if(NOT kind STREQUAL "INTERFACE_LIBRARY")
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    if(NOT sub MATCHES "^${PROJECT_SOURCE_DIR}/(tests|bench)(/|$)")
      dnk_product_targets(below ${sub})
      list(APPEND found ${below})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

dnk_product_targets(dnk_medium_inputs ${PROJECT_SOURCE_DIR})

# The installer and progman, by the names of their files ("install" cannot be a target's name).
set(dnk_medium_programs)
foreach(target IN LISTS dnk_medium_inputs)
  get_target_property(kind ${target} TYPE)
  get_target_property(file_name ${target} OUTPUT_NAME)
  if(NOT file_name)
    set(file_name ${target})
  endif()
  if(kind STREQUAL "EXECUTABLE" AND file_name MATCHES "^(install|progman)$")
    list(APPEND dnk_medium_programs $<TARGET_FILE:${target}>)
  endif()
endforeach()
string(REPLACE ";" "|" dnk_medium_programs_arg "${dnk_medium_programs}")

add_custom_target(dnk_medium ALL
  COMMAND ${CMAKE_COMMAND}
          -DGAME_DIR=${DNK_GAME_DIR}
          -DDISK_DIR=${DNK_DISK_DIR}
          -DCONFIG=${DNK_DEFAULT_CONFIG}
          "-DPROGRAMS=${dnk_medium_programs_arg}"
          -P ${CMAKE_CURRENT_LIST_DIR}/assemble_medium.cmake
  COMMENT "Assembling the distribution medium in ${DNK_DISK_DIR}"
  VERBATIM)

# The programs and every generator of the game directory are built first.
if(dnk_medium_inputs)
  add_dependencies(dnk_medium ${dnk_medium_inputs})
endif()
