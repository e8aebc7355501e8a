// Loaded into a measured program (LD_PRELOAD): when SDL has put the program's first frame on
// the host's screen, one byte goes to the pipe that DNK_FIRST_FRAME_FD names. The programs
// themselves know nothing of the benchmark.

#include <SDL.h>
#include <atomic>
#include <cstdlib>
#include <dlfcn.h>
#include <unistd.h>

namespace {

template <typename Fn>
Fn next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

void first_frame_shown() {
    static std::atomic<bool> told{false};
    if (told.exchange(true)) return;
    const char* fd = std::getenv("DNK_FIRST_FRAME_FD");
    if (!fd) return;
    const int f = std::atoi(fd);
    [[maybe_unused]] const auto n = ::write(f, "1", 1);
    ::close(f);
}

} // namespace

extern "C" int SDL_UpdateWindowSurface(SDL_Window* window) {
    static const auto real = next<int (*)(SDL_Window*)>("SDL_UpdateWindowSurface");
    const int result = real(window);
    if (result == 0) first_frame_shown();
    return result;
}

extern "C" int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects,
                                            int numrects) {
    static const auto real =
        next<int (*)(SDL_Window*, const SDL_Rect*, int)>("SDL_UpdateWindowSurfaceRects");
    const int result = real(window, rects, numrects);
    if (result == 0) first_frame_shown();
    return result;
}
