#pragma once
// The command line, for scripts and support: --version, --help, --engine-info and --update-engine, and the
// browser's --native-messaging (app/links/nativehost.h). Each
// runs without a window or a display, writes to stdout (reasons for failure to stderr) and gives the
// process's exit status. Links and files on the command line are left to the window (app/links/links.h).
#include <optional>

namespace vorn {

// The exit status when argv holds one of the options above, which has then run; nothing otherwise.
std::optional<int> run_command_line(int argc, char** argv);

} // namespace vorn
