#include <cstdio>
#include <cstdlib>

#include "app/cli.h"
#include "app/mainwindow.h"
#include "app/startup.h"
#include "engine/runner.h"

int main(int argc, char** argv) {
    if (const auto status = vorn::run_command_line(argc, argv))
        return *status;
    vorn::StartOptions options;
    options.make_main = [] { return std::unique_ptr<QObject>(new vorn::MainWindow()); };
    const int status = vorn::start_program(argc, argv, options);
    // Nothing is waited for: a running load ends with the process, and so does a download, whose engine
    // children are stopped first so that nothing goes on writing after the window has gone.
    vorn::kill_all_engine_children();
    // _Exit rather than quick_exit, which msvcrt-based MinGW lacks; neither flushes stdio by itself.
    std::fflush(nullptr);
    std::_Exit(status);
}
