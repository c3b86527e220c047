// Checking a cut before it replaces the fetched file: every picture decodes without an error, and the
// streams hold the pictures planned over the section's length, the sound in step with them.
#include <algorithm>
#include <cmath>
#include <thread>

#include "base/text.h"
#include "engine/cut/cutparts.h"

namespace vorn::cutting {

namespace {

// Every picture of the windows and all of the sound decode without a word on ffmpeg's error level. Each
// window is decoded by an ffmpeg of its own on its share of the cores, side by side; the last one also
// decodes the sound.
std::optional<std::string> check_decode(const Runner& run, const fs::path& file, const Check& want,
                                        bool* stopped) {
    const bool whole = want.windows.empty();
    const std::vector<Window> windows = whole ? std::vector<Window>{Window{}} : want.windows;
    const auto count = static_cast<unsigned>(windows.size());
    const unsigned threads = count > 1 ? std::max(1u, std::thread::hardware_concurrency() / count) : 0;
    const auto command = [&](std::size_t i) {
        const Window& w = windows[i];
        std::vector<std::string> args = {"-nostdin", "-v", "error"};
        if (threads > 0)
            args.insert(args.end(), {"-threads", std::to_string(threads)});
        if (!whole)
            args.insert(args.end(), {"-ss", plain_seconds(w.from)});
        if (w.length)
            args.insert(args.end(), {"-t", plain_seconds(*w.length)});
        args.insert(args.end(), {"-i", file_arg(file)});
        if (whole)
            args.insert(args.end(), {"-map", "0:v:0", "-map", "0:a?"});
        else if (i + 1 == windows.size())
            args.insert(args.end(), {"-i", file_arg(file), "-map", "0:v:0", "-map", "1:a?"});
        else
            args.insert(args.end(), {"-map", "0:v:0"});
        args.insert(args.end(), {"-f", "null", "-progress", "pipe:1", "-nostats", "-"});
        return args;
    };
    // Only the calling thread moves the bar: the first window reports, the others run beside it.
    std::vector<EngineOutput> outputs(windows.size());
    std::vector<std::thread> beside;
    for (std::size_t i = 1; i < windows.size(); ++i)
        beside.emplace_back([&, i] {
            try {
                outputs[i] = run.run(run.r.ffmpeg, command(i));
            } catch (...) {
                outputs[i].crashed = true;
            }
        });
    try {
        outputs[0] = run.run(run.r.ffmpeg, command(0), DECODE_COST);
    } catch (...) {
        outputs[0].crashed = true;
    }
    for (std::thread& t : beside)
        t.join();
    for (const EngineOutput& o : outputs)
        if (run.stopped(o)) {
            *stopped = true;
            return std::nullopt;
        }
    for (const EngineOutput& o : outputs)
        if (o.crashed || o.exit_code != 0 || !trim(o.err).empty())
            return "the cut file does not decode cleanly: " + last_line(o.err);
    return std::nullopt;
}

// The video holds the pictures planned over the section's length, and the sound starts and ends with it.
std::optional<std::string> check_streams(const Runner& run, const fs::path& file, const Check& want,
                                         bool* stopped) {
    const auto p = probe(run, file, true, stopped);
    if (*stopped)
        return std::nullopt;
    if (!p || p->video.index < 0 || p->shown.empty())
        return "the cut file cannot be read";
    if (want.frames >= 0 && static_cast<int>(p->shown.size()) != want.frames)
        return "the cut file holds " + std::to_string(p->shown.size()) + " pictures instead of " +
               std::to_string(want.frames);
    const auto [low, high] = std::minmax_element(p->shown.begin(), p->shown.end());
    const long long first = *low, last = *high;
    const double tb = p->video.time_base.value();
    const double frame = p->video.frame_rate.num > 0 ? 1.0 / p->video.frame_rate.value() : want.tolerance;
    const double length = static_cast<double>(last - first) * tb + frame;
    if (std::abs(length - want.seconds) > want.tolerance + tb)
        return "the cut file is " + plain_seconds(length) + " s long instead of " +
               plain_seconds(want.seconds);
    if (std::abs(static_cast<double>(first) * tb) > want.tolerance + tb)
        return "the cut file's pictures start late";
    // The sound starts with the pictures and lasts as long, give or take one picture and one of its own
    // frames (an AAC frame is about 21 ms).
    constexpr double SOUND_FRAME = 0.05;
    if (p->audio.index < 0)
        return std::nullopt;
    double sound_start = p->audio.start, sound_length = p->audio.duration;
    if (sound_length <= 0 && p->sound_from && p->sound_to) {
        sound_start = *p->sound_from;
        sound_length = *p->sound_to - *p->sound_from;
    }
    if (std::abs(sound_start - static_cast<double>(first) * tb) > want.tolerance + tb ||
        std::abs(sound_length - length) > want.tolerance + SOUND_FRAME)
        return "the cut file's sound is out of step with its pictures";
    return std::nullopt;
}

} // namespace

// A file passes when ffmpeg decodes every picture without a word on its error level, and its streams
// pass check_streams. The two run at the same time: the probe reads the index and waits on the disk while
// the decode keeps the cores busy.
std::optional<std::string> verify(const Runner& run, const fs::path& file, const Check& want, bool* stopped) {
    std::optional<std::string> streams_bad;
    bool streams_stopped = false;
    std::thread streams;
    if (!run.r.ffprobe.empty())
        streams = std::thread([&] {
            try {
                streams_bad = check_streams(run, file, want, &streams_stopped);
            } catch (...) {
                streams_bad = "the cut file cannot be read";
            }
        });
    std::optional<std::string> decode_bad;
    try {
        decode_bad = check_decode(run, file, want, stopped);
    } catch (...) {
        decode_bad = "the cut file cannot be decoded";
    }
    if (streams.joinable())
        streams.join();
    if (*stopped || streams_stopped) {
        *stopped = true;
        return std::nullopt;
    }
    return streams_bad ? streams_bad : decode_bad;
}

// What of an exact cut is decoded to check it: every picture the cut encoded and where the decoder
// first meets the copied groups. The head is decoded on past the first copied key frame by as many
// pictures as can wait in the reorder buffer and two more, so the copied groups' own parameter sets take
// over; the tail from its own key frame, where the decoder switches to the encoder's sets again. The
// groups between are the source's own packets, which the count and the times of the whole file check;
// decoding them as well, or the whole last group before the tail, would cost more than the rest of the
// cut (a full decode of a minute of 1080p takes several seconds on two cores).
std::vector<Window> joins(const Probed& p, const CutPlan& plan) {
    const double tb = p.video.time_base.value();
    const double frame = 1.0 / p.video.frame_rate.value();
    const long long base = plan.head.frames > 0 ? plan.head.from : plan.middle.from;
    const double past_key = (p.video.reorder + 2) * frame;
    std::vector<Window> windows;
    if (plan.head.frames > 0 || plan.tail.frames == 0)
        windows.push_back({0, static_cast<double>(plan.middle.from - base) * tb + past_key});
    // Half a picture in, so a seek that rounds lands on the tail's key frame, not the group before it.
    if (plan.tail.frames > 0)
        windows.push_back({static_cast<double>(plan.tail.from - base) * tb + frame / 2, std::nullopt});
    return windows;
}

} // namespace vorn::cutting
