#pragma once
// The parts of the exact cut (engine/cut/smartcut.h) that its planning, joining and checking share: what
// ffprobe says of the fetched file, the cut's progress, the tools run for it, and the check a result
// must pass. Private to engine/cut.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/runner.h"
#include "engine/cut/cutplan.h"
#include "engine/cut/smartcut.h"

namespace vorn::cutting {

namespace fs = std::filesystem;

// Costs of the steps in units of one re-encoded picture, so the bar moves at an even pace: copying a
// packet and decoding a picture cost a small part of encoding one.
inline constexpr double COPY_COST = 0.02;
inline constexpr double DECODE_COST = 0.15;

// A title can hold ':' and so look like a protocol to ffmpeg; a file: URL is always a file.
std::string file_arg(const fs::path& p);

struct Rational {
    long long num = 0, den = 1;
    double value() const { return den ? static_cast<double>(num) / static_cast<double>(den) : 0; }
};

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
std::string seconds_text(long long ticks, Rational tb);
std::string plain_seconds(double s);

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

// What ffprobe says of a file's first video and audio streams, and with_packets also of every packet.
// Nothing when it cannot be read; *stopped when the job's stop was asked.
std::optional<Probed> probe(const Runner& run, const fs::path& file, bool with_packets, bool* stopped);

// An MP4 or MOV file, by its name, as the fetch names it after its container. The fetch keeps the
// pictures before the section's start in it at negative times behind an edit list, and ffmpeg seeks in it
// as in any file. Matroska and WebM keep them at negative times too, but a seek in such a file lands
// groups away from where it was asked; those are only ever read from their start.
bool mp4_family(const fs::path& file);

std::string last_line(const std::string& err);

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

// The result checked: nothing when it passes, else why it does not (engine/cut/cutcheck.cpp).
std::optional<std::string> verify(const Runner& run, const fs::path& file, const Check& want, bool* stopped);

// What of an exact cut is decoded to check it (engine/cut/cutcheck.cpp).
std::vector<Window> joins(const Probed& p, const CutPlan& plan);

// Whether the source's video can be cut with re-encoded ends and joined to its copied groups.
bool joinable(const Stream& v);

// Whether the sound can be copied and still start exactly with the first picture.
bool sound_copyable(const Stream& a, const fs::path& out);

// The end of every command that writes a result: progress on stdout, the index in front for MP4.
std::vector<std::string> output_args(const fs::path& out);

// The section re-encoded at the two places it must be and copied everywhere else (engine/cut/cutjoin.cpp).
// Nothing when the pieces could not be made or joined; the caller then re-encodes the section whole.
std::optional<fs::path> cut_exact_ends(const Runner& run, const Probed& p, const CutPlan& plan,
                                       double seconds, bool copy_sound, Check* check, bool* stopped);

} // namespace vorn::cutting
