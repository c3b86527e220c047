#pragma once
// What the form holds at one moment, as plain values: the link, the four choice boxes, the audio-only
// switch, the folder text and the trim handles. Read on the GUI thread and handed to the session, which
// never looks at a control.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/job/downloadoptions.h"

namespace vorn {

struct Choices {
    std::string link; // trimmed
    std::string quality = "1080p";
    std::string vcodec = VCODECS[0];
    std::string acodec = ACODECS[0];
    std::string abitrate = BEST_AVAILABLE;
    bool audio_only = false;
    std::string folder;  // as typed
    double duration = 0; // the slider's video length; 0 before a load
    double start = 0;
    double end = 0;
    // A loaded playlist's entries that are picked, by their place in the list; empty for a video.
    std::vector<std::size_t> entries;

    // The engine's format selector for the choices.
    std::string spec() const;
    // The section in whole seconds, or nothing for the whole video.
    std::optional<std::pair<long long, long long>> cut() const;
    DownloadOptions download(const std::filesystem::path& default_outdir) const;
};

} // namespace vorn
