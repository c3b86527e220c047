#pragma once
// The exact cut's room (engine/cut): where a section's key frames fall (cutplan.h) and the cut itself,
// whose reading, joining and checking share cutparts.h.
//
// Cutting a section exactly at close to stream-copy speed. The job first fetches the section with a stream
// copy from the key frame at or before its start; in that file time 0 is the section's start, and the
// pictures before it are there only to be decoded. cut_section then makes the exact section: the pictures
// from the start to the first key frame after it and from the last key frame before the end to the end
// are re-encoded with the source's codec, profile, level, pixel format and time base, the closed groups
// between them are copied unchanged, and the pieces are joined with the audio cut exactly: AAC in MP4 is
// copied from the frame that holds the start and trimmed by the container's edit list, any other sound is
// re-encoded so it starts with the first picture. The two ends are encoded at the same time.
//
// Where joining is not known to be safe (any codec but H.264, another pixel format, interlaced video, an
// open group at a join, no whole group inside the section) or the joined file fails its check, the section
// is re-encoded whole, as a cut with forced key frames does. Every result is checked before it replaces
// the fetched file: a decode that reports no error, the pictures planned, and a length within one
// picture of the section.
//
// Runs on the job's thread. Every ffmpeg and ffprobe child runs in its own process group and is stopped by
// the job's StopSignal; the pieces are written to work_dir (the job's part folder), which the caller
// removes.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/core/stop.h"

namespace vorn {

// How the section was made.
enum class CutWay {
    exact_ends, // copied in the middle, re-encoded only at the ends
    reencoded,  // re-encoded whole
    failed,     // neither way gave a file that passed its check; the fetched file is left as it was
    stopped,    // the job's stop was asked
};

struct CutRequest {
    std::filesystem::path input;    // the fetched file; replaced by the cut when it succeeds
    double seconds = 0;             // the section's length, from the input's time 0
    std::filesystem::path work_dir; // where pieces are written
    std::filesystem::path ffmpeg;   // the ffmpeg program
    std::filesystem::path ffprobe;  // the ffprobe program; empty: the section is re-encoded whole
    const StopSignal* stop = nullptr;
    // How far the cut has come, 0 to 100, never going back; called on the calling thread.
    std::function<void(double pct)> progress;
};

struct CutOutcome {
    CutWay way = CutWay::failed;
    std::string message; // why it failed, in the words after "Failed: "
};

CutOutcome cut_section(const CutRequest& r);

// ffprobe beside ffmpeg, else on PATH; empty when there is none.
std::filesystem::path ffprobe_for(const std::filesystem::path& ffmpeg);

} // namespace vorn
