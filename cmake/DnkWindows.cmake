# The Windows build (MinGW-w64 toolchain, cmake/MingwToolchain.cmake): the libraries from the
# prefix of scripts/windows-deps.sh, every program linked statically, so that no DLL has to
# travel with it. Text is drawn from the glyph atlas and pictures are read by our own PNG
# reader, as on the page: neither FreeType, fontconfig nor libpng is needed.

if(NOT DNK_WINDOWS_DEPS)
  message(FATAL_ERROR "DNK_WINDOWS_DEPS must name the prefix of scripts/windows-deps.sh")
endif()
set(DNK_NATIVE_BUILD_DIR ${PROJECT_SOURCE_DIR}/build CACHE PATH
    "The native build that made the help file, the sound bank, the settings and the glyphs")

find_package(SDL2 CONFIG REQUIRED)
find_package(Threads REQUIRED)
find_path(DNK_MSPACK_INCLUDE mspack.h REQUIRED)
find_library(DNK_MSPACK_LIBRARY NAMES libmspack.a REQUIRED)

add_library(dnk::sdl2 INTERFACE IMPORTED)
target_link_libraries(dnk::sdl2 INTERFACE SDL2::SDL2-static)
add_library(dnk::mspack INTERFACE IMPORTED)
target_include_directories(dnk::mspack INTERFACE ${DNK_MSPACK_INCLUDE})
target_link_libraries(dnk::mspack INTERFACE ${DNK_MSPACK_LIBRARY})
# libmspack is built with a 64-bit off_t, which its interface passes around.
target_compile_definitions(dnk::mspack INTERFACE _FILE_OFFSET_BITS=64)

# Wide Win32 calls; nothing of the old ANSI forms, nor the min and max macros.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
# Small: each function apart, so that the linker leaves out what nobody calls, and linked
# stripped (MinGW's debug information serves no Windows debugger).
add_compile_options(-ffunction-sections -fdata-sections)
# At -Os GCC takes the value inside a std::optional for unset where it is set (its bug 80635).
add_compile_options(-Wno-maybe-uninitialized)
add_link_options(-static -static-libgcc -static-libstdc++ -s -Wl,--gc-sections)

# The native build's outputs that ship, or that the programs carry inside.
set(DNK_NATIVE_HELP ${DNK_NATIVE_BUILD_DIR}/dnk/dnk.hlp)
set(DNK_NATIVE_SOUNDS_DAT ${DNK_NATIVE_BUILD_DIR}/dnk/sounds.dat)
set(DNK_NATIVE_SOUNDS_IDX ${DNK_NATIVE_BUILD_DIR}/dnk/sounds.idx)
set(DNK_DEFAULT_CONFIG ${DNK_NATIVE_BUILD_DIR}/generated/denkomax.cfg)
set(DNK_FONT_ATLAS ${DNK_NATIVE_BUILD_DIR}/generated/glyphs.atlas)
set(DNK_DIALOGS_ATLAS ${DNK_NATIVE_BUILD_DIR}/generated/glyphs-dialogs.atlas)
set(DNK_WINDOWS_ICON ${DNK_NATIVE_BUILD_DIR}/icons/dnk.ico)
foreach(file DNK_NATIVE_HELP DNK_NATIVE_SOUNDS_DAT DNK_NATIVE_SOUNDS_IDX DNK_DEFAULT_CONFIG
             DNK_FONT_ATLAS DNK_DIALOGS_ATLAS DNK_WINDOWS_ICON)
  if(NOT EXISTS ${${file}})
    message(FATAL_ERROR "${${file}} is missing: build the native program first (make build)")
  endif()
endforeach()

# The glyph atlases travel compressed: the programs inflate them with the PNG reader's own code.
set(dnk_atlas_all ${DNK_FONT_ATLAS})
set(dnk_atlas_dialogs ${DNK_DIALOGS_ATLAS})
foreach(atlas all dialogs)
  set(in ${dnk_atlas_${atlas}})
  set(gz ${CMAKE_BINARY_DIR}/generated/glyphs-${atlas}.atlas.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${CMAKE_COMMAND} -DIN=${in} -DOUT=${gz} -P ${PROJECT_SOURCE_DIR}/cmake/gzip_file.cmake
    DEPENDS ${in} ${PROJECT_SOURCE_DIR}/cmake/gzip_file.cmake
    COMMENT "Compressing the glyph atlas (${atlas})")
  add_custom_target(dnk_glyphs_${atlas} DEPENDS ${gz})
endforeach()

# dnk_windows_program(<target> <file name> <description> [GLYPHS all|dialogs]): a GUI program
# (no console window) with the game's icon, the programs' manifest and version information as
# resources; with GLYPHS also the glyph atlas that its text is drawn from, whole or only the faces
# of forms and boxes.
function(dnk_windows_program target name description)
  cmake_parse_arguments(P "" "GLYPHS" "" ${ARGN})
  set(DNK_RC_NAME ${name})
  set(DNK_RC_DESCRIPTION ${description})
  set(DNK_RC_ICON ${DNK_WINDOWS_ICON})
  string(REPLACE "." "," DNK_RC_VERSION "${PROJECT_VERSION}.0.0")
  set(DNK_RC_GLYPHS "")
  set(depends ${DNK_WINDOWS_ICON} ${PROJECT_SOURCE_DIR}/cmake/windows_program.manifest)
  if(P_GLYPHS)
    if(NOT P_GLYPHS MATCHES "^(all|dialogs)$")
      message(FATAL_ERROR "dnk_windows_program: GLYPHS is all or dialogs, not ${P_GLYPHS}")
    endif()
    set(gz ${CMAKE_BINARY_DIR}/generated/glyphs-${P_GLYPHS}.atlas.gz)
    set(DNK_RC_GLYPHS "DNK_GLYPHS RCDATA \"${gz}\"")
    list(APPEND depends ${gz})
    add_dependencies(${target} dnk_glyphs_${P_GLYPHS})
  endif()
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/windows_program.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS "${depends}")
  set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON OUTPUT_NAME ${name} SUFFIX "")
endfunction()
