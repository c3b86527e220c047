#include "engine/job/subembed.h"

#include <array>
#include <cstdio>
#include <random>
#include <system_error>
#include <utility>

#include "base/text.h"
#include "engine/core/runner.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// The languages sites caption in most; the rest keep their own code, which players show as it is.
constexpr std::array<std::pair<const char*, const char*>, 40> LANGUAGES = {{
    {"ar", "ara"}, {"bg", "bul"}, {"bn", "ben"}, {"ca", "cat"}, {"cs", "ces"}, {"da", "dan"}, {"de", "deu"},
    {"el", "ell"}, {"en", "eng"}, {"es", "spa"}, {"et", "est"}, {"fa", "fas"}, {"fi", "fin"}, {"fr", "fra"},
    {"he", "heb"}, {"hi", "hin"}, {"hr", "hrv"}, {"hu", "hun"}, {"id", "ind"}, {"it", "ita"}, {"ja", "jpn"},
    {"ko", "kor"}, {"lt", "lit"}, {"lv", "lav"}, {"ms", "msa"}, {"nb", "nob"}, {"nl", "nld"}, {"no", "nor"},
    {"pl", "pol"}, {"pt", "por"}, {"ro", "ron"}, {"ru", "rus"}, {"sk", "slk"}, {"sl", "slv"}, {"sr", "srp"},
    {"sv", "swe"}, {"th", "tha"}, {"tr", "tur"}, {"uk", "ukr"}, {"vi", "vie"},
}};

std::string file_arg(const fs::path& p) {
    std::error_code ec;
    return "file:" + path_text(fs::absolute(p, ec));
}

const char* subtitle_codec(const std::string& ext) {
    if (ext == ".webm")
        return "webvtt";
    if (ext == ".mkv" || ext == ".mka")
        return "srt";
    return "mov_text";
}

// A name beside file that nothing else has: the job's own, so that removing it or writing it (with "-n",
// never over a file that is there) cannot touch a file of the user's.
fs::path unique_beside(const fs::path& file, std::string_view ext) {
    std::random_device rd;
    std::error_code ec;
    for (;;) {
        char tag[32];
        std::snprintf(tag, sizeof tag, ".vorn-%08x", rd());
        fs::path p = file;
        p.replace_extension(tag + std::string(ext));
        if (!fs::exists(p, ec) && !ec)
            return p;
    }
}

std::string last_line(const std::string& text) {
    std::string_view t = trim(text);
    const auto nl = t.find_last_of('\n');
    return std::string(trim(nl == std::string_view::npos ? t : t.substr(nl + 1)));
}

} // namespace

std::string long_language(std::string_view code) {
    const std::string primary = ascii_lower(code.substr(0, code.find_first_of("-_")));
    for (const auto& [two, three] : LANGUAGES)
        if (primary == two)
            return three;
    return primary;
}

EmbedOutcome embed_subtitles(const fs::path& media, const std::vector<SubtitleFile>& subs,
                             const fs::path& ffmpeg, const StopSignal* stop, const SubtitleSpan& span) {
    EmbedOutcome res;
    if (subs.empty()) {
        res.ok = true;
        return res;
    }
    const std::string ext = ascii_lower(path_text(media.extension()));
    const fs::path temp = unique_beside(media, path_text(media.extension()));
    std::vector<std::string> args = {"-n", "-nostdin", "-v", "error", "-i", file_arg(media)};
    std::error_code ec;
    // A section's subtitles are cut to it first, on their own: ffmpeg seeks text subtitles only on the
    // output side, which in the embedding run would seek the video too.
    std::vector<fs::path> inputs, cut;
    const auto drop_cut = [&cut, &ec] {
        for (const fs::path& c : cut)
            fs::remove(c, ec);
    };
    for (const SubtitleFile& s : subs) {
        if (span.length <= 0) {
            inputs.push_back(s.path);
            continue;
        }
        const fs::path piece = unique_beside(s.path, ".srt");
        const EngineOutput o = run_tool(ffmpeg,
                                        {"-n", "-nostdin", "-v", "error", "-i", file_arg(s.path), "-ss",
                                         std::to_string(span.start), "-t", std::to_string(span.length), "-f",
                                         "srt", file_arg(piece)},
                                        {}, {}, stop);
        // Ours from here on, whatever ffmpeg made of it.
        cut.push_back(piece);
        if (o.stopped || (stop && stop->requested())) {
            drop_cut();
            res.stopped = true;
            return res;
        }
        if (o.crashed || o.exit_code != 0) {
            drop_cut();
            res.message = last_line(o.err);
            return res;
        }
        inputs.push_back(piece);
    }
    for (const fs::path& in : inputs)
        args.insert(args.end(), {"-i", file_arg(in)});
    // Everything the file holds (a cover picture too), without subtitle tracks it may already carry.
    args.insert(args.end(), {"-map", "0", "-map", "-0:s"});
    for (std::size_t i = 0; i < subs.size(); ++i)
        args.insert(args.end(), {"-map", std::to_string(i + 1) + ":0"});
    args.insert(args.end(),
                {"-c", "copy", "-c:s", subtitle_codec(ext), "-map_metadata", "0", "-map_chapters", "0"});
    for (std::size_t i = 0; i < subs.size(); ++i) {
        const std::string stream = "-metadata:s:s:" + std::to_string(i);
        args.insert(args.end(), {stream, "language=" + long_language(subs[i].lang)});
        if (!subs[i].name.empty())
            args.insert(args.end(),
                        {stream, "title=" + subs[i].name, stream, "handler_name=" + subs[i].name});
    }
    if (ext == ".mp4" || ext == ".m4a" || ext == ".mov")
        args.insert(args.end(), {"-movflags", "+faststart"});
    args.push_back(file_arg(temp));
    const EngineOutput o = run_tool(ffmpeg, args, {}, {}, stop);
    drop_cut();
    if (o.stopped || (stop && stop->requested())) {
        fs::remove(temp, ec);
        res.stopped = true;
        return res;
    }
    if (o.crashed || o.exit_code != 0 || !fs::is_regular_file(temp, ec)) {
        fs::remove(temp, ec);
        res.message = last_line(o.err);
        if (res.message.empty())
            res.message = "ffmpeg ended with status " + std::to_string(o.exit_code);
        return res;
    }
    fs::rename(temp, media, ec);
    if (ec) {
        fs::remove(temp, ec);
        res.message = "the file could not be replaced: " + ec.message();
        return res;
    }
    for (const SubtitleFile& s : subs)
        fs::remove(s.path, ec);
    res.ok = true;
    return res;
}

} // namespace vorn
