#include "engine/job/outputargs.h"

#include <algorithm>

#include "engine/job/job.h"
#include "engine/output/nametemplate.h"

namespace vorn {

std::string audio_format_for(const DownloadOptions& o) {
    if (o.output.audio != AudioFormat::from_codec)
        return audio_format_name(o.output.audio);
    return audio_codec(o.acodec);
}

std::string output_extension(const DownloadOptions& o) {
    if (!o.audio_only)
        return container_name(o.output.container);
    const std::string f = audio_format_for(o);
    if (f == "best")
        return {};
    if (f == "vorbis")
        return "ogg";
    return f;
}

std::vector<std::string> output_args(const DownloadOptions& o) {
    const OutputOptions& out = o.output;
    std::vector<std::string> a = {"--concurrent-fragments",
                                  std::to_string(std::clamp(out.fragments, 1, MAX_FRAGMENTS))};
    if (o.audio_only) {
        // Without --audio-quality yt-dlp converts at its own default of 5, well below the best; an empty
        // value asks the encoder for nothing, so "Best available" (and a lossless format, where a bitrate
        // means nothing) keeps the encoder's own quality.
        const auto kbps = abitrate_kbps(o.abitrate);
        a.insert(a.end(), {"-x", "--audio-format", audio_format_for(o), "--audio-quality",
                           kbps && !lossless(out.audio) ? std::to_string(*kbps) + "K" : std::string()});
    } else {
        a.insert(a.end(), {"--merge-output-format", container_name(out.container)});
        // Matroska holds whatever a site serves, so a single-file format is put into it too; MP4 and WebM
        // take only the streams the form's codecs pick.
        if (out.container == Container::mkv)
            a.insert(a.end(), {"--remux-video", "mkv"});
    }
    const std::vector<std::string> guard = name_guard_args(out.name);
    a.insert(a.end(), guard.begin(), guard.end());
    if (out.rate_limit > 0)
        a.insert(a.end(), {"--limit-rate", std::to_string(out.rate_limit)});
    return a;
}

} // namespace vorn
