# 64-bit Windows programs cross-built with Debian's MinGW-w64, in its posix-thread flavour
# (std::thread and its kin need it). Libraries are looked for in the prefix of the Windows
# dependencies (DNK_WINDOWS_DEPS, see scripts/windows-deps.sh) and in MinGW's own root only.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(dnk_mingw x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${dnk_mingw}-gcc-posix)
set(CMAKE_CXX_COMPILER ${dnk_mingw}-g++-posix)
set(CMAKE_RC_COMPILER ${dnk_mingw}-windres)
find_program(CMAKE_OBJCOPY ${dnk_mingw}-objcopy)
find_program(CMAKE_STRIP ${dnk_mingw}-strip)
find_program(CMAKE_AR ${dnk_mingw}-gcc-ar-posix)
find_program(CMAKE_RANLIB ${dnk_mingw}-gcc-ranlib-posix)

if(NOT DNK_WINDOWS_DEPS AND DEFINED ENV{DNK_WINDOWS_DEPS})
  set(DNK_WINDOWS_DEPS $ENV{DNK_WINDOWS_DEPS})
endif()
# Try-compiles see the prefix as well.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES DNK_WINDOWS_DEPS)
set(CMAKE_FIND_ROOT_PATH /usr/${dnk_mingw} ${DNK_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
