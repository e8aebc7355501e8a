# Part of `cmake --install` (see DnkInstall.cmake): the commands, the medium's links and the
# menu entry, for the prefix given when installing. Expects DNK_INSTALL_BINDIR (empty for the
# default), DNK_INSTALL_COMMANDS ("<command>:<program relative to the prefix>" each),
# DNK_INSTALL_LINKS ("<link>:<file>", both relative to the prefix), DNK_DESKTOP_IN and
# DNK_DESKTOP_DIR. Runs in the install script's scope, so its own names begin with dnk_.

set(dnk_bindir "${DNK_INSTALL_BINDIR}")
if(dnk_bindir STREQUAL "")
  if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
    set(dnk_bindir games)
  else()
    set(dnk_bindir bin)
  endif()
endif()

# Writes nothing itself; `installed` is the file's path under the prefix, as the manifest
# lists it.
macro(dnk_announce installed)
  message(STATUS "Installing: $ENV{DESTDIR}${installed}")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${installed}")
endmacro()

# A relative link at `link` to `file`, both relative to the prefix.
macro(dnk_relative_link link file)
  get_filename_component(dnk_link_dir "${link}" DIRECTORY)
  file(RELATIVE_PATH dnk_target "/prefix/${dnk_link_dir}" "/prefix/${file}")
  file(MAKE_DIRECTORY "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${dnk_link_dir}")
  file(REMOVE "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${link}")
  file(CREATE_LINK "${dnk_target}" "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${link}" SYMBOLIC)
  dnk_announce("${CMAKE_INSTALL_PREFIX}/${link}")
endmacro()

foreach(dnk_pair IN LISTS DNK_INSTALL_COMMANDS)
  string(REPLACE ":" ";" dnk_pair "${dnk_pair}")
  list(GET dnk_pair 0 dnk_command)
  list(GET dnk_pair 1 dnk_program)
  dnk_relative_link("${dnk_bindir}/${dnk_command}" "${dnk_program}")
endforeach()
foreach(dnk_pair IN LISTS DNK_INSTALL_LINKS)
  string(REPLACE ":" ";" dnk_pair "${dnk_pair}")
  list(GET dnk_pair 0 dnk_link)
  list(GET dnk_pair 1 dnk_file)
  dnk_relative_link("${dnk_link}" "${dnk_file}")
endforeach()

set(DNK_LAUNCHER "${CMAKE_INSTALL_PREFIX}/${dnk_bindir}/denko-maxidrall")
set(dnk_entry "${CMAKE_INSTALL_PREFIX}/${DNK_DESKTOP_DIR}/denko-maxidrall.desktop")
configure_file("${DNK_DESKTOP_IN}" "$ENV{DESTDIR}${dnk_entry}" @ONLY)
dnk_announce("${dnk_entry}")
