#include "engine/cut/smartcut.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <system_error>
#include <vector>

#include "base/env.h"
#include "base/pathsearch.h"
#include "base/text.h"
#include "engine/cut/cutparts.h"

namespace vorn {

using namespace cutting;

namespace {

bool replace(const fs::path& from, const fs::path& to, std::string* why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        *why = "the cut file cannot replace the fetched one: " + ec.message();
    return !ec;
}

} // namespace

fs::path ffprobe_for(const fs::path& ffmpeg) {
#ifdef _WIN32
    const char* name = "ffprobe.exe";
#else
    const char* name = "ffprobe";
#endif
    const fs::path beside = ffmpeg.parent_path() / name;
    if (is_program(beside))
        return beside;
    return find_on_path(name, env_value("PATH").value_or(""), env_value("PATHEXT").value_or(""))
        .value_or(fs::path());
}

CutOutcome cut_section(const CutRequest& r) {
    Progress progress(r.progress);
    const Runner run{r, progress};
    bool stopped = false;
    const auto stop = [] { return CutOutcome{CutWay::stopped, {}}; };

    std::optional<Probed> probed;
    if (!r.ffprobe.empty()) {
        probed = probe(run, r.input, true, &stopped);
        if (stopped)
            return stop();
    }
    // Matroska writes the pictures before the section's start at negative times, but H.264's, whose
    // order of decoding differs from that of showing, come out of it without times: where the section
    // starts among them is lost, and any cut would start on pictures from before it.
    if (probed && !probed->shown_complete && !mp4_family(r.input))
        return {CutWay::failed,
                "the fetched section holds pictures without times, so its start cannot be found"};
    // The section's pictures as this file shows them, and the length of one.
    double frame = 0;
    Check check{-1, r.seconds, 0, {}};
    if (probed && probed->video.frame_rate.num > 0) {
        frame = 1.0 / probed->video.frame_rate.value();
        long long last = 0;
        for (const long long pts : probed->shown)
            last = std::max(last, pts);
        const double ends = static_cast<double>(last) * probed->video.time_base.value() + frame;
        check.seconds = std::min(r.seconds, ends);
        check.tolerance = frame;
    }

    if (probed && joinable(probed->video) && probed->packets_complete && mp4_family(r.input)) {
        const Rational tb = probed->video.time_base;
        const auto to =
            static_cast<long long>(std::llround(r.seconds * static_cast<double>(tb.den) / tb.num));
        if (const auto plan = plan_cut(probed->packets, 0, to)) {
            const int frames = plan->head.frames + plan->middle.frames + plan->tail.frames;
            progress.plan(plan->head.frames + plan->tail.frames + (plan->middle.frames + frames) * COPY_COST +
                          2 * (plan->head.frames + plan->tail.frames) * DECODE_COST);
            Check made;
            // A copied sound that fails the check is re-encoded before the whole section is.
            const bool copy_sound = probed->audio.index >= 0 && sound_copyable(probed->audio, r.input);
            for (const bool copy : copy_sound ? std::vector<bool>{true, false} : std::vector<bool>{false}) {
                const auto out = cut_exact_ends(run, *probed, *plan, r.seconds, copy, &made, &stopped);
                if (stopped)
                    return stop();
                if (!out)
                    break;
                Check want = check;
                want.frames = made.frames;
                want.windows = joins(*probed, *plan);
                const auto bad = verify(run, *out, want, &stopped);
                if (stopped)
                    return stop();
                std::string why;
                if (!bad && replace(*out, r.input, &why))
                    return {CutWay::exact_ends, {}};
                if (!bad)
                    break;
            }
        }
    }

    // The whole section re-encoded with the container's own encoders, as a cut with forced key frames does.
    const double pictures = frame > 0 ? r.seconds / frame : r.seconds * 30;
    progress.plan(pictures * (1 + DECODE_COST));
    const fs::path out = r.work_dir / ("whole" + r.input.extension().string());
    // Read from the start with the file's own times and trimmed on the way out, not sought: a seek into
    // Matroska lands groups off, and MP4's start is the key frame before the section anyway.
    std::vector<std::string> args = {
        "-nostdin", "-v",   "error",  "-y",  "-copyts", "-i", file_arg(r.input),       "-map",
        "0:v:0",    "-map", "0:a:0?", "-ss", "0",       "-t", plain_seconds(r.seconds)};
    const auto tail_args = output_args(out);
    args.insert(args.end(), tail_args.begin(), tail_args.end());
    const EngineOutput o = run.run(r.ffmpeg, args, 1.0);
    if (run.stopped(o))
        return stop();
    if (o.crashed || o.exit_code != 0)
        return {CutWay::failed, "the section could not be re-encoded: " + last_line(o.err)};
    progress.step_done(pictures);
    const auto bad = verify(run, out, check, &stopped);
    if (stopped)
        return stop();
    if (bad)
        return {CutWay::failed, *bad};
    std::string why;
    if (!replace(out, r.input, &why))
        return {CutWay::failed, why};
    return {CutWay::reencoded, {}};
}

} // namespace vorn
