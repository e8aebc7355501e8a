# `cmake --install`: the game as Debian lays out games, under any prefix.
#
#   <prefix>/lib/games/denko-maxidrall/      dnk.exe with its help, sounds and default settings
#                                            beside it, where the game looks for them
#   <prefix>/lib/games/denko-maxidrall/medium/  the distribution medium with its installer
#   <prefix>/games/ (/usr, /usr/local)       denko-maxidrall, denko-maxidrall-install and
#   <prefix>/bin/ (any other prefix)         denko-maxidrall-progman, links to the programs
#   <prefix>/share/...                       menu entry, icons, metainfo, manual pages (English
#                                            in man6, German in de/man6), copyright, changelog,
#                                            licence
#
# The commands' folder follows the prefix given when installing: the default PATH holds
# /usr/games and /usr/local/games, a user's PATH holds ~/.local/bin, and man finds the pages of
# <prefix>/share/man for a <prefix>/bin on the PATH. DNK_INSTALL_BINDIR chooses another.

set(DNK_INSTALL_BINDIR "" CACHE STRING
    "Commands, relative to the prefix (empty: games under /usr and /usr/local, else bin)")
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

# The commands, relative links so that the tree works under whatever prefix it is put, and the
# menu entry, which starts the command by its full path, depend on the prefix given when
# installing; they are written straight into place, so the build tree may be read-only then.
# The manifest lists them as CMake lists its own files, without DESTDIR.
set(DNK_INSTALL_COMMANDS
    "denko-maxidrall:${DNK_INSTALL_GAMEDIR}/dnk.exe"
    "denko-maxidrall-install:${dnk_medium_dir}/install"
    "denko-maxidrall-progman:${dnk_medium_dir}/progman")
install(CODE "
  set(DNK_INSTALL_BINDIR \"${DNK_INSTALL_BINDIR}\")
  set(DNK_INSTALL_COMMANDS \"${DNK_INSTALL_COMMANDS}\")
  set(DNK_DESKTOP_IN \"${PROJECT_SOURCE_DIR}/data/desktop/denko-maxidrall.desktop.in\")
  set(DNK_DESKTOP_DIR \"${dnk_share}/applications\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/install_commands.cmake\")")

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
foreach(pair "data/man/denko-maxidrall.6|man/man6" "data/man/denko-maxidrall-install.6|man/man6"
             "data/man/denko-maxidrall-progman.6|man/man6"
             "data/man/de/denko-maxidrall.6|man/de/man6"
             "data/man/de/denko-maxidrall-install.6|man/de/man6"
             "data/man/de/denko-maxidrall-progman.6|man/de/man6"
             "data/desktop/changelog|doc/denko-maxidrall")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 destination)
  get_filename_component(name ${source} NAME)
  get_filename_component(dir ${CMAKE_BINARY_DIR}/gzipped/${source} DIRECTORY)
  set(out ${dir}/${name}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${dir}/${name}
    COMMAND ${GZIP} -9nf ${dir}/${name}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    VERBATIM)
  list(APPEND dnk_gzipped ${out})
  install(FILES ${out} DESTINATION ${dnk_share}/${destination})
endforeach()
add_custom_target(dnk_gzipped ALL DEPENDS ${dnk_gzipped})
# The licence's text is in the copyright file, as Debian keeps it, and in LICENSE, which the
# programs' --version names.
install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/copyright ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${dnk_share}/doc/denko-maxidrall)
# What lintian is told about the package, for the system's own prefix only.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${PROJECT_SOURCE_DIR}/data/desktop/lintian-overrides
          DESTINATION ${dnk_share}/lintian/overrides RENAME denko-maxidrall)
endif()
