# Shared build settings: warnings, sanitizers, tests.

add_library(dnk_options INTERFACE)
target_compile_options(dnk_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Wunused -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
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

# Adds each listed sub-folder that has a CMakeLists.txt; rooms appear as they are built.
function(dnk_add_rooms)
  foreach(room IN LISTS ARGN)
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${room}/CMakeLists.txt)
      add_subdirectory(${room})
    endif()
  endforeach()
endfunction()

# dnk_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable whose cases CTest discovers one by one.
function(dnk_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main dnk_options)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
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
