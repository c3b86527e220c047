/*
 * Turns the form's values into a job's options, and those options into the engine's format
 * selector. download_options leaves output, cookies, content and the name affixes at their
 * defaults, so the caller sets them afterwards. download_format reads output.container, so it
 * needs that filled in first.
 */
#include "engine/job/downloadoptions.h"

#include <algorithm>

#include "base/text.h"

namespace vorn {

std::string download_format(const DownloadOptions& o) {
    const std::string spec = build_format(o.height, o.vcodec, o.acodec, o.abitrate, o.audio_only);
    if (o.audio_only || o.output.container != Container::webm)
        return spec;
    // Codec names as sites give them: "vp9" or "vp09.00.40.08", "av01.0.08M.08"; "opus", "vorbis".
    constexpr std::string_view WEBM_VIDEO = "[vcodec~='^(vp0?9|av0?1)']";
    constexpr std::string_view WEBM_AUDIO = "[acodec~='^(opus|vorbis)']";
    std::string out;
    std::size_t i = 0;
    // With i <= size the text after the last separator is handled too; end is then spec.size() and
    // i steps past it. "bestvideo+bestaudio/best" gives three atoms, each filtered after its own
    // conditions, with "+" and "/" copied back.
    while (i <= spec.size()) {
        const std::size_t end = std::min(spec.find_first_of("/+", i), spec.size());
        const std::string_view atom = std::string_view(spec).substr(i, end - i);
        out += atom;
        // The longer prefixes are tested first, since "best" also matches them; a plain "best" is
        // a single file and needs both filters.
        if (atom.starts_with("bestvideo"))
            out += WEBM_VIDEO;
        else if (atom.starts_with("bestaudio"))
            out += WEBM_AUDIO;
        else if (atom.starts_with("best"))
            out += std::string(WEBM_VIDEO) + std::string(WEBM_AUDIO);
        if (end < spec.size())
            out += spec[end];
        i = end + 1;
    }
    return out;
}

DownloadOptions download_options(std::string_view quality, std::string_view vcodec, std::string_view acodec,
                                 std::string_view abitrate, bool audio_only, std::string_view folder_text,
                                 std::optional<std::pair<long long, long long>> rng,
                                 const std::filesystem::path& default_outdir) {
    DownloadOptions o;
    // An entry without a "p" gives height 0, not the default 1080.
    o.height = quality_height(quality);
    o.vcodec = vcodec;
    o.acodec = acodec;
    o.abitrate = abitrate;
    o.audio_only = audio_only;
    const std::string_view folder = trim(folder_text);
    o.outdir = folder.empty() ? path_text(default_outdir) : std::string(folder);
    o.rng = rng;
    return o;
}

} // namespace vorn
