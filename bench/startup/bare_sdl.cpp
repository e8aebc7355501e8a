// The floor of the host benchmarks: a bare SDL2 program that opens a window of the screen's
// size, presents one frame through the window framebuffer, in software, and then moves a
// 20 x 20 square to the pointer on every mouse move, presenting the two squares it changed.

#include <SDL.h>

int main() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1024,
                                     768, SDL_WINDOW_SHOWN);
    if (!w) return 1;
    SDL_Surface* s = SDL_GetWindowSurface(w);
    const Uint32 background = SDL_MapRGB(s->format, 0, 128, 128);
    const Uint32 square = SDL_MapRGB(s->format, 255, 0, 0);
    SDL_FillRect(s, nullptr, background);
    SDL_UpdateWindowSurface(w);
    SDL_Rect at{0, 0, 20, 20};
    SDL_Event e;
    while (SDL_WaitEvent(&e)) {
        if (e.type == SDL_QUIT) break;
        if (e.type != SDL_MOUSEMOTION) continue;
        const SDL_Rect window{0, 0, s->w, s->h};
        SDL_Rect rects[2] = {at, {e.motion.x - 10, e.motion.y - 10, 20, 20}};
        SDL_IntersectRect(&rects[1], &window, &rects[1]);
        SDL_FillRect(s, &rects[0], background);
        SDL_FillRect(s, &rects[1], square);
        at = rects[1];
        SDL_UpdateWindowSurfaceRects(w, rects, 2);
    }
    SDL_DestroyWindow(w);
    SDL_Quit();
    return 0;
}
