#include "engine/smartcut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "base/env.h"
#include "base/json.h"
#include "base/pathsearch.h"
#include "base/text.h"
#include "engine/cutplan.h"
#include "engine/runner.h"

namespace vorn {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Costs of the steps in units of one re-encoded picture, so the bar moves at an even pace: copying a
// packet and decoding a picture cost a small part of encoding one.
constexpr double COPY_COST = 0.02;
constexpr double DECODE_COST = 0.15;

// Quality of the re-encoded ends: a low CRF keeps them near the source (above 50 dB on the tests' media),
// and the few seconds they last make the extra bits cheap.
constexpr const char* END_CRF = "16";

// A title can hold ':' and so look like a protocol to ffmpeg; a file: URL is always a file.
std::string file_arg(const fs::path& p) {
    std::error_code ec;
    return "file:" + path_text(fs::absolute(p, ec));
}

struct Rational {
    long long num = 0, den = 1;
    double value() const { return den ? static_cast<double>(num) / static_cast<double>(den) : 0; }
};

Rational rational(const std::string& text) {
    Rational r;
    const auto slash = text.find('/');
    try {
        r.num = std::stoll(text.substr(0, slash));
        r.den = slash == std::string::npos ? 1 : std::stoll(text.substr(slash + 1));
    } catch (...) {
        return {0, 1};
    }
    return r.den > 0 && r.num >= 0 ? r : Rational{0, 1};
}

std::optional<long long> integer(const json& v) {
    if (v.is_number_integer())
        return v.get<long long>();
    return std::nullopt;
}

struct Stream {
    int index = -1;
    std::string codec, profile, pix_fmt, field_order;
    int level = 0;
    int reorder = 0;
    long long bit_rate = 0;
    double start = 0, duration = 0; // seconds, as the container states them
    Rational time_base, frame_rate;
};

struct Probed {
    Stream video, audio;
    std::vector<CutPacket> packets; // the video's, in decode order
    bool packets_complete = true;   // every video packet had both times
    std::vector<long long> shown;   // every video packet's presentation time: Matroska states no decode times
    bool shown_complete = true;     // every video packet had a presentation time
    // Where the sound's packets start and end, in seconds, for a container that states no length.
    std::optional<double> sound_from, sound_to;
};

// Times as ffmpeg reads them, in seconds. Rounded down to the microsecond, so a picture at exactly that
// time is never dropped by a seek that lands a hair after it.
std::string seconds_text(long long ticks, Rational tb) {
    const long double s = static_cast<long double>(ticks) * tb.num / tb.den;
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6Lf", std::floor(s * 1000000.0L) / 1000000.0L);
    return buf;
}

std::string plain_seconds(double s) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6f", s);
    return buf;
}

// Reports the cut's progress over steps of known cost, never backwards.
class Progress {
public:
    explicit Progress(const std::function<void(double)>& fn) : fn_(fn) {}
    void plan(double total) { total_ = done_ + total; }
    void step_done(double cost) {
        done_ += cost;
        show(0);
    }
    void show(double within) {
        if (!fn_ || total_ <= 0)
            return;
        const double pct = std::clamp((done_ + within) * 100 / total_, 0.0, 100.0);
        if (pct > shown_) {
            shown_ = pct;
            fn_(pct);
        }
    }

private:
    const std::function<void(double)>& fn_;
    double done_ = 0, total_ = 0, shown_ = 0;
};

struct Runner {
    const CutRequest& r;
    Progress& progress;

    // Runs a tool; ffmpeg's "frame=" progress lines move the bar by cost_per_frame each.
    EngineOutput run(const fs::path& program, std::vector<std::string> args,
                     double cost_per_frame = 0) const {
        return run_tool(
            program, args,
            [&](std::string_view line) {
                if (cost_per_frame > 0 && line.substr(0, 6) == "frame=") {
                    try {
                        progress.show(std::stod(std::string(line.substr(6))) * cost_per_frame);
                    } catch (...) {
                    }
                }
            },
            {}, r.stop);
    }
    bool stopped(const EngineOutput& o) const { return o.stopped || (r.stop && r.stop->requested()); }
};

std::optional<Probed> probe(const Runner& run, const fs::path& file, bool with_packets, bool* stopped) {
    std::vector<std::string> args = {"-v", "error", "-of", "json"};
    std::string entries =
        "stream=index,codec_type,codec_name,profile,level,pix_fmt,field_order,time_base,bit_rate,"
        "avg_frame_rate,r_frame_rate,has_b_frames,start_time,duration";
    if (with_packets)
        entries += ":packet=stream_index,pts,dts,duration,flags";
    args.insert(args.end(), {"-show_entries", entries, file_arg(file)});
    std::string out;
    const EngineOutput o = run_tool(
        run.r.ffprobe, args,
        [&out](std::string_view line) {
            out.append(line);
            out.push_back('\n');
        },
        {}, run.r.stop);
    if (run.stopped(o)) {
        *stopped = true;
        return std::nullopt;
    }
    if (o.crashed || o.exit_code != 0)
        return std::nullopt;
    const json doc = parse_bounded(out).value_or(json());
    if (!doc.is_object())
        return std::nullopt;
    Probed p;
    for (const json& s : doc.value("streams", json::array())) {
        Stream st;
        st.index = s.value("index", -1);
        st.codec = s.value("codec_name", "");
        st.profile = s.value("profile", "");
        st.pix_fmt = s.value("pix_fmt", "");
        st.field_order = s.value("field_order", "");
        st.level = s.value("level", 0);
        st.reorder = s.value("has_b_frames", 0);
        st.time_base = rational(s.value("time_base", ""));
        st.frame_rate = rational(s.value("avg_frame_rate", ""));
        if (st.frame_rate.num == 0)
            st.frame_rate = rational(s.value("r_frame_rate", ""));
        try {
            st.bit_rate = std::stoll(s.value("bit_rate", "0"));
            st.start = std::stod(s.value("start_time", "0"));
            st.duration = std::stod(s.value("duration", "0"));
        } catch (...) {
        }
        const std::string type = s.value("codec_type", "");
        if (type == "video" && p.video.index < 0)
            p.video = st;
        else if (type == "audio" && p.audio.index < 0)
            p.audio = st;
    }
    for (const json& k : doc.value("packets", json::array())) {
        const int stream = k.value("stream_index", -2);
        const auto pts = integer(k.value("pts", json())), dts = integer(k.value("dts", json()));
        if (stream == p.audio.index && pts) {
            const double tb = p.audio.time_base.value();
            const double from = static_cast<double>(*pts) * tb,
                         to = static_cast<double>(*pts + integer(k.value("duration", json())).value_or(0)) * tb;
            p.sound_from = std::min(p.sound_from.value_or(from), from);
            p.sound_to = std::max(p.sound_to.value_or(to), to);
        }
        if (stream != p.video.index)
            continue;
        if (pts)
            p.shown.push_back(*pts);
        else
            p.shown_complete = false;
        if (!pts || !dts) {
            p.packets_complete = false;
            continue;
        }
        p.packets.push_back({*pts, *dts, k.value("flags", "").find('K') != std::string::npos});
    }
    return p;
}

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

bool joinable(const Stream& v) {
    const bool progressive =
        v.field_order.empty() || v.field_order == "progressive" || v.field_order == "unknown";
    return v.codec == "h264" && v.pix_fmt == "yuv420p" && progressive && x264_profile(v.profile) &&
           v.time_base.num > 0 && v.frame_rate.num > 0;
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

// An MP4 or MOV file, by its name, as the fetch names it after its container. The fetch keeps the
// pictures before the section's start in it at negative times behind an edit list, and ffmpeg seeks in it
// as in any file. Matroska and WebM keep them at negative times too, but a seek in such a file lands
// groups away from where it was asked; those are only ever read from their start.
bool mp4_family(const fs::path& file) {
    const std::string ext = ascii_lower(path_text(file.extension()));
    return ext == ".mp4" || ext == ".m4v" || ext == ".mov";
}

// Whether the sound can be copied instead of re-encoded and still start exactly with the first picture.
// The copy starts at the AAC frame that holds the section's start; MP4 keeps the frames before it with
// negative times and writes an edit list that drops the samples before the start, so a player begins at
// the start's own sample, and the last frame overruns the end by less than its 21 ms. Other containers
// have no such list (Matroska would play the whole first frame early), and other codecs' frames are
// longer or need the frames before them to decode, so those are re-encoded.
bool sound_copyable(const Stream& a, const fs::path& out) {
    return a.codec == "aac" && mp4_family(out);
}

std::string last_line(const std::string& err) {
    std::string_view t = trim(err);
    const auto nl = t.rfind('\n');
    return std::string(trim(nl == std::string_view::npos ? t : t.substr(nl + 1)));
}

// A stretch of the result to decode, in seconds from its start; no length: to the end.
struct Window {
    double from = 0;
    std::optional<double> length;
};

struct Check {
    int frames = -1;      // pictures the file must hold; -1: not counted
    double seconds = 0;   // its length
    double tolerance = 0; // one picture
    // The pictures to decode; empty: all of them. The sound is always decoded whole.
    std::vector<Window> windows;
};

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

// The end of every command that writes a result: progress on stdout, the index in front for MP4.
std::vector<std::string> output_args(const fs::path& out) {
    std::vector<std::string> args;
    if (mp4_family(out))
        args.insert(args.end(), {"-movflags", "+faststart"});
    args.insert(args.end(), {"-progress", "pipe:1", "-nostats", file_arg(out)});
    return args;
}

bool replace(const fs::path& from, const fs::path& to, std::string* why) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec)
        *why = "the cut file cannot replace the fetched one: " + ec.message();
    return !ec;
}

// The section re-encoded at the two places it must be and copied everywhere else. Nothing when the
// pieces could not be made or joined; the caller then re-encodes the section whole.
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
        return {CutWay::failed, "the fetched section holds pictures without times, so its start cannot be found"};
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
    std::vector<std::string> args = {"-nostdin", "-v",   "error", "-y",   "-copyts", "-i",
                                     file_arg(r.input), "-map", "0:v:0", "-map", "0:a:0?",
                                     "-ss",      "0",    "-t",    plain_seconds(r.seconds)};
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
