#include "platform/gfx/font_libraries_linux.h"

#include <dlfcn.h>
#include <optional>

namespace platform::gfx::detail {

namespace {

template <typename F>
bool look_up(void* library, const char* name, F& call) {
    call = reinterpret_cast<F>(::dlsym(library, name));
    return call != nullptr;
}

// Each call of the list looked up in `library`, into the member of `calls` of its name.
#define DNK_LOOK_UP(name, library, calls) look_up(library, #name, calls.name)&&

// The calls of the library of that name (as its interface's version fixes it); nothing where
// it cannot be loaded or lacks one.
template <typename Calls, typename Resolve>
std::optional<Calls> load(const char* soname, Resolve resolve) {
    void* library = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!library) return std::nullopt;
    Calls calls;
    if (resolve(library, calls)) return calls;
    ::dlclose(library);
    return std::nullopt;
}

} // namespace

const FreeTypeCalls* freetype() {
    static const std::optional<FreeTypeCalls> loaded =
        load<FreeTypeCalls>("libfreetype.so.6", [](void* library, FreeTypeCalls& calls) {
            return DNK_FREETYPE_CALLS(DNK_LOOK_UP, library, calls) true;
        });
    return loaded ? &*loaded : nullptr;
}

const FontconfigCalls* fontconfig() {
    static const std::optional<FontconfigCalls> loaded =
        load<FontconfigCalls>("libfontconfig.so.1", [](void* library, FontconfigCalls& calls) {
            return DNK_FONTCONFIG_CALLS(DNK_LOOK_UP, library, calls) true;
        });
    return loaded ? &*loaded : nullptr;
}

#undef DNK_LOOK_UP

const char* freetype_file() {
    return DNK_FREETYPE_FILE;
}

} // namespace platform::gfx::detail
