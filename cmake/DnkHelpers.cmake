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
