/*
 * Turns download options, job states and progress figures into short texts, and state names back
 * into states. The texts grow piece by piece, so a part with nothing to say adds no separator.
 * Both directions of the state names read one table, so state_from_name() takes back what
 * state_name() gives.
 */
#include "app/jobtext.h"

#include <array>
#include <cstdio>

#include "base/timefmt.h"
#include "engine/job.h"
#include "engine/outputargs.h"

namespace vorn {

namespace {

// Indexed by the value of JobState, so the order must be that of the enum; a new state needs its
// name at the same place.
constexpr std::array<const char*, 6> STATE_NAMES = {"queued", "running", "paused",
                                                    "done",   "failed",  "cancelled"};

// The codec entry's own name without its note: "H.264 (most compatible)" -> "H.264"; "Any" -> "best".
std::string short_codec(const std::string& entry) {
    // Without a " (" find() gives npos, and the whole entry stays.
    std::string s = entry.substr(0, entry.find(" ("));
    return s == "Any" ? "best" : s;
}

} // namespace

std::string what_text(const DownloadOptions& o) {
    std::string s = o.audio_only ? "audio " + audio_format_for(o)
                                 : std::to_string(o.height) + "p " + short_codec(o.vcodec) + " + " +
                                       short_codec(o.acodec);
    if (o.rng)
        s += ", cut " + fmt_time(static_cast<double>(o.rng->first)) + "-" +
             fmt_time(static_cast<double>(o.rng->second));
    if (const std::string more = output_summary(o.output, o.audio_only); !more.empty())
        s += ", " + more;
    if (const std::string more = content_summary(o.content, o.audio_only); !more.empty())
        s += ", " + more;
    return s;
}

const char* state_name(JobState s) {
    return STATE_NAMES[static_cast<std::size_t>(s)];
}

// Matches the exact spelling; an unknown name gives nothing, and the caller decides what that
// means.
std::optional<JobState> state_from_name(const std::string& name) {
    for (std::size_t i = 0; i < STATE_NAMES.size(); ++i)
        if (name == STATE_NAMES[i])
            return static_cast<JobState>(i);
    return std::nullopt;
}

// Units are decimal: a speed of 1500000 gives "1.5 MB/s" and 850000 gives "850 KB/s". With neither
// value the text is empty.
std::string rate_text(std::optional<double> speed, std::optional<double> eta) {
    std::string s;
    if (speed) {
        char buf[32];
        if (*speed >= 1e6)
            std::snprintf(buf, sizeof buf, "%.1f MB/s", *speed / 1e6);
        else
            std::snprintf(buf, sizeof buf, "%.0f KB/s", *speed / 1e3);
        s = buf;
    }
    if (eta) {
        if (!s.empty())
            s += ", ";
        s += fmt_time(*eta) + " left";
    }
    return s;
}

} // namespace vorn
