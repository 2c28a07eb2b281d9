// bare_window WIDTH HEIGHT
// An empty, accelerated SDL window: what any game costs before it does anything.
#include <SDL.h>

#include <cstdlib>

int main(int argc, char* argv[]) {
    constexpr int FRAME_MS = 16;

    if (argc != 3 || SDL_Init(SDL_INIT_VIDEO) != 0) {
        return EXIT_FAILURE;
    }
    SDL_Window* window = SDL_CreateWindow("Bare window", 0, 0, SDL_atoi(argv[1]), SDL_atoi(argv[2]), SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        return EXIT_FAILURE;
    }
    for (SDL_Event event{}; event.type != SDL_QUIT; SDL_WaitEventTimeout(&event, FRAME_MS)) {
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    }
    SDL_Quit();
    return EXIT_SUCCESS;
}
