#pragma once
// FreeType and fontconfig, loaded when a face is first read or a font first matched: a start
// whose glyphs and answers are all in the caches loads neither, nor the libraries they bring
// along. Each library's calls are looked up once, by their own names.

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace platform::gfx::detail {

// The calls of each library that the font code makes.
#define DNK_FREETYPE_CALLS(CALL, ...)                                                              \
    CALL(FT_Init_FreeType, __VA_ARGS__)                                                            \
    CALL(FT_Done_FreeType, __VA_ARGS__)                                                            \
    CALL(FT_New_Memory_Face, __VA_ARGS__)                                                          \
    CALL(FT_Done_Face, __VA_ARGS__)                                                                \
    CALL(FT_Set_Pixel_Sizes, __VA_ARGS__)                                                          \
    CALL(FT_Get_Char_Index, __VA_ARGS__)                                                           \
    CALL(FT_Load_Glyph, __VA_ARGS__)                                                               \
    CALL(FT_Render_Glyph, __VA_ARGS__)                                                             \
    CALL(FT_Outline_Embolden, __VA_ARGS__)                                                         \
    CALL(FT_Outline_Transform, __VA_ARGS__)                                                        \
    CALL(FT_MulFix, __VA_ARGS__)
#define DNK_FONTCONFIG_CALLS(CALL, ...)                                                            \
    CALL(FcInitLoadConfigAndFonts, __VA_ARGS__)                                                    \
    CALL(FcConfigDestroy, __VA_ARGS__)                                                             \
    CALL(FcConfigSubstitute, __VA_ARGS__)                                                          \
    CALL(FcDefaultSubstitute, __VA_ARGS__)                                                         \
    CALL(FcConfigGetConfigFiles, __VA_ARGS__)                                                      \
    CALL(FcConfigGetConfigDirs, __VA_ARGS__)                                                       \
    CALL(FcConfigGetFontDirs, __VA_ARGS__)                                                         \
    CALL(FcConfigGetCacheDirs, __VA_ARGS__)                                                        \
    CALL(FcStrListNext, __VA_ARGS__)                                                               \
    CALL(FcStrListDone, __VA_ARGS__)                                                               \
    CALL(FcPatternCreate, __VA_ARGS__)                                                             \
    CALL(FcPatternDestroy, __VA_ARGS__)                                                            \
    CALL(FcPatternAddString, __VA_ARGS__)                                                          \
    CALL(FcPatternAddInteger, __VA_ARGS__)                                                         \
    CALL(FcPatternAddDouble, __VA_ARGS__)                                                          \
    CALL(FcPatternAddBool, __VA_ARGS__)                                                            \
    CALL(FcPatternGetString, __VA_ARGS__)                                                          \
    CALL(FcPatternGetInteger, __VA_ARGS__)                                                         \
    CALL(FcFontMatch, __VA_ARGS__)                                                                 \
    CALL(FcFontSort, __VA_ARGS__)                                                                  \
    CALL(FcFontRenderPrepare, __VA_ARGS__)                                                         \
    CALL(FcFontSetDestroy, __VA_ARGS__)

#define DNK_LIBRARY_CALL(name, ...) decltype(&::name) name = nullptr;
struct FreeTypeCalls {
    DNK_FREETYPE_CALLS(DNK_LIBRARY_CALL)
};
struct FontconfigCalls {
    DNK_FONTCONFIG_CALLS(DNK_LIBRARY_CALL)
};
#undef DNK_LIBRARY_CALL

// The library's calls, the library loaded on the first ask; nullptr where it cannot be.
const FreeTypeCalls* freetype();
const FontconfigCalls* fontconfig();

// The file of FreeType's library as the system keeps it, known without loading it.
const char* freetype_file();

} // namespace platform::gfx::detail
