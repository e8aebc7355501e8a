# What the Windows build ships: the game directory build-windows/dnk/ (DNK.EXE with DNK.HLP,
# SOUNDS.DAT, SOUNDS.IDX and DENKOMAX.CFG beside it, as the installer leaves them), the medium
# build-windows/disk/ (INSTALL.EXE, PROGMAN.EXE, DNK.EX_, DNK.HL_ and SOUNDS.DA_ compressed in
# SZDD, SOUNDS.IDX and DENKOMAX.CFG plain, and the read-me in German and English), and the
# medium as one zip file. The programs are linked stripped; the help file, the sound bank and
# the settings come from the native build.

set(DNK_WINDOWS_ZIP ${CMAKE_BINARY_DIR}/denko-maxidrall-windows.zip)

set(dnk_game_files)
foreach(pair "${DNK_NATIVE_HELP}>DNK.HLP" "${DNK_NATIVE_SOUNDS_DAT}>SOUNDS.DAT"
             "${DNK_NATIVE_SOUNDS_IDX}>SOUNDS.IDX")
  string(REPLACE ">" ";" pair "${pair}")
  list(GET pair 0 from)
  list(GET pair 1 name)
  add_custom_command(
    OUTPUT ${DNK_GAME_DIR}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${from} ${DNK_GAME_DIR}/${name}
    DEPENDS ${from}
    COMMENT "Copying ${name} into the game directory")
  list(APPEND dnk_game_files ${DNK_GAME_DIR}/${name})
endforeach()
# A player's saved settings in the game directory survive every rebuild.
add_custom_target(dnk_game_files ALL
  DEPENDS ${dnk_game_files}
  COMMAND ${CMAKE_COMMAND} -DSRC=${DNK_DEFAULT_CONFIG} -DDST=${DNK_GAME_DIR}/DENKOMAX.CFG
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyIfMissing.cmake)

set(dnk_medium_files
  $<TARGET_FILE:dnk>>DNK.EX_>TRUE
  DNK.HLP>DNK.HL_>TRUE
  SOUNDS.DAT>SOUNDS.DA_>TRUE
  SOUNDS.IDX>SOUNDS.IDX>FALSE
  ${DNK_DEFAULT_CONFIG}>DENKOMAX.CFG>FALSE
  $<TARGET_FILE:dnk_install>>INSTALL.EXE>FALSE
  $<TARGET_FILE:progman>>PROGMAN.EXE>FALSE)
# The read-me with the version, with the line ends of Windows' own editor; LIESMICH.TXT begins
# with the UTF-8 mark, so that every Notepad reads its umlauts.
foreach(name LIESMICH.TXT README.TXT)
  configure_file(${PROJECT_SOURCE_DIR}/data/windows/${name} ${CMAKE_BINARY_DIR}/generated/${name}
                 @ONLY NEWLINE_STYLE CRLF)
  list(APPEND dnk_medium_files ${CMAKE_BINARY_DIR}/generated/${name}>${name}>FALSE)
endforeach()
string(REPLACE ";" "|" dnk_medium_files "${dnk_medium_files}")
set(dnk_medium_names INSTALL.EXE PROGMAN.EXE DNK.EX_ DNK.HL_ SOUNDS.DA_ SOUNDS.IDX DENKOMAX.CFG
                     LIESMICH.TXT README.TXT)
add_custom_target(dnk_medium ALL
  COMMAND ${CMAKE_COMMAND}
          -DGAME_DIR=${DNK_GAME_DIR}
          -DDISK_DIR=${DNK_DISK_DIR}
          -DFILES=${dnk_medium_files}
          -P ${PROJECT_SOURCE_DIR}/cmake/assemble_medium.cmake
  # The zip holds the medium's files at its top, dated as the release.
  COMMAND ${CMAKE_COMMAND} -E chdir ${DNK_DISK_DIR}
          ${CMAKE_COMMAND} -E tar cf ${DNK_WINDOWS_ZIP} --format=zip --mtime=${DNK_RELEASE_DATE}
          ${dnk_medium_names}
  COMMENT "Assembling the Windows medium in ${DNK_DISK_DIR} and ${DNK_WINDOWS_ZIP}"
  VERBATIM)
add_dependencies(dnk_medium dnk dnk_install progman dnk_game_files)
