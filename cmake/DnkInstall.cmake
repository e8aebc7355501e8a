# `cmake --install`: the game as Debian lays out games, under any prefix.
#
#   <prefix>/lib/games/denko-maxidrall/      dnk.exe with its help, sounds and default settings
#                                            beside it, where the game looks for them, and the
#                                            mark `installiert`: the game then keeps the
#                                            player's settings and high scores in
#                                            $XDG_DATA_HOME/denko-maxidrall/, never here
#   <prefix>/lib/games/denko-maxidrall/medium/  the distribution medium: its installer and
#                                            program manager, and links to the game's files
#   <prefix>/games/ (/usr, /usr/local)       denko-maxidrall, denko-maxidrall-install and
#   <prefix>/bin/ (any other prefix)         denko-maxidrall-progman, links to the programs
#   <prefix>/share/...                       menu entry, icons, metainfo, manual pages (English
#                                            in man6, German in de/man6), NEWS, copyright,
#                                            licence
#
# The commands' folder follows the prefix given when installing: the default PATH holds
# /usr/games and /usr/local/games, a user's PATH holds ~/.local/bin, and man finds the pages of
# <prefix>/share/man for a <prefix>/bin on the PATH. DNK_INSTALL_BINDIR chooses another.
#
# The installed medium holds no copy of the game: its installer expands a compressed file and
# copies a plain one alike, so dnk.ex_ and the others are links to the game's own files. So
# every installed program is one that a packager's tools can strip and keep the debug
# information of.

set(DNK_INSTALL_BINDIR "" CACHE STRING
    "Commands, relative to the prefix (empty: games under /usr and /usr/local, else bin)")
set(DNK_INSTALL_GAMEDIR lib/games/denko-maxidrall CACHE STRING
    "The game's own directory, relative to the prefix")
# A packager strips the programs with their own tools, keeping the debug information apart.
option(DNK_INSTALL_STRIPPED
       "Install the programs stripped, their debug information staying in the build tree" ON)
set(dnk_share share)
set(dnk_medium_dir ${DNK_INSTALL_GAMEDIR}/medium)

if(DNK_INSTALL_STRIPPED)
  set(dnk_programs ${DNK_STRIPPED_DIR}/dnk.exe ${DNK_STRIPPED_DIR}/install
                   ${DNK_STRIPPED_DIR}/progman)
else()
  set(dnk_programs $<TARGET_FILE:dnk> $<TARGET_FILE:dnk_install> $<TARGET_FILE:progman>)
endif()
list(POP_FRONT dnk_programs dnk_game_program)
install(PROGRAMS ${dnk_game_program} DESTINATION ${DNK_INSTALL_GAMEDIR})
install(FILES ${DNK_GAME_DIR}/dnk.hlp ${DNK_GAME_DIR}/sounds.dat ${DNK_GAME_DIR}/sounds.idx
        DESTINATION ${DNK_INSTALL_GAMEDIR})
install(FILES ${DNK_DEFAULT_CONFIG} DESTINATION ${DNK_INSTALL_GAMEDIR})
# The installed directory is every player's and the next installation's, whoever may write it
# (an installation under ~/.local is the player's own): the mark tells the game so.
file(WRITE ${CMAKE_BINARY_DIR}/installiert
     "Von cmake --install oder dem Debian-Paket installiert: Einstellungen und Highscores\n"
     "liegen in $XDG_DATA_HOME/denko-maxidrall/ (meist ~/.local/share/denko-maxidrall/).\n"
     "Installed by cmake --install or the Debian package: settings and high scores live in\n"
     "$XDG_DATA_HOME/denko-maxidrall/ (normally ~/.local/share/denko-maxidrall/).\n")
install(FILES ${CMAKE_BINARY_DIR}/installiert DESTINATION ${DNK_INSTALL_GAMEDIR})
install(PROGRAMS ${dnk_programs} DESTINATION ${dnk_medium_dir})

# The commands, relative links so that the tree works under whatever prefix it is put, and the
# menu entry, which starts the command by its full path, depend on the prefix given when
# installing; they are written straight into place, so the build tree may be read-only then.
# The manifest lists them as CMake lists its own files, without DESTDIR. The medium's links
# go with them.
set(DNK_INSTALL_COMMANDS
    "denko-maxidrall:${DNK_INSTALL_GAMEDIR}/dnk.exe"
    "denko-maxidrall-install:${dnk_medium_dir}/install"
    "denko-maxidrall-progman:${dnk_medium_dir}/progman")
set(DNK_INSTALL_LINKS)
foreach(pair dnk.ex_:dnk.exe dnk.hl_:dnk.hlp sounds.da_:sounds.dat sounds.idx:sounds.idx
             denkomax.cfg:denkomax.cfg)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 link)
  list(GET pair 1 file)
  list(APPEND DNK_INSTALL_LINKS "${dnk_medium_dir}/${link}:${DNK_INSTALL_GAMEDIR}/${file}")
endforeach()
install(CODE "
  set(DNK_INSTALL_BINDIR \"${DNK_INSTALL_BINDIR}\")
  set(DNK_INSTALL_COMMANDS \"${DNK_INSTALL_COMMANDS}\")
  set(DNK_INSTALL_LINKS \"${DNK_INSTALL_LINKS}\")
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

# Manual pages, with the version, and NEWS compressed as Debian wants them: gzip -9, no name
# or time.
find_program(GZIP gzip REQUIRED)
set(dnk_gzipped)
foreach(pair "data/man/denko-maxidrall.6|man/man6" "data/man/denko-maxidrall-install.6|man/man6"
             "data/man/denko-maxidrall-progman.6|man/man6"
             "data/man/de/denko-maxidrall.6|man/de/man6"
             "data/man/de/denko-maxidrall-install.6|man/de/man6"
             "data/man/de/denko-maxidrall-progman.6|man/de/man6"
             "NEWS|doc/denko-maxidrall")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 destination)
  get_filename_component(name ${source} NAME)
  set(configured ${CMAKE_BINARY_DIR}/configured/${source})
  configure_file(${PROJECT_SOURCE_DIR}/${source} ${configured} @ONLY)
  get_filename_component(dir ${CMAKE_BINARY_DIR}/gzipped/${source} DIRECTORY)
  set(out ${dir}/${name}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${configured} ${dir}/${name}
    COMMAND ${GZIP} -9nf ${dir}/${name}
    DEPENDS ${configured}
    VERBATIM)
  list(APPEND dnk_gzipped ${out})
  install(FILES ${out} DESTINATION ${dnk_share}/${destination})
endforeach()
add_custom_target(dnk_gzipped ALL DEPENDS ${dnk_gzipped})
# The licence's text is in the copyright file, as Debian keeps it, and in LICENSE, which the
# programs' --version names.
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_SOURCE_DIR}/LICENSE
        DESTINATION ${dnk_share}/doc/denko-maxidrall)
