# `cmake --install`: the game as Debian lays out games, under any prefix.
#
#   <prefix>/lib/games/denko-maxidrall/      dnk.exe with its help, sounds and default settings
#                                            beside it, where the game looks for them
#   <prefix>/lib/games/denko-maxidrall/medium/  the distribution medium with its installer
#   <prefix>/games/                          denko-maxidrall, denko-maxidrall-install and
#                                            denko-maxidrall-progman, links to the programs
#   <prefix>/share/...                       menu entry, icons, metainfo, manual pages, licence

set(DNK_INSTALL_GAMESDIR games CACHE STRING "Commands, relative to the prefix")
set(DNK_INSTALL_GAMEDIR lib/games/denko-maxidrall CACHE STRING
    "The game's own directory, relative to the prefix")
set(dnk_share share)
set(dnk_medium_dir ${DNK_INSTALL_GAMEDIR}/medium)

install(PROGRAMS ${DNK_STRIPPED_DIR}/dnk.exe DESTINATION ${DNK_INSTALL_GAMEDIR})
install(FILES ${DNK_GAME_DIR}/dnk.hlp ${DNK_GAME_DIR}/sounds.dat ${DNK_GAME_DIR}/sounds.idx
        DESTINATION ${DNK_INSTALL_GAMEDIR})
install(FILES ${DNK_DEFAULT_CONFIG} DESTINATION ${DNK_INSTALL_GAMEDIR})

install(PROGRAMS ${DNK_STRIPPED_DIR}/install ${DNK_STRIPPED_DIR}/progman
        DESTINATION ${dnk_medium_dir})
install(FILES ${DNK_DISK_DIR}/dnk.ex_ ${DNK_DISK_DIR}/dnk.hl_ ${DNK_DISK_DIR}/sounds.da_
              ${DNK_DISK_DIR}/sounds.idx ${DNK_DISK_DIR}/denkomax.cfg
        DESTINATION ${dnk_medium_dir})

# The commands are relative links, so the tree works under whatever prefix it is put.
set(dnk_links ${CMAKE_BINARY_DIR}/install-links)
file(MAKE_DIRECTORY ${dnk_links})
foreach(pair "denko-maxidrall:${DNK_INSTALL_GAMEDIR}/dnk.exe"
             "denko-maxidrall-install:${dnk_medium_dir}/install"
             "denko-maxidrall-progman:${dnk_medium_dir}/progman")
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 command)
  list(GET pair 1 program)
  file(RELATIVE_PATH target /prefix/${DNK_INSTALL_GAMESDIR} /prefix/${program})
  file(REMOVE ${dnk_links}/${command})
  file(CREATE_LINK ${target} ${dnk_links}/${command} SYMBOLIC)
  install(FILES ${dnk_links}/${command} DESTINATION ${DNK_INSTALL_GAMESDIR})
endforeach()

# The menu entry starts the command by its full path, which is known only when installing; it
# is written straight into place, so the build tree may be read-only then.
set(dnk_desktop_in ${PROJECT_SOURCE_DIR}/data/desktop/denko-maxidrall.desktop.in)
install(CODE "
  set(DNK_LAUNCHER \"\${CMAKE_INSTALL_PREFIX}/${DNK_INSTALL_GAMESDIR}/denko-maxidrall\")
  set(dnk_entry \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${dnk_share}/applications/denko-maxidrall.desktop\")
  message(STATUS \"Installing: \${dnk_entry}\")
  configure_file(\"${dnk_desktop_in}\" \"\${dnk_entry}\" @ONLY)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${dnk_entry}\")")

foreach(n IN LISTS DNK_ICON_SIZES)
  install(FILES ${DNK_ICON_DIR}/${n}x${n}/denko-maxidrall.png
          DESTINATION ${dnk_share}/icons/hicolor/${n}x${n}/apps)
endforeach()

set(dnk_metainfo de.rx_spiele.denko_maxidrall.metainfo.xml)
configure_file(${PROJECT_SOURCE_DIR}/data/desktop/${dnk_metainfo}
               ${CMAKE_BINARY_DIR}/desktop/${dnk_metainfo} @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/desktop/${dnk_metainfo} DESTINATION ${dnk_share}/metainfo)

# Manual pages and the changelog compressed as Debian wants them: gzip -9, no name or time.
find_program(GZIP gzip REQUIRED)
set(dnk_gzipped)
foreach(source IN ITEMS data/man/denko-maxidrall.6 data/man/denko-maxidrall-install.6
                        data/man/denko-maxidrall-progman.6 data/desktop/changelog)
  get_filename_component(name ${source} NAME)
  set(out ${CMAKE_BINARY_DIR}/gzipped/${name}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/gzipped
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${CMAKE_BINARY_DIR}/gzipped/${name}
    COMMAND ${GZIP} -9nf ${CMAKE_BINARY_DIR}/gzipped/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND dnk_gzipped ${out})
endforeach()
add_custom_target(dnk_gzipped ALL DEPENDS ${dnk_gzipped})
install(FILES ${CMAKE_BINARY_DIR}/gzipped/denko-maxidrall.6.gz
              ${CMAKE_BINARY_DIR}/gzipped/denko-maxidrall-install.6.gz
              ${CMAKE_BINARY_DIR}/gzipped/denko-maxidrall-progman.6.gz
        DESTINATION ${dnk_share}/man/man6)
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright ${CMAKE_BINARY_DIR}/gzipped/changelog.gz
        DESTINATION ${dnk_share}/doc/denko-maxidrall)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${dnk_share}/doc/denko-maxidrall)
