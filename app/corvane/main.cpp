// The game executable. Until the window backend lands it runs the headless build.
#include <cstdio>

int main(int argc, char** argv) {
    std::puts("corvane: the windowed build is not there yet; running headless.");
    return 0;
}
