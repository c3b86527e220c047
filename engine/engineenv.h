#pragma once
// The engine's environment: which yt-dlp to run and what to hand it, passed by value to every engine
// call. Nothing about the engine is kept per thread or in the process environment, so two calls with
// different environments can run side by side, and a test can give a child a fake engine or an extractor
// plugin without changing what any other call sees.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace vorn {

struct EngineEnv {
    std::filesystem::path ytdlp;      // the yt-dlp program; empty: find_engine() at call time
    std::filesystem::path ffmpeg_dir; // given to yt-dlp as --ffmpeg-location; empty: none
    // A JavaScript runtime for yt-dlp; empty: none. Not handed to the child yet: the yt-dlp we run
    // takes no option for it.
    std::filesystem::path js_runtime;
    // Set in the child's environment on top of the program's own; the program's stays as it is.
    std::vector<std::pair<std::string, std::string>> extra_env;
};

} // namespace vorn
