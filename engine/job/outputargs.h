#pragma once
// The engine options that carry a download's output options: the container or audio format, the file
// name's guards, the speed limit and the fragments fetched at once. The proxy goes with the job's engine
// environment, as every run's does.
#include <string>
#include <vector>

#include "engine/job/downloadoptions.h"

namespace vorn {

std::vector<std::string> output_args(const DownloadOptions& o);

// The audio post-processor's codec for a download: the audio format's, or else the codec entry's (mp3,
// opus, m4a, or best).
std::string audio_format_for(const DownloadOptions& o);

// The extension a download's file gets, when the options decide it: "mp4", "flac"...; "" when the
// engine's choice does ("Any" for audio).
std::string output_extension(const DownloadOptions& o);

} // namespace vorn
