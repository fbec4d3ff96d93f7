// The window tests' main: without an X display (xvfb-run provides one in the test run) every
// test is skipped, and ctest is told so by the exit code. With one, SDL's video stays started for
// the whole run (each window backend adds its own start and stop on top), so the X libraries SDL
// loads stay loaded to the end, where the leak checker can still name them.

#include "WindowTestSupport.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const char* display = std::getenv("DISPLAY");
    if (!display || display[0] == '\0') {
        std::printf("no X display (DISPLAY is not set; xvfb-run gives one): window tests skipped\n");
        return ov::test::kSkipExitCode;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        std::printf("no X display to open windows on (%s): window tests skipped\n", SDL_GetError());
        return ov::test::kSkipExitCode;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
