// The Windows tests' main. The same program also serves as the child and grandchild of the job tests:
//   --sleep MS                  sleeps, then exits 0
//   --spawn-grandchild FILE     starts "--sleep 60000" at once, writes the grandchild's id to FILE, sleeps
// VORN_EXPECT_ACP names the ANSI code page the run is meant to have; a run under another fails at once
// rather than passing without testing what it was started for.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <windows.h>

#include <gtest/gtest.h>

#include "tests/windows/winchild.h"

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--sleep") == 0) {
        Sleep(static_cast<DWORD>(std::atoi(argv[2])));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "--spawn-grandchild") == 0)
        return vorn::wintest::spawn_grandchild(argv[2]);

    if (const char* want = std::getenv("VORN_EXPECT_ACP")) {
        if (static_cast<unsigned>(std::atoi(want)) != GetACP()) {
            std::fprintf(stderr, "this run needs ANSI code page %s, but Wine gives %u\n", want, GetACP());
            return 2;
        }
    }
    std::printf("ANSI code page %u\n", GetACP());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
