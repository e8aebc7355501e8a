# The browser page's toolchain: emscripten's own CMake platform file, found beside the emcc
# on the path (Debian keeps it in /usr/share/emscripten).
find_program(DNK_EMCC emcc REQUIRED)
get_filename_component(dnk_emcc_real ${DNK_EMCC} REALPATH)
get_filename_component(dnk_emscripten_root ${dnk_emcc_real} DIRECTORY)
include(${dnk_emscripten_root}/cmake/Modules/Platform/Emscripten.cmake)
