#pragma once
// Keeping the engine current: fetches yt-dlp (and Deno) from their release channels into the engine
// folder. A new program is streamed over https to a temporary file in that folder, checked against the
// release's published SHA-256 digest for exactly our asset, made runnable and asked for its version
// before it replaces the current one by rename; the one it replaces is kept beside it as "*.previous" for
// one rollback. Every failure leaves the previous program in use and nothing half-written in the folder,
// and is returned, never thrown. One update at a time per engine folder, across processes too. Runs on a
// worker thread; blocks for the whole transfer.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/platform.h"

namespace vorn {

// The release assets for this platform: the standalone yt-dlp build and Deno's zip.
std::string ytdlp_asset_name();
std::string deno_asset_name();

// The release folder to fetch from: the environment variable's value when set and not empty, else the
// address this build was made with.
std::string engine_release_url();
std::string deno_release_url();

struct ReleaseFetch {
    std::filesystem::path engine_dir;
    std::string base_url;          // the release's asset folder; must be https
    std::string asset;             // the file to fetch from it
    std::filesystem::path ca_file; // certificates to trust instead of the system store (tests)
    std::chrono::milliseconds stall{std::chrono::seconds(30)};
    std::uint64_t max_bytes = std::uint64_t{300} << 20;
    // The version of that program the program runs now; a release older than it is refused.
    std::string version_in_use;
    std::filesystem::path records; // version records to note the new program in; empty: none
    std::chrono::milliseconds run_timeout{std::chrono::seconds(60)};
    bool windows = BUILT_FOR_WINDOWS;
};

enum class UpdateOutcome {
    up_to_date, // the release is what is installed (or not newer than what runs)
    updated,
    offline, // the release server could not be reached at all; nothing else was tried
    busy,    // another update of the same folder is running
    failed,
};

struct UpdateResult {
    UpdateOutcome outcome = UpdateOutcome::failed;
    std::string version; // the version installed or found current
    std::string reason;  // why not, in the words the status line shows after "... was not updated: "
};

UpdateResult update_ytdlp(const ReleaseFetch& f);
UpdateResult update_deno(const ReleaseFetch& f);

// The status line's sentence for a result: "yt-dlp updated to 2026.11.30", "yt-dlp is up to date
// (2026.11.30)", "yt-dlp was not updated: <reason>". what is "yt-dlp" or "Deno".
std::string update_message(const UpdateResult& r, std::string_view what);

// The digest a sums file ("<64 hex digits>  <name>" per line, as sha256sum writes) gives for exactly
// asset; empty with why set when it has none or cannot be read. A file that holds a single digest and no
// name (Deno's .sha256sum) counts as naming asset.
std::string digest_for(std::string_view sums, std::string_view asset, std::string& why);

} // namespace vorn
