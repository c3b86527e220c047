#pragma once
// The upkeep room (engine/upkeep): keeping the engine and ffmpeg usable. Finding the engine (here), the
// versions remembered per file (versionrecords.h), updating yt-dlp and Deno from their releases
// (engineupdate.h, upkeepstate.h), and finding or fetching ffmpeg (ffmpeg.h).
//
// Which yt-dlp and which JavaScript runtime the program runs. The newest usable yt-dlp among the engine
// folder the program keeps current, the program's own folder and PATH; Deno from the engine folder, else
// the first of deno, node and qjs on PATH at a version yt-dlp accepts. Versions come from the records
// (engine/upkeep/versionrecords.h), so with a warm record the look-up only reads file sizes and times; a file
// without a record is asked for --version once. Runs on any thread; blocks while a child answers.
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "base/platform.h"
#include "engine/core/engineenv.h"
#include "engine/core/engineversion.h"

namespace vorn {

// Where a yt-dlp came from, as the info panel names it.
enum class EngineOrigin { kept, beside, system, path };

struct EngineSearch {
    std::filesystem::path engine_dir; // the folder the program keeps current; empty: none
    std::filesystem::path app_dir;    // the program's own folder; empty: not searched
    std::string path_value;           // the value of PATH
    std::filesystem::path records;    // the version record file; empty: versions are not remembered
    bool windows = BUILT_FOR_WINDOWS;
    std::chrono::milliseconds probe_timeout{std::chrono::seconds(30)};
    // Only what the records know: a file without a record is passed over and the look-up is incomplete.
    bool records_only = false;
};

// The program's engine folder ("VevaRoziduraro/engine" under the per-user data folder, or beside the
// program where that can be written on Windows), its record file in SETTINGS_DIR, and PATH.
EngineSearch default_engine_search();

// The file names a yt-dlp or Deno has here. On Windows only a real program counts: a yt-dlp.cmd or .bat
// would be run through cmd.exe, which acts on the "&" of an ordinary link.
std::string ytdlp_file_name(bool windows);
std::string deno_file_name(bool windows);
bool acceptable_engine_file(const std::filesystem::path& p, bool windows);

struct FoundEngine {
    std::filesystem::path program;
    std::string version;
    EngineOrigin origin = EngineOrigin::path;
};

struct FoundRuntime {
    JsKind kind = JsKind::deno;
    std::filesystem::path program;
    std::string version;
    bool kept = false; // the Deno in the engine folder
};

struct EngineLookup {
    std::optional<FoundEngine> engine;
    std::optional<FoundRuntime> js;
    int probes = 0;       // --version children run for this look-up
    bool complete = true; // false when a records-only look-up passed over a file without a record
};

EngineLookup look_up_engine(const EngineSearch& s);

// base with the look-up's yt-dlp, its version and the runtime filled in (what base names already stays).
EngineEnv env_with_engine(EngineEnv base, const EngineLookup& l);

// "yt-dlp 2026.11.30 (kept up to date by Vorn Downloader)", "yt-dlp 2023.03.04 (system package)", or
// what is missing; and the runtime line.
std::string engine_summary(const EngineLookup& l);
std::string runtime_summary(const EngineLookup& l);

} // namespace vorn
