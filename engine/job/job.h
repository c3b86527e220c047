#pragma once
// The job's room (engine/job), the top of the engine: the values a download receives
// (downloadoptions.h), its engine arguments (outputargs.h), subtitles put into the file (subembed.h),
// and the job itself, which uses every other engine room.
//
// The download job: from a link and the plain download values to a saved file, with progress reports
// and one result line.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/failures.h"
#include "engine/core/format.h"
#include "engine/core/stop.h"
#include "engine/job/downloadoptions.h"
#include "engine/upkeep/ffmpeg.h"

namespace vorn {

// Where a job reports. Each callback is called on the job's thread; reaching the GUI thread is theirs.
struct JobSink {
    std::function<void(const std::string& text, const std::string& kind)> status;
    std::function<void(double pct)> progress;
    std::function<void()> enable_button;
    // Speed in bytes a second and seconds left, when the engine knows them.
    std::function<void(std::optional<double> speed, std::optional<double> eta)> rate;
};

// How a job ended.
enum class JobEnd { done, failed, cancelled, paused };

struct JobResult {
    JobEnd end = JobEnd::failed;
    std::string filepath; // the saved file, absolute, when done
    // Why it failed, when the engine's message says; a sign-in failure is one the window can offer to mend.
    FailureKind failure = FailureKind::other;
};

// What a queue needs beyond a single download.
struct JobControl {
    // Checked while the engine runs; a cancel removes the job's partial files, a pause keeps them.
    const StopSignal* stop = nullptr;
    // A folder name of this job's own inside the output folder, where yt-dlp keeps every partial and
    // intermediate file until the finished file moves out. Owning a folder is what lets a cancel remove
    // exactly this job's leftovers and nothing that was there before, and lets a resumed job find its
    // .part files again. Empty: partial files go into the output folder itself.
    std::string part_dir;
};

inline constexpr const char* FFMPEG_REQUIRED_MESSAGE = "ffmpeg is required and could not be downloaded.";

// The job's body; blocks until the download has ended. The button is enabled again on every way out.
// A stop ends it without a status: the caller says "Cancelled" or "Paused". The engine is the one env
// describes, except for its ffmpeg folder: a merge or a cut needs ffmpeg, so the job finds or fetches it by
// cfg itself (tests point cfg at temporary folders and servers) and runs the engine with that folder.
JobResult run(const std::string& url, const DownloadOptions& o, const JobSink& sink,
              const EngineEnv& env = {}, const FfmpegConfig& cfg = {}, const JobControl& ctl = {});

// Whether the engine's message says a file name or path was too long for the file system, in the words
// of Linux or of Windows; the job then retries with the title shortened.
bool name_too_long(std::string_view message);

// The progress callback: "downloading" moves the bar and the status, "finished" fills the bar and says
// that merging or converting follows, anything else is ignored.
void hook(const nlohmann::json& d, const JobSink& sink);

// How a section came to be exact: copied between its first and last key frames and re-encoded only at
// the ends, or re-encoded whole.
enum class SectionCut { reencoded, exact_ends };

// The line naming what was received, from the saved media's record.
std::string result_line(const nlohmann::json& saved, const DownloadOptions& o,
                        SectionCut cut = SectionCut::reencoded);

// The file name template: the options' name prefix, the title, "_S-Es" for a section, the options' name
// suffix, the extension.
std::string name_template(const DownloadOptions& o);

// Whether a section is fetched with a stream copy and then cut exactly by the job itself (a video
// section), rather than re-encoded by yt-dlp while it downloads (an audio section, converted anyway).
bool cuts_locally(const DownloadOptions& o);

// The engine options of a download (without the options every call carries, and without the link).
// yt-dlp runs in the output folder and saves there under a relative name: a folder handed to yt-dlp
// itself would have "~", "$NAME" (and "%NAME%" on Windows) expanded and, with --windows-filenames on
// POSIX, its ':' and trailing dots rewritten, so the file could land somewhere else.
std::vector<std::string> download_args(const DownloadOptions& o, const std::filesystem::path& ffmpeg_dir);

// The audio post-processor's codec for an audio codec entry: mp3, opus, m4a, or best.
std::string audio_codec(std::string_view acodec);

} // namespace vorn
