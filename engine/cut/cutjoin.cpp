// The exact cut's pieces: the two ends re-encoded as the source was encoded, the groups between copied,
// and the three joined with the sound cut to the pictures.
#include <algorithm>
#include <fstream>
#include <thread>
#include <utility>

#include "base/text.h"
#include "engine/cut/cutparts.h"

namespace vorn::cutting {

namespace {

// Quality of the re-encoded ends: a low CRF keeps them near the source (above 50 dB on the tests' media),
// and the few seconds they last make the extra bits cheap.
constexpr const char* END_CRF = "16";

// The x264 profile that writes the same profile as the source's, or nothing for one it cannot match.
std::optional<std::string> x264_profile(const std::string& ffprobe_profile) {
    if (ffprobe_profile == "High")
        return "high";
    if (ffprobe_profile == "Main")
        return "main";
    if (ffprobe_profile == "Constrained Baseline" || ffprobe_profile == "Baseline")
        return "baseline";
    return std::nullopt;
}

// The encoder of the re-encoded ends. x264's fastest preset, three times as fast as the next at 1080p,
// with back what the source's profile has and the preset leaves out (CABAC, the 8x8 transform, B-frames),
// so the pieces declare the same profile and level as the copied groups. They keep the source's picture
// reordering depth too, so that decode times stay in order where they meet the copied groups.
// `threads` 0 leaves x264 its own count.
std::vector<std::string> end_encoder(const Stream& v, unsigned threads) {
    const std::string profile = *x264_profile(v.profile);
    std::vector<std::string> args = {"-c:v",  "libx264",    "-preset", "ultrafast", "-crf",
                                     END_CRF, "-profile:v", profile,   "-pix_fmt",  "yuv420p"};
    if (v.level > 0)
        args.insert(args.end(), {"-level", std::to_string(v.level)});
    std::string params = "deblock=1";
    if (profile != "baseline") {
        params += ":cabac=1:weightb=1";
        if (v.reorder > 0)
            params += ":b-adapt=0:bframes=3:b-pyramid=" + std::string(v.reorder > 1 ? "normal" : "none");
    }
    if (profile == "high")
        params += ":8x8dct=1";
    if (threads > 0)
        params += ":threads=" + std::to_string(threads);
    args.insert(args.end(), {"-x264-params", params});
    return args;
}

// The audio cut exactly: decoded from the section's start and encoded again in its own codec.
std::vector<std::string> audio_encoder(const Stream& a) {
    std::vector<std::string> args = {"-c:a"};
    if (a.codec == "opus")
        args.push_back("libopus");
    else if (a.codec == "mp3")
        args.push_back("libmp3lame");
    else
        args.push_back("aac");
    args.insert(args.end(), {"-b:a", std::to_string(a.bit_rate > 0 ? std::clamp(a.bit_rate, 32000LL, 512000LL)
                                                                   : 192000LL)});
    return args;
}

} // namespace

bool joinable(const Stream& v) {
    const bool progressive =
        v.field_order.empty() || v.field_order == "progressive" || v.field_order == "unknown";
    return v.codec == "h264" && v.pix_fmt == "yuv420p" && progressive && x264_profile(v.profile) &&
           v.time_base.num > 0 && v.frame_rate.num > 0;
}

bool sound_copyable(const Stream& a, const fs::path& out) {
    return a.codec == "aac" && mp4_family(out);
}

std::vector<std::string> output_args(const fs::path& out) {
    std::vector<std::string> args;
    if (mp4_family(out))
        args.insert(args.end(), {"-movflags", "+faststart"});
    args.insert(args.end(), {"-progress", "pipe:1", "-nostats", file_arg(out)});
    return args;
}

std::optional<fs::path> cut_exact_ends(const Runner& run, const Probed& p, const CutPlan& plan,
                                       double seconds, bool copy_sound, Check* check, bool* stopped) {
    const CutRequest& r = run.r;
    const Stream& v = p.video;
    const std::string den = std::to_string(v.time_base.den);
    // Both ends at once share the cores between them: each decodes and encodes on its half, which spends
    // a fifth less CPU than two sets of threads handing pictures to each other across every core.
    unsigned threads = 0;
    if (plan.head.frames > 0 && plan.tail.frames > 0)
        threads = std::max(1u, std::thread::hardware_concurrency() / 2);
    const std::vector<std::string> encode = end_encoder(v, threads);

    struct Made {
        std::string name;
        const CutPiece* piece;
    };
    // A copy ends where its packets' decode times reach the next key frame's: halfway between the two
    // is safe from rounding either way. A copy that runs to the stream's end needs no limit.
    std::string copy_limit;
    const auto next = static_cast<std::size_t>(plan.middle_first + plan.middle.frames);
    if (next < p.packets.size())
        copy_limit =
            seconds_text((p.packets[next - 1].dts + p.packets[next].dts) / 2 - plan.middle.from, v.time_base);
    enum class Ran { ok, failed, stopped };
    // Makes one piece; `report` moves the bar, which only the calling thread may do.
    const auto piece = [&](const std::string& name, const CutPiece& c, bool copy, bool report) -> Ran {
        if (c.frames == 0)
            return Ran::ok;
        std::vector<std::string> args = {"-nostdin", "-v", "error", "-y"};
        if (!copy && threads > 0)
            args.insert(args.end(), {"-threads", std::to_string(threads)});
        // ffmpeg's own seek, not a demuxer's: a seek into an MP4 whose pictures are reordered can land on
        // the group before, and ffmpeg drops what a copy gets from before the start.
        args.insert(args.end(), {"-ss", seconds_text(c.from, v.time_base), "-i", file_arg(r.input), "-map",
                                 "0:v:0", "-an", "-sn", "-dn"});
        // A stream copy counts its pictures by decode time; "-frames:v" on a copy that starts after
        // pictures marked for discarding writes a broken index.
        if (copy) {
            args.insert(args.end(), {"-c:v", "copy"});
            if (!copy_limit.empty())
                args.insert(args.end(), {"-t", copy_limit});
        } else {
            args.insert(args.end(), {"-frames:v", std::to_string(c.frames)});
            args.insert(args.end(), encode.begin(), encode.end());
        }
        args.insert(args.end(), {"-video_track_timescale", den, "-progress", "pipe:1", "-nostats",
                                 file_arg(r.work_dir / name)});
        const EngineOutput o = run.run(r.ffmpeg, args, report ? (copy ? COPY_COST : 1.0) : 0);
        if (run.stopped(o))
            return Ran::stopped;
        if (o.crashed || o.exit_code != 0)
            return Ran::failed;
        if (report)
            run.progress.step_done(c.frames * (copy ? COPY_COST : 1.0));
        return Ran::ok;
    };
    // The three pieces are made at the same time: the ends do not depend on each other, and the copy of
    // the middle mostly waits on the disk. The tail and the middle run on threads of their own and
    // report no progress; the head runs here.
    const auto beside = [&](const std::string& name, const CutPiece& c, bool copy, Ran* ran) {
        return std::thread([&, name, copy, ran] {
            try {
                *ran = piece(name, c, copy, false);
            } catch (...) {
                *ran = Ran::failed;
            }
        });
    };
    Ran head = Ran::ok, middle = Ran::ok, tail = Ran::ok;
    std::thread tail_thread = beside("tail.mp4", plan.tail, false, &tail);
    std::thread middle_thread = beside("middle.mp4", plan.middle, true, &middle);
    try {
        head = piece("head.mp4", plan.head, false, true);
    } catch (...) {
        head = Ran::failed;
    }
    tail_thread.join();
    middle_thread.join();
    if (head == Ran::stopped || middle == Ran::stopped || tail == Ran::stopped) {
        *stopped = true;
        return std::nullopt;
    }
    if (head != Ran::ok || middle != Ran::ok || tail != Ran::ok)
        return std::nullopt;
    run.progress.step_done(plan.tail.frames + plan.middle.frames * COPY_COST);
    std::vector<Made> made;
    for (const auto& [name, c] : {std::pair<const char*, const CutPiece*>{"head.mp4", &plan.head},
                                  {"middle.mp4", &plan.middle},
                                  {"tail.mp4", &plan.tail}})
        if (c->frames > 0)
            made.push_back({name, c});

    // Each piece's length is set, not measured: the next piece starts where the section's next picture
    // is shown, whatever its container says.
    std::ofstream list(r.work_dir / "pieces.txt", std::ios::binary);
    list << "ffconcat version 1.0\n";
    for (std::size_t i = 0; i < made.size(); ++i) {
        list << "file '" << made[i].name << "'\n";
        if (i + 1 < made.size())
            list << "duration " << seconds_text(made[i + 1].piece->from - made[i].piece->from, v.time_base)
                 << "\n";
    }
    list.close();
    if (!list)
        return std::nullopt;

    const int frames = plan.head.frames + plan.middle.frames + plan.tail.frames;
    const fs::path out = r.work_dir / ("cut" + r.input.extension().string());
    std::vector<std::string> args = {"-nostdin", "-v",
                                     "error",    "-y",
                                     "-f",       "concat",
                                     "-i",       file_arg(r.work_dir / "pieces.txt"),
                                     "-ss",      "0",
                                     "-t",       plain_seconds(seconds),
                                     "-i",       file_arg(r.input),
                                     "-map",     "0:v:0"};
    if (p.audio.index >= 0) {
        args.insert(args.end(), {"-map", "1:a:0"});
        if (copy_sound) {
            args.insert(args.end(), {"-c:a", "copy"});
        } else {
            const auto a = audio_encoder(p.audio);
            args.insert(args.end(), a.begin(), a.end());
        }
    }
    args.insert(args.end(), {"-c:v", "copy", "-video_track_timescale", den});
    const auto tail_args = output_args(out);
    args.insert(args.end(), tail_args.begin(), tail_args.end());
    const EngineOutput o = run.run(r.ffmpeg, args, COPY_COST);
    if (run.stopped(o)) {
        *stopped = true;
        return std::nullopt;
    }
    if (o.crashed || o.exit_code != 0)
        return std::nullopt;
    run.progress.step_done(frames * COPY_COST);
    *check = {frames, 0, 0, {}};
    return out;
}

} // namespace vorn::cutting
