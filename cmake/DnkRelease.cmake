# The release: the version is the project's (the top CMakeLists.txt); NEWS and the Debian
# changelog must begin with it, so that neither falls behind a new version. Sets
# DNK_RELEASE_DATE (the newest release's date, YYYY-MM-DD) and DNK_METAINFO_RELEASES (every
# release of NEWS as AppStream <release> lines, newest first).

set(dnk_release_line "^([0-9]+\\.[0-9]+(\\.[0-9]+)?) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS dnk_releases REGEX "${dnk_release_line}")
if(NOT dnk_releases)
  message(FATAL_ERROR "NEWS names no release (a line \"1.1 (2027-01-04)\" heads each)")
endif()
list(GET dnk_releases 0 dnk_newest)
string(REGEX REPLACE "${dnk_release_line}" "\\1" dnk_news_version "${dnk_newest}")
string(REGEX REPLACE "${dnk_release_line}" "\\3" DNK_RELEASE_DATE "${dnk_newest}")
if(NOT dnk_news_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR
          "NEWS begins with release ${dnk_news_version}, the project is ${PROJECT_VERSION}")
endif()

set(DNK_METAINFO_RELEASES "")
foreach(line IN LISTS dnk_releases)
  string(REGEX REPLACE "${dnk_release_line}" "    <release version=\"\\1\" date=\"\\3\"/>"
         release "${line}")
  string(APPEND DNK_METAINFO_RELEASES "${release}\n")
endforeach()
string(STRIP "${DNK_METAINFO_RELEASES}" DNK_METAINFO_RELEASES)

# The Debian package's version is the release's, with no Debian revision: upstream keeps it.
if(EXISTS ${PROJECT_SOURCE_DIR}/debian/changelog)
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog dnk_debian LIMIT_COUNT 1)
  string(REGEX MATCH "^[a-z0-9.+-]+ \\(([^)]*)\\)" dnk_debian "${dnk_debian}")
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
            "debian/changelog begins with ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
  endif()
endif()
