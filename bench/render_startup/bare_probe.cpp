// The yardstick for start-up: the least an SDL2 + OpenGL program does before showing something. It
// opens a window with a GL 3.3 core context at the reference size, clears, presents once and
// prints the milliseconds since the launcher's timestamp (argv[1], CLOCK_REALTIME nanoseconds).
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <epoxy/gl.h>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: render_probe_bare START_NS\n");
        return 2;
    }
    long long start = std::atoll(argv[1]);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 640, 1136, SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    glFinish();
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::printf("%.3f\n", (now.tv_sec * 1e9 + now.tv_nsec - static_cast<double>(start)) / 1e6);
    std::fflush(stdout);
    std::_Exit(0);  // start-up is measured, not tear-down
}
