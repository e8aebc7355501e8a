# `make deb`: the Debian package of the installation, by CPack. Library dependencies come from
# dpkg-shlibdeps; only the font, which no library names, is stated here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME denko-maxidrall)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Denko Maxidrall developers <denko-maxidrall@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "colour code-breaking game for one player")
set(CPACK_PACKAGE_DESCRIPTION
    "Denko Maxidrall is a colour code-breaking game with German texts. The computer
hides a row of coloured pegs; fill the rows of the board with pegs from the
palette and read the black and white marks of each committed row. The earlier
the code is solved, the more points; the twelve best wins are kept.
.
The game runs on a small desktop of its own in the style of the early
nineties. Its installer and program manager come along.")
# Install with DESTDIR, so that what the installation writes knows its real prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES OFF)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
