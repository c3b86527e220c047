#include "engine/job/job.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <system_error>

#include <QCoreApplication>

#include "base/fields.h"
#include "base/json.h"
#include "base/numeric.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "engine/core/failures.h"
#include "engine/core/runner.h"
#include "engine/cut/smartcut.h"
#include "engine/job/outputargs.h"
#include "engine/job/subembed.h"
#include "engine/output/nametemplate.h"

namespace vorn {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// yt-dlp prints our records on stdout behind these marks; nothing else it prints starts with them.
constexpr std::string_view PROGRESS_MARK = "vorn:progress ";
constexpr std::string_view SAVED_MARK = "vorn:saved ";
// ffmpeg's own progress during a section download (it re-encodes and yt-dlp reports nothing meanwhile).
constexpr std::string_view FFMPEG_TIME = "out_time_us=";
// Characters of a title kept when the whole title makes too long a file name: four bytes each at most,
// plus the section suffix and the extensions of the intermediate files, stay well under 255 bytes.
constexpr int TRIMMED_NAME_CHARS = 50;
// The bar's share of a section's fetch when the job cuts it afterwards; the cut has the rest.
constexpr double FETCH_SHARE = 60;

bool starts_with(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

void say(const JobSink& sink, const std::string& text, const char* kind) {
    if (sink.status)
        sink.status(text, kind);
}

// Enables the button when the job ends, whichever way it ends.
struct EnableOnExit {
    const JobSink& sink;
    ~EnableOnExit() {
        if (sink.enable_button)
            sink.enable_button();
    }
};

std::string failed(const std::string& message) {
    return QCoreApplication::translate("vorn::Job", "Failed: %1")
        .arg(QString::fromStdString(first_code_points(message, 160)))
        .toStdString();
}

std::string codec_head(const json& saved, const char* key) {
    const std::string c = text_field(saved, key);
    if (c.empty())
        return "?";
    return c.substr(0, c.find('.'));
}

// A "downloading" report made from ffmpeg's position in the section, so the bar moves during the cut.
json section_event(std::string_view value, const std::pair<long long, long long>& rng) {
    long long us = 0;
    try {
        us = std::stoll(std::string(value));
    } catch (...) {
        return nullptr; // "N/A" before the first frame
    }
    const double total = (static_cast<double>(rng.second) - static_cast<double>(rng.first)) * 1e6;
    if (total <= 0 || us < 0)
        return nullptr;
    const double done = std::min<double>(static_cast<double>(us), total);
    char pct[32];
    std::snprintf(pct, sizeof pct, "%5.1f%%", done * 100 / total);
    return {
        {"status", "downloading"}, {"downloaded_bytes", done}, {"total_bytes", total}, {"_percent_str", pct}};
}

// The bar over a section's two phases: the fetch fills the first part, the cut the rest, and it never
// goes back between them.
class PhasedBar {
public:
    explicit PhasedBar(const JobSink& sink) : sink_(sink) {}
    void show(double pct) {
        if (pct > shown_ && sink_.progress) {
            shown_ = pct;
            sink_.progress(pct);
        }
    }
    // The sink the fetch reports to: its whole course lands in the fetch's share.
    JobSink fetch_sink() {
        JobSink s = sink_;
        s.progress = [this](double pct) { show(pct * FETCH_SHARE / 100); };
        return s;
    }
    void cut(double pct) { show(FETCH_SHARE + pct * (100 - FETCH_SHARE) / 100); }

private:
    const JobSink& sink_;
    double shown_ = -1;
};

// A folder of the job's own for the cut's pieces when the caller gave it none.
fs::path own_folder(const fs::path& outdir) {
    std::random_device rd;
    char name[32];
    std::snprintf(name, sizeof name, ".vorn-cut-%08x%08x", rd(), rd());
    return outdir / name;
}

// Whether path is within folder once "." and ".." are taken as the engine takes them, by their letters: a
// folder of the user's own that links elsewhere is still inside.
bool inside(const fs::path& folder, const fs::path& path) {
    fs::path base = folder.lexically_normal();
    if (!base.has_filename()) // "/out/"
        base = base.parent_path();
    const fs::path rel = path.lexically_normal().lexically_relative(base);
    return !rel.empty() && *rel.begin() != ".." && rel != ".";
}

struct ContentStep {
    ContentOutcome outcome;
    bool stopped = false;
};

// The subtitle files yt-dlp reports for the saved record, where they are now: beside the file, in its folder
// (their temporary folder is gone by the time the record is printed).
std::vector<SubtitleFile> fetched_subtitles(const json& saved, const fs::path& folder) {
    std::vector<SubtitleFile> out;
    auto it = saved.find("requested_subtitles");
    if (it == saved.end() || !it->is_object())
        return out;
    std::error_code ec;
    for (auto s = it->begin(); s != it->end(); ++s) {
        const std::string path = text_field(*s, "filepath");
        if (path.empty())
            continue;
        const fs::path file = folder / utf8_path(path).filename();
        if (fs::is_regular_file(file, ec))
            out.push_back({s.key(), text_field(*s, "name"), file});
    }
    return out;
}

// After the download: the subtitles into the file where asked, and what came of every content option.
ContentStep finish_content(const json& saved, const DownloadOptions& o, const fs::path& media,
                           const fs::path& ffmpeg, const StopSignal* stop) {
    ContentStep step;
    ContentOutcome& out = step.outcome;
    const std::vector<SubtitleFile> subs = fetched_subtitles(saved, media.parent_path());
    for (const SubtitleFile& f : subs)
        out.languages.push_back(f.lang);
    if (!subs.empty() && embeds_subtitles(o.content, o.audio_only)) {
        SubtitleSpan span;
        if (o.rng)
            span = {static_cast<double>(o.rng->first), static_cast<double>(o.rng->second - o.rng->first)};
        const EmbedOutcome e = embed_subtitles(media, subs, ffmpeg, stop, span);
        step.stopped = e.stopped;
        out.embedded = e.ok;
        out.embed_failed = !e.ok;
    }
    if (!o.rng)
        out.removed = removed_seconds(saved, o.content);
    if (o.content.split_chapters && !o.rng) {
        std::error_code ec;
        out.chapter_files = 0;
        const fs::path chapters = media.parent_path() / media.stem();
        for (fs::directory_iterator it(chapters, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file(ec))
                ++out.chapter_files;
    }
    return step;
}

} // namespace

std::string audio_codec(std::string_view acodec) {
    if (acodec == "MP3")
        return "mp3";
    if (acodec == "Opus (best quality)")
        return "opus";
    if (acodec == "AAC (most compatible)")
        return "m4a";
    return "best";
}

std::string name_template(const DownloadOptions& o) {
    std::string t = engine_name(
        o.output.name,
        {.list_index = o.output.list_index, .list_title = o.output.list_title, .prefix = o.name_prefix});
    if (o.rng)
        t += "_" + std::to_string(o.rng->first) + "-" + std::to_string(o.rng->second) + "s";
    return t + engine_literal(o.name_suffix) + ".%(ext)s";
}

bool cuts_locally(const DownloadOptions& o) {
    return o.rng && !o.audio_only;
}

std::vector<std::string> download_args(const DownloadOptions& o, const fs::path& ffmpeg_dir) {
    std::vector<std::string> a = {"-f", download_format(o), "-o", name_template(o), "--no-playlist",
                                  // A list's link that was never loaded is one download, of its first
                                  // video, so the result line describes all that came down; a list is
                                  // picked from after Load.
                                  "--playlist-items", "1", "--quiet", "--no-warnings", "--newline",
                                  "--progress", "--progress-template",
                                  "download:" + std::string(PROGRESS_MARK) + "%(progress)j", "--retries", "4",
                                  "--fragment-retries", "4",
                                  // A missing fragment would otherwise leave a silent gap in the file.
                                  "--abort-on-unavailable-fragment", "--windows-filenames", "--no-mtime"};
    if (!ffmpeg_dir.empty()) {
        a.push_back("--ffmpeg-location");
        a.push_back(path_text(ffmpeg_dir));
    }
    if (o.rng) {
        a.insert(a.end(), {"--download-sections",
                           "*" + std::to_string(o.rng->first) + "-" + std::to_string(o.rng->second)});
        // A video section comes as a stream copy from the key frame before its start; the job cuts it.
        // Its time 0 must stay the section's start with the pictures before it at negative times: MP4
        // keeps them so by its edit list, but Matroska and WebM would shift the key frame to 0 and lose
        // where the section starts.
        std::string fetch_args = "ffmpeg_o:-progress pipe:1 -nostats";
        if (cuts_locally(o))
            fetch_args += " -avoid_negative_ts disabled";
        else
            a.push_back("--force-keyframes-at-cuts");
        a.insert(a.end(), {"--downloader-args", fetch_args});
    }
    const std::vector<std::string> out = output_args(o);
    a.insert(a.end(), out.begin(), out.end());
    const std::vector<std::string> content =
        content_args(o.content, o.audio_only, o.rng.has_value(), output_extension(o));
    a.insert(a.end(), content.begin(), content.end());
    if (o.content.split_chapters && !o.rng) {
        // The chapters go into a folder named as the whole file is, beside it (finish_content counts them
        // there).
        std::string folder = name_template(o);
        folder.resize(folder.size() - std::string_view(".%(ext)s").size());
        a.insert(a.end(), {"-o", "chapter:" + folder + "/%(section_number)03d - %(section_title)s.%(ext)s"});
    }
    a.insert(a.end(), {"--print", "after_move:" + std::string(SAVED_MARK) +
                                      "%(.{filepath,height,vcodec,acodec,ext,requested_subtitles,"
                                      "sponsorblock_chapters})j"});
    return a;
}

void hook(const json& d, const JobSink& sink) {
    const std::string status = text_field(d, "status");
    if (status == "downloading") {
        // A negative or absurd count is no count; what is left can still divide into anything, so the
        // bar only ever receives 0..100.
        const auto bytes = [&d](const char* key) { return to_size(num_field(d, key)).value_or(0); };
        double total = bytes("total_bytes");
        if (total == 0)
            total = bytes("total_bytes_estimate");
        const double done = bytes("downloaded_bytes");
        if (total != 0 && sink.progress)
            sink.progress(to_percent(done * 100 / total));
        if (sink.rate) {
            const auto known = [&d](const char* key) -> std::optional<double> {
                const auto v = to_size(num_field(d, key));
                return v && *v > 0 ? v : std::nullopt;
            };
            sink.rate(known("speed"), known("eta"));
        }
        say(sink,
            QCoreApplication::translate("vorn::Job", "Downloading... %1")
                .arg(QString::fromStdString(std::string(trim(text_field(d, "_percent_str")))))
                .toStdString(),
            "dim");
    } else if (status == "finished") {
        if (sink.progress)
            sink.progress(100);
        say(sink, QCoreApplication::translate("vorn::Job", "Merging / converting...").toStdString(), "dim");
    }
}

std::string result_line(const json& saved, const DownloadOptions& o, SectionCut cut) {
    const std::optional<int> height = height_field(saved);
    const std::string res = height ? std::to_string(*height) + "p" : "?";
    if (o.rng) {
        const QString what =
            o.audio_only ? QCoreApplication::translate("vorn::Job", "audio") : QString::fromStdString(res);
        const QString from = QString::fromStdString(fmt_time(o.rng->first));
        const QString to = QString::fromStdString(fmt_time(o.rng->second));
        return (cut == SectionCut::exact_ends
                    ? QCoreApplication::translate(
                          "vorn::Job", "Done - %1 cut %2-%3, cut exactly, re-encoded only at the ends")
                    : QCoreApplication::translate("vorn::Job",
                                                  "Done - %1 cut %2-%3, re-encoded for an exact cut"))
            .arg(what, from, to)
            .toStdString();
    }
    if (o.audio_only)
        return QCoreApplication::translate("vorn::Job", "Done - audio saved to %1")
            .arg(QString::fromStdString(o.outdir))
            .toStdString();
    std::string note;
    if (height && *height < o.height)
        note = "   (" +
               QCoreApplication::translate("vorn::Job", "%1p was the highest available for this codec")
                   .arg(*height)
                   .toStdString() +
               ")";
    return QCoreApplication::translate("vorn::Job", "Done - %1   video: %2   audio: %3")
               .arg(QString::fromStdString(res), QString::fromStdString(codec_head(saved, "vcodec")),
                    QString::fromStdString(codec_head(saved, "acodec")))
               .toStdString() +
           note;
}

bool name_too_long(std::string_view message) {
    const std::string m = ascii_lower(message);
    // Linux and macOS: ENAMETOOLONG. Windows: ERROR_FILENAME_EXCED_RANGE (206), which Python reports as
    // "[WinError 206] The filename or extension is too long", also for a whole path past its limit.
    for (const char* sign : {"file name too long", "filename or extension is too long", "[winerror 206]"})
        if (m.find(sign) != std::string::npos)
            return true;
    return false;
}

JobResult run(const std::string& url, const DownloadOptions& o, const JobSink& sink, const EngineEnv& env,
              const FfmpegConfig& cfg, const JobControl& ctl) {
    EnableOnExit enable{sink};
    JobResult res;
    fs::path part_dir;
    // A failed or cancelled job leaves nothing of its own behind; a paused one keeps its partial files.
    const auto leave = [&](JobEnd end) {
        res.end = end;
        if (end != JobEnd::paused && !part_dir.empty()) {
            std::error_code ec;
            fs::remove_all(part_dir, ec);
        }
        return res;
    };
    const auto stop_asked = [&ctl]() -> std::optional<JobEnd> {
        if (!ctl.stop || !ctl.stop->requested())
            return std::nullopt;
        return ctl.stop->reason() == StopReason::pause ? JobEnd::paused : JobEnd::cancelled;
    };
    try {
        if (!engine_program(env)) {
            say(sink, QCoreApplication::translate("vorn::Runner", ENGINE_MISSING_MESSAGE).toStdString(),
                "bad");
            return res;
        }

        std::error_code ec;
        if (o.outdir.empty()) {
            say(sink,
                failed(QCoreApplication::translate("vorn::Job", "no folder to save into").toStdString()),
                "bad");
            return res;
        }
        const fs::path outdir = fs::absolute(utf8_path(o.outdir), ec);
        if (!ec)
            fs::create_directories(outdir, ec);
        if (ec || !fs::is_directory(outdir)) {
            const std::string why =
                ec ? ec.message()
                   : QCoreApplication::translate("vorn::Job", "a file of that name is in the way")
                         .toStdString();
            say(sink,
                failed(QCoreApplication::translate("vorn::Job", "cannot create the folder %1: %2")
                           .arg(QString::fromStdString(o.outdir), QString::fromStdString(why))
                           .toStdString()),
                "bad");
            return res;
        }
        if (!ctl.part_dir.empty())
            part_dir = outdir / utf8_path(ctl.part_dir);
        if (auto s = stop_asked())
            return leave(*s);

        auto ffmpeg = have_ffmpeg(cfg);
        if (!ffmpeg)
            ffmpeg = fetch_ffmpeg([&sink](const std::string& text) { say(sink, text, "dim"); }, cfg);
        if (!ffmpeg) {
            say(sink, FFMPEG_REQUIRED_MESSAGE, "bad");
            return leave(JobEnd::failed);
        }
        EngineEnv job_env = env;
        job_env.ffmpeg_dir = ffmpeg->parent_path();
        // The job keeps the sign-in it was queued with, whatever the setting is by the time it runs.
        job_env.cookies = o.cookies;
        job_env.proxy = o.output.proxy;

        // The options as they run: a quality the site does not offer is stepped down from.
        DownloadOptions now = o;
        const auto args_for = [&](const DownloadOptions& opts) {
            std::vector<std::string> a = download_args(opts, job_env.ffmpeg_dir);
            if (!part_dir.empty()) {
                // Relative to the output folder yt-dlp runs in; the name holds nothing -P would expand.
                a.insert(a.end(), {"--paths", "temp:" + ctl.part_dir});
            }
            return a;
        };
        std::vector<std::string> args = args_for(now);
        if (auto s = stop_asked())
            return leave(*s);
        say(sink, QCoreApplication::translate("vorn::Job", "Starting...").toStdString(), "dim");

        PhasedBar bar(sink);
        const JobSink fetch_sink = cuts_locally(o) ? bar.fetch_sink() : sink;
        json saved;
        const auto attempt = [&] {
            return run_engine(
                job_env, args, url,
                [&](std::string_view line) {
                    if (starts_with(line, PROGRESS_MARK)) {
                        const json d = parse_bounded(line.substr(PROGRESS_MARK.size())).value_or(json());
                        if (d.is_object())
                            hook(d, fetch_sink);
                    } else if (starts_with(line, SAVED_MARK)) {
                        const json s = parse_bounded(line.substr(SAVED_MARK.size())).value_or(json());
                        if (s.is_object())
                            saved = s;
                    } else if (o.rng && starts_with(line, FFMPEG_TIME)) {
                        const json d = section_event(line.substr(FFMPEG_TIME.size()), *o.rng);
                        if (d.is_object())
                            hook(d, fetch_sink);
                    }
                },
                outdir, ctl.stop);
        };
        EngineOutput r = attempt();
        // Runs the engine again with the arguments of changed options, keeping a name shortened already.
        const auto run_again_as = [&](const DownloadOptions& changed) {
            const bool trimmed = std::find(args.begin(), args.end(), "--trim-filenames") != args.end();
            args = args_for(changed);
            if (trimmed)
                args.insert(args.end(), {"--trim-filenames", std::to_string(TRIMMED_NAME_CHARS)});
            saved = json();
            r = attempt();
        };
        // A stop asked for counts however the child ended: the program may have killed the group itself
        // (quitting stops everything at once) before the runner saw the request.
        if (r.stopped || stop_asked())
            return leave(stop_asked().value_or(JobEnd::cancelled));
        // A title of many letters outside ASCII can exceed the file system's 255 bytes for a name; the
        // file is then never opened, so the job tries once more with the title shortened rather than
        // fail a download that is otherwise fine.
        if ((r.crashed || r.exit_code != 0) && name_too_long(engine_message(r.err, r.exit_code, r.crashed))) {
            args.insert(args.end(), {"--trim-filenames", std::to_string(TRIMMED_NAME_CHARS)});
            saved = json();
            r = attempt();
            if (r.stopped || stop_asked())
                return leave(stop_asked().value_or(JobEnd::cancelled));
        }
        // A SponsorBlock server that cannot be reached costs the download its segments, not the video: the
        // engine gives up before fetching anything, so it runs again without them, and the result line
        // says so.
        bool sponsor_unreached = false;
        if ((r.crashed || r.exit_code != 0) && now.content.sponsor != SponsorMode::off &&
            ascii_lower(engine_message(r.err, r.exit_code, r.crashed))
                    .find("unable to communicate with sponsorblock") != std::string::npos) {
            sponsor_unreached = true;
            now.content.sponsor = SponsorMode::off;
            run_again_as(now);
            if (r.stopped || stop_asked())
                return leave(stop_asked().value_or(JobEnd::cancelled));
        }
        // A quality the site does not offer is tried again one step down at a time, saying so.
        while ((r.crashed || r.exit_code != 0) && !now.audio_only &&
               explain_failure(engine_message(r.err, r.exit_code, r.crashed)).kind ==
                   FailureKind::format_unavailable) {
            const auto lower = next_quality_down(now.height);
            if (!lower)
                break;
            now.height = *lower;
            say(sink,
                QCoreApplication::translate("vorn::Job",
                                            "That quality isn't offered for this video - trying %1p instead.")
                    .arg(*lower)
                    .toStdString(),
                "dim");
            run_again_as(now);
            if (r.stopped || stop_asked())
                return leave(stop_asked().value_or(JobEnd::cancelled));
        }
        if (r.crashed || r.exit_code != 0) {
            const std::string message = engine_message(r.err, r.exit_code, r.crashed);
            // Failures with a known way out are told in the program's words, never the engine's advice to
            // pass an option the user cannot type anywhere.
            const FailureText why = explain_failure(message);
            const bool explained = cookies_could_help(why.kind) || why.kind == FailureKind::geo_blocked ||
                                   why.kind == FailureKind::format_unavailable;
            say(sink, failed(explained ? why.sentence : message), "bad");
            res.failure = why.kind;
            return leave(JobEnd::failed);
        }
        // yt-dlp can end "successfully" without a usable file (a merge it skipped, a file removed under
        // it); that must never read as Done.
        const std::string filepath = text_field(saved, "filepath");
        if (!saved.is_object() || filepath.empty()) {
            say(sink,
                failed(
                    QCoreApplication::translate("vorn::Job", "yt-dlp finished without reporting a saved file")
                        .toStdString()),
                "bad");
            return leave(JobEnd::failed);
        }
        // The name cannot leave the chosen folder; should the engine still report a file elsewhere, it is no
        // result of this download.
        if (!inside(outdir, outdir / utf8_path(filepath))) {
            say(sink,
                failed(QCoreApplication::translate("vorn::Job",
                                                   "the file was saved outside the chosen folder: %1")
                           .arg(QString::fromStdString(filepath))
                           .toStdString()),
                "bad");
            return leave(JobEnd::failed);
        }
        if (!fs::is_regular_file(outdir / utf8_path(filepath), ec)) {
            say(sink,
                failed(QCoreApplication::translate("vorn::Job", "the saved file is missing: %1")
                           .arg(QString::fromStdString(filepath))
                           .toStdString()),
                "bad");
            return leave(JobEnd::failed);
        }
        const fs::path fetched = outdir / utf8_path(filepath);
        SectionCut cut = SectionCut::reencoded;
        if (cuts_locally(o)) {
            // The fetched file is the section from the key frame before it; until the cut has replaced it,
            // it is no result, and a cancel or a failure removes it.
            const bool own = part_dir.empty();
            const fs::path work = own ? own_folder(outdir) : part_dir;
            fs::create_directories(work, ec);
            say(sink, QCoreApplication::translate("vorn::Job", "Cutting...").toStdString(), "dim");
            // The fetch's speed and time left say nothing about the cut.
            if (sink.rate)
                sink.rate(std::nullopt, std::nullopt);
            const CutOutcome c = cut_section({.input = fetched,
                                              .seconds = static_cast<double>(o.rng->second - o.rng->first),
                                              .work_dir = work,
                                              .ffmpeg = *ffmpeg,
                                              .ffprobe = ffprobe_for(*ffmpeg),
                                              .stop = ctl.stop,
                                              .progress = [&](double pct) {
                                                  bar.cut(pct);
                                                  char text[32];
                                                  std::snprintf(text, sizeof text, "Cutting... %.1f%%", pct);
                                                  say(sink, text, "dim");
                                              }});
            if (own)
                fs::remove_all(work, ec);
            if (c.way == CutWay::stopped || stop_asked()) {
                const JobEnd end = stop_asked().value_or(JobEnd::cancelled);
                if (end != JobEnd::paused)
                    fs::remove(fetched, ec);
                return leave(end);
            }
            if (c.way == CutWay::failed) {
                fs::remove(fetched, ec);
                say(sink, failed(c.message), "bad");
                return leave(JobEnd::failed);
            }
            cut = c.way == CutWay::exact_ends ? SectionCut::exact_ends : SectionCut::reencoded;
            bar.cut(100);
        }
        const ContentStep content = finish_content(saved, o, fetched, *ffmpeg, ctl.stop);
        if (content.stopped || stop_asked())
            return leave(stop_asked().value_or(JobEnd::cancelled));
        res.filepath = path_text(fs::absolute(fetched, ec));
        std::string line = result_line(saved, now, cut) + content_result(content.outcome);
        if (sponsor_unreached)
            line += "   " + QCoreApplication::translate("vorn::Job",
                                                        "SponsorBlock could not be reached: no segments were "
                                                        "marked or removed")
                                .toStdString();
        say(sink, line, "ok");
        // Whatever yt-dlp left in the job's folder after the move is of no further use.
        return leave(JobEnd::done);
    } catch (const std::exception& e) {
        say(sink, failed(e.what()), "bad");
        return leave(JobEnd::failed);
    }
}

} // namespace vorn
