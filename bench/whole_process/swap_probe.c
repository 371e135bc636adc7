// Watches a program's presented frames from outside its code: stands in for SDL_GL_SwapWindow
// (preloaded into the game's executable, or linked into a probe) and records how many swaps there
// were, when the first one came and when the first one that is not all black came, in
// milliseconds since SWAP_PROBE_START_NS (CLOCK_REALTIME nanoseconds, taken by the launcher).
// With SWAP_PROBE_FILE set the figures live in that file (see SwapProbeStats), so a launcher can
// read them while the program runs.
#define _GNU_SOURCE
#include "swap_probe.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <SDL.h>
#include <SDL_opengl.h>

static SwapProbeStats localStats;
static SwapProbeStats* stats;
static long long startNs;

static long long nowNs(void) {
    struct timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return (long long)t.tv_sec * 1000000000LL + t.tv_nsec;
}

static void openStats(void) {
    stats = &localStats;
    const char* start = getenv("SWAP_PROBE_START_NS");
    startNs = start ? atoll(start) : nowNs();
    const char* path = getenv("SWAP_PROBE_FILE");
    if (!path) return;
    int fd = open(path, O_RDWR | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ftruncate(fd, sizeof(SwapProbeStats)) != 0) return;
    void* shared = mmap(NULL, sizeof(SwapProbeStats), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    close(fd);
    if (shared != MAP_FAILED) stats = shared;
}

// Whether the frame about to be shown has a pixel brighter than black, read from the window's
// back buffer through the entry points of whatever GL the program uses.
static int backBufferLit(SDL_Window* window) {
    typedef void (*ReadPixels)(GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, void*);
    typedef void (*BindFramebuffer)(GLenum, GLuint);
    typedef void (*GetIntegerv)(GLenum, GLint*);
    ReadPixels readPixels = (ReadPixels)SDL_GL_GetProcAddress("glReadPixels");
    BindFramebuffer bind = (BindFramebuffer)SDL_GL_GetProcAddress("glBindFramebuffer");
    GetIntegerv getIntegerv = (GetIntegerv)SDL_GL_GetProcAddress("glGetIntegerv");
    if (!readPixels || !bind || !getIntegerv) return 0;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window, &w, &h);
    unsigned char* pixels = malloc((size_t)w * (size_t)h * 4);
    if (!pixels) return 0;
    GLint previous = 0;
    getIntegerv(0x8CAA /* GL_READ_FRAMEBUFFER_BINDING */, &previous);
    bind(0x8CA8 /* GL_READ_FRAMEBUFFER */, 0);
    readPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    bind(0x8CA8, (GLuint)previous);
    int lit = 0;
    for (size_t i = 0; i < (size_t)w * (size_t)h * 4 && !lit; i += 4)
        lit = pixels[i] > 8 || pixels[i + 1] > 8 || pixels[i + 2] > 8;
    free(pixels);
    return lit;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
    static void (*real)(SDL_Window*);
    if (!real) {
        real = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
        openStats();
    }
    double ms = (double)(nowNs() - startNs) / 1e6;
    if (stats->swaps == 0) stats->firstSwapMs = ms;
    if (stats->firstLitMs == 0 && backBufferLit(window)) stats->firstLitMs = ms;
    real(window);
    ++stats->swaps;
}

const SwapProbeStats* swapProbeStats(void) { return stats ? stats : &localStats; }
