#pragma once
// The engine's environment: which yt-dlp to run and what to hand it, passed by value to every engine
// call. Nothing about the engine is kept per thread or in the process environment, so two calls with
// different environments can run side by side, and a test can give a child a fake engine or an extractor
// plugin without changing what any other call sees.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/signin/cookiesource.h"

namespace vorn {

struct EngineEnv {
    std::filesystem::path ytdlp;      // the yt-dlp program; empty: find_engine() at call time
    std::string ytdlp_version;        // its version, when known; decides which options it is given
    std::filesystem::path ffmpeg_dir; // given to yt-dlp as --ffmpeg-location; empty: none
    // A JavaScript runtime for yt-dlp; empty: none. Named to the child with --js-runtimes only when
    // ytdlp_version is one that knows the option: an older yt-dlp stops at an option it does not know.
    std::filesystem::path js_runtime;
    std::string js_kind; // yt-dlp's name for it: "deno", "node", "quickjs"
    // Set in the child's environment on top of the program's own; the program's stays as it is.
    std::vector<std::pair<std::string, std::string>> extra_env;
    // Where a signed-in user's cookies are read from; named to every run that does not name its own.
    CookieSource cookies;
    // The proxy every run goes through ("socks5://host:port"); empty: the system's own, if any.
    std::string proxy;
};

} // namespace vorn
