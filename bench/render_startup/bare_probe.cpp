// The yardstick: the least an SDL2 + OpenGL program does. It opens a window with a GL 3.3 core
// context (640 × 1136 unless --size says otherwise) and then
//   first-frame START_NS   clears, presents once and prints the milliseconds since the launcher's
//                          timestamp (CLOCK_REALTIME nanoseconds)
//   loop SECONDS           clears and presents 60 frames a second, as a game loop on a 60 Hz
//                          display would, and prints the share of one core and the frames a second
//   flushed-loop SECONDS   the same, each frame flushed before its swap as the game does: the
//                          offscreen driver's swap does not flush, so the plain loop's clears are
//                          never carried out (each discards the one before)
//   frames N               clears and presents N frames back to back and prints the CPU
//                          milliseconds per frame
// CPU is the whole process's, every thread (llvmpipe's too).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include <SDL.h>
#include <epoxy/gl.h>

namespace {

double clockSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

void frame(SDL_Window* window, bool flush = false) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    if (flush) glFlush();
    SDL_GL_SwapWindow(window);
}

int usage() {
    std::fprintf(
        stderr,
        "usage: render_probe_bare [--size WxH] first-frame START_NS | loop SECONDS | flushed-loop SECONDS | frames N\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    int arg = 1, width = 640, height = 1136;
    if (argc > 2 && std::strcmp(argv[1], "--size") == 0) {
        if (std::sscanf(argv[2], "%dx%d", &width, &height) != 2) return usage();
        arg = 3;
    }
    if (argc < arg + 2) return usage();
    const char* mode = argv[arg];
    const char* amount = argv[arg + 1];
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    if (!window) return 1;
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) return 1;

    if (std::strcmp(mode, "first-frame") == 0) {
        long long start = std::atoll(amount);
        frame(window);
        glFinish();
        double ms = (clockSeconds(CLOCK_REALTIME) * 1e9 - static_cast<double>(start)) / 1e6;
        std::printf("%.3f\n", ms);
        std::fflush(stdout);
        std::_Exit(0);  // start-up is measured, not tear-down
    }
    if (std::strcmp(mode, "loop") == 0 || std::strcmp(mode, "flushed-loop") == 0) {
        bool flush = std::strcmp(mode, "flushed-loop") == 0;
        double seconds = std::atof(amount), period = 1.0 / 60;
        double cpu0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID), start = clockSeconds(CLOCK_MONOTONIC);
        long frames = 0;
        for (double next = start; clockSeconds(CLOCK_MONOTONIC) - start < seconds; ++frames) {
            frame(window, flush);
            next += period;
            double left = next - clockSeconds(CLOCK_MONOTONIC);
            if (left > 0) SDL_Delay(static_cast<Uint32>(left * 1000));
        }
        double wall = clockSeconds(CLOCK_MONOTONIC) - start;
        std::printf("cpu_percent %.3f fps %.2f\n", 100 * (clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / wall,
                    static_cast<double>(frames) / wall);
        return 0;
    }
    if (std::strcmp(mode, "frames") == 0) {
        int frames = std::atoi(amount);
        double cpu0 = clockSeconds(CLOCK_PROCESS_CPUTIME_ID);
        for (int i = 0; i < frames; ++i) {
            frame(window);
            glFinish();
        }
        std::printf("cpu_ms_per_frame %.3f\n", (clockSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0) * 1e3 / frames);
        return 0;
    }
    return usage();
}
