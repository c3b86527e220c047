#pragma once
// The engine's core room (engine/core): running yt-dlp and reading what it says. The environment every
// engine call takes (engineenv.h), the engine's version (engineversion.h), this runner with its process
// groups, the table of failures and their sentences (failures.h), the choices' format selectors
// (format.h) and the engine's own picks of them (picks.h), loading a link or a list (load.h,
// playlist.h), and the size estimate (estimate.h). Every other engine room builds on it.
//
// Running the yt-dlp program: one child process per engine operation, started and awaited on the
// calling worker thread, each in a process group of its own so that it can be stopped together with the
// ffmpeg it starts.
#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/engineenv.h"
#include "engine/core/stop.h"

namespace vorn {

// A failure of the engine; what() is the engine's own message text.
class EngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user reads when yt-dlp cannot be found.
extern const char* const ENGINE_MISSING_MESSAGE;

// yt-dlp beside the program first, then on PATH; nothing when neither has it. The fallback for an
// environment that names no engine; the program itself names the one engine/upkeep/enginefind.h chose.
std::optional<std::filesystem::path> find_engine();

// The program a call with env runs: env.ytdlp when set (nothing when no such file exists), else
// find_engine().
std::optional<std::filesystem::path> engine_program(const EngineEnv& env);

struct EngineOutput {
    int exit_code = -1;
    bool crashed = false; // ended by a signal (or killed) instead of exiting
    bool stopped = false; // ended because stop was requested
    std::string out;      // stdout, when no line callback took it
    std::string err;      // stderr, whole
};

using LineFn = std::function<void(std::string_view line)>;

// The options every call starts with, so that a user's configuration, the console's encoding or colour
// codes never change what the program reads.
std::vector<std::string> engine_base_args();

// Runs engine_program(env) with engine_base_args(), then --ffmpeg-location env.ffmpeg_dir (when set and
// args name no folder themselves), then --js-runtimes for env's runtime (when its yt-dlp knows it), then
// env's cookie source (when args name none themselves), then args, then "--" and the link when one is given,
// so text that starts with "-" is never read as an option. The child's environment is the program's own with
// env.extra_env set on top; the program's own environment is never changed. Each stdout line goes to on_line
// as it arrives (without its line end); without on_line stdout is returned whole. The child runs in workdir
// when one is given. Blocks until the child has ended, or until stop is requested: then the child's process
// group is killed and the call returns with `stopped` set. Throws EngineError(ENGINE_MISSING_MESSAGE) when
// yt-dlp is missing, EngineError when it cannot start.
EngineOutput run_engine(const EngineEnv& env, const std::vector<std::string>& args,
                        const std::optional<std::string>& link, const LineFn& on_line = {},
                        const std::filesystem::path& workdir = {}, const StopSignal* stop = nullptr);

// Runs another program of the engine's (ffmpeg, ffprobe) the same way: an argument list, a process group
// of its own that a stop or kill_all_engine_children ends, stdout by line or whole, stderr whole.
// Throws EngineError when it cannot start.
EngineOutput run_tool(const std::filesystem::path& program, const std::vector<std::string>& args,
                      const LineFn& on_line = {}, const std::filesystem::path& workdir = {},
                      const StopSignal* stop = nullptr);

// The engine's message for a failed run: its "ERROR: " lines without the prefix and without the
// bug-report request it appends, else the last line of a Python traceback, else the way it ended.
std::string engine_message(std::string_view err, int exit_code, bool crashed);

// Stops every running engine child together with everything it started. Safe from any thread; the main
// window calls it when it closes.
void kill_all_engine_children();

// Process group ids of the running children (POSIX; empty elsewhere), for tests and diagnostics.
std::vector<long long> running_engine_groups();

} // namespace vorn
