// The yardstick for the game's start: the least an SDL2 program does to show a frame. It opens a
// window, makes an accelerated renderer, presents one cleared frame and quits. The window and the
// renderer are asked for with the game's own flags, so that both pay for the same kind. Like the
// game, it writes one byte to the descriptor WATTSOME_PRESENTED_FD names once that frame's
// present has returned, so both are timed to the same moment.
#include <SDL.h>
#include <unistd.h>

#include <cstdlib>

namespace {
void signalPresented() {
    const char* fd = std::getenv("WATTSOME_PRESENTED_FD");
    if (!fd) return;
    const int n = std::atoi(fd);
    if (n <= 2) return;
    const char byte = 1;
    if (write(n, &byte, 1) != 1) return;
    close(n);
}
}  // namespace

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("minimal", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) return 1;
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    signalPresented();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
