#include <cstdio>
#include <cstdlib>

#include "app/links/cli.h"
#include "app/links/links.h"
#include "app/startup.h"
#include "app/window/mainwindow.h"
#include "engine/core/runner.h"
#include "net/handoff.h"

int main(int argc, char** argv) {
    if (const auto status = vorn::run_command_line(argc, argv))
        return *status;
    // One window: while the program runs, a start hands its links over and ends before making anything.
    const std::vector<std::string> items = vorn::command_line_items(argc, argv);
    vorn::HandoffClaim claim = vorn::try_hand_off(items);
    if (claim.outcome() == vorn::Handoff::delivered) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    if (claim.outcome() == vorn::Handoff::refused)
        std::fprintf(stderr, "%s\n", claim.reason().toLocal8Bit().constData());
    vorn::StartOptions options;
    options.make_main = [&claim, &items] {
        auto window = std::make_unique<vorn::MainWindow>();
        window->listen_for_starts(claim.listen());
        if (claim.outcome() == vorn::Handoff::first && !claim.reason().isEmpty())
            std::fprintf(stderr, "%s\n", claim.reason().toLocal8Bit().constData());
        window->take_items(vorn::qt_items(items));
        return std::unique_ptr<QObject>(window.release());
    };
    const int status = vorn::start_program(argc, argv, options);
    // Nothing is waited for: a running load ends with the process, and so does a download, whose engine
    // children are stopped first so that nothing goes on writing after the window has gone.
    vorn::kill_all_engine_children();
    // _Exit rather than quick_exit, which msvcrt-based MinGW lacks; neither flushes stdio by itself.
    std::fflush(nullptr);
    std::_Exit(status);
}
