# Shared build settings: warnings, sanitizers, tests.

add_library(dnk_options INTERFACE)
target_compile_options(dnk_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Wunused -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(DNK_WERROR)
  target_compile_options(dnk_options INTERFACE -Werror)
endif()
if(DNK_SANITIZE)
  # With the standard library's own checks (bounds of spans and containers) as well.
  target_compile_options(dnk_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -D_GLIBCXX_ASSERTIONS)
  target_link_options(dnk_options INTERFACE -fsanitize=address,undefined)
endif()

if(DNK_FUZZ)
  # Coverage for the fuzzer in every library; the harnesses link the fuzzer itself.
  target_compile_options(dnk_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  target_link_options(dnk_options INTERFACE -fsanitize=address,undefined)
endif()

# The host system of the build, as the suffixes of its own source files name it: linux, web
# (the browser page) or win32. Linux and the page are the POSIX hosts.
if(WIN32)
  set(DNK_HOST win32)
elseif(EMSCRIPTEN)
  set(DNK_HOST web)
else()
  set(DNK_HOST linux)
endif()

# dnk_host_sources(<target> <file>...): adds the files that this host builds to the target, by
# one rule in every room. A file name_linux.cpp, name_web.cpp or name_win32.cpp is built for
# that host alone, name_posix.cpp for the POSIX hosts; where its plain sibling name.cpp is
# listed too, it stands in for it on its hosts, and a host's own file stands in for a _posix
# one. Every other file is built for every host, so the portable half of a service and the
# hosts' halves behind it take names of their own.
function(dnk_host_sources target)
  set(posix_host FALSE)
  if(DNK_HOST MATCHES "^(linux|web)$")
    set(posix_host TRUE)
  endif()
  # Each file by its stem (its name without the host suffix), with the suffixes present.
  set(stems)
  foreach(file IN LISTS ARGN)
    if(file MATCHES "^(.*)_(posix|linux|web|win32)(\\.[a-z]+)$")
      set(stem "${CMAKE_MATCH_1}${CMAKE_MATCH_3}")
      set(suffix ${CMAKE_MATCH_2})
    else()
      set(stem ${file})
      set(suffix plain)
    endif()
    list(APPEND stems ${stem})
    set(file_${suffix}_${stem} ${file})
  endforeach()
  list(REMOVE_DUPLICATES stems)
  set(chosen)
  foreach(stem IN LISTS stems)
    if(DEFINED file_${DNK_HOST}_${stem})
      list(APPEND chosen ${file_${DNK_HOST}_${stem}})
    elseif(posix_host AND DEFINED file_posix_${stem})
      list(APPEND chosen ${file_posix_${stem}})
    elseif(DEFINED file_plain_${stem})
      list(APPEND chosen ${file_plain_${stem}})
    endif()
  endforeach()
  target_sources(${target} PRIVATE ${chosen})
endfunction()

# Adds each listed sub-folder; a listed room without a CMakeLists.txt is an error.
function(dnk_add_rooms)
  foreach(room IN LISTS ARGN)
    if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/CMakeLists.txt)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${room} has no CMakeLists.txt")
    endif()
    add_subdirectory(${room})
  endforeach()
endfunction()

# Every sub-folder of the current one is a room with a CMakeLists.txt of its own, so a folder of
# sources cannot sit unbuilt and unchecked.
function(dnk_require_rooms)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry} AND NOT EXISTS ${entry}/CMakeLists.txt)
      message(FATAL_ERROR "${entry} has no CMakeLists.txt: every folder here is a room")
    endif()
  endforeach()
endfunction()

# Every test runs through this launcher, which gives it a home and XDG directories of its own.
set(DNK_TEST_LAUNCHER ${PROJECT_SOURCE_DIR}/tests/isolated.sh)

# dnk_isolate(<target>): the test program runs through the launcher, as a test and when its
# cases are listed.
function(dnk_isolate target)
  set_property(TARGET ${target} PROPERTY CROSSCOMPILING_EMULATOR ${DNK_TEST_LAUNCHER}
                                                                 ${CMAKE_CROSSCOMPILING_EMULATOR})
endfunction()

# dnk_add_command_test(<name> <command> [<argument>...]): a test that runs a script or a tool
# through the launcher.
function(dnk_add_command_test name)
  add_test(NAME ${name} COMMAND ${DNK_TEST_LAUNCHER} ${ARGN})
endfunction()

# dnk_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable whose cases CTest discovers one by one, within
# DNK_TEST_DISCOVERY_TIMEOUT seconds (60 unless a folder sets another).
function(dnk_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT DEFINED DNK_TEST_DISCOVERY_TIMEOUT)
    set(DNK_TEST_DISCOVERY_TIMEOUT 60)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main dnk_options)
  dnk_isolate(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT ${DNK_TEST_DISCOVERY_TIMEOUT}
                       PROPERTIES TIMEOUT 300)
endfunction()

# dnk_embed(<target> <file> <symbol>): compiles the file's bytes into the target as
# `const unsigned char <symbol>[]` and `const std::size_t <symbol>_size`.
function(dnk_embed target file symbol)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/embedded/${symbol}.cpp)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DIN=${file} -DOUT=${out} -DSYMBOL=${symbol}
            -P ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    DEPENDS ${file} ${PROJECT_SOURCE_DIR}/cmake/EmbedFile.cmake
    COMMENT "Embedding ${file}")
  target_sources(${target} PRIVATE ${out})
endfunction()
