# What ships, and the distribution medium build/disk/.
#
# The three programs ship optimised and stripped: build/stripped/ holds dnk.exe, install and
# progman without symbols and debug information, which stay beside them in <name>.debug, found
# by the debug link. The medium holds install and progman, dnk.ex_, dnk.hl_ and sounds.da_
# compressed in SZDD, sounds.idx and denkomax.cfg plain. Included after every room, so that
# every target that fills the game directory is known; the medium is assembled after them on
# every build.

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

if(NOT CMAKE_OBJCOPY)
  find_program(CMAKE_OBJCOPY objcopy REQUIRED)
endif()

# The programs by target and file name ("install" cannot be a target's name).
set(dnk_shipped_programs dnk dnk.exe dnk_install install progman progman)
set(dnk_stripped_files)
while(dnk_shipped_programs)
  list(POP_FRONT dnk_shipped_programs target name)
  set(out ${DNK_STRIPPED_DIR}/${name})
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DNK_STRIPPED_DIR}
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${target}> ${out}.debug
    COMMAND ${CMAKE_OBJCOPY} --strip-all --remove-section=.comment --add-gnu-debuglink=${out}.debug
            $<TARGET_FILE:${target}> ${out}
    DEPENDS ${target}
    COMMENT "Stripping ${name}"
    VERBATIM)
  list(APPEND dnk_stripped_files ${out})
endwhile()
add_custom_target(dnk_stripped ALL DEPENDS ${dnk_stripped_files})

# What the medium holds: source>name>compressed, the installer among them, and progman beside it
# where the installer's conversation looks first.
set(dnk_medium_files
  ${DNK_STRIPPED_DIR}/dnk.exe>dnk.ex_>TRUE
  dnk.hlp>dnk.hl_>TRUE
  sounds.dat>sounds.da_>TRUE
  sounds.idx>sounds.idx>FALSE
  ${DNK_DEFAULT_CONFIG}>denkomax.cfg>FALSE
  ${DNK_STRIPPED_DIR}/install>install>FALSE
  ${DNK_STRIPPED_DIR}/progman>progman>FALSE)
string(REPLACE ";" "|" dnk_medium_files "${dnk_medium_files}")
add_custom_target(dnk_medium ALL
  COMMAND ${CMAKE_COMMAND}
          -DGAME_DIR=${DNK_GAME_DIR}
          -DDISK_DIR=${DNK_DISK_DIR}
          -DFILES=${dnk_medium_files}
          -P ${CMAKE_CURRENT_LIST_DIR}/assemble_medium.cmake
  COMMENT "Assembling the distribution medium in ${DNK_DISK_DIR}"
  VERBATIM)

# The programs and every generator of the game directory are built first.
add_dependencies(dnk_medium dnk_stripped ${dnk_medium_inputs})
