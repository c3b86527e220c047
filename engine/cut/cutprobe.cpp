// Reading the fetched file with ffprobe, and the small texts every tool of the cut is given.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <system_error>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "base/text.h"
#include "engine/cut/cutparts.h"

namespace vorn::cutting {

using nlohmann::json;

namespace {

// Turns "30000/1001" into {30000, 1001} and a bare "25" into {25, 1}. Text that does not parse, a
// zero or negative denominator such as "0/0", or a negative numerator gives 0/1, so callers can
// always divide by den and can test num == 0 for "unknown".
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

} // namespace

// The "file:" prefix makes the ffmpeg tools read the rest as a plain path, so a colon in a name is
// not taken for a protocol, nor a leading dash for an option.
std::string file_arg(const fs::path& p) {
    std::error_code ec;
    return "file:" + path_text(fs::absolute(p, ec));
}

// Rounds down to the microsecond, so the text does not name a time after the tick: 2 ticks of 1/3
// s give 0.666666, where plain_seconds would print 0.666667.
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

// Sets *stopped only when the job was stopped; a crash, a failing exit code or unusable JSON gives
// just nullopt. Callers must therefore look at *stopped before they treat an empty result as a
// failed probe.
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
    // A failed parse becomes a null value, which the object test below then turns away as well.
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
        // A stream without a usable average rate reads as 0/1 here, so the other reported rate
        // fills in.
        if (st.frame_rate.num == 0)
            st.frame_rate = rational(s.value("r_frame_rate", ""));
        try {
            st.bit_rate = std::stoll(s.value("bit_rate", "0"));
            st.start = std::stod(s.value("start_time", "0"));
            st.duration = std::stod(s.value("duration", "0"));
        } catch (...) {
        }
        const std::string type = s.value("codec_type", "");
        // The first stream of each type wins; once its index is set, later ones of that type are
        // passed over.
        if (type == "video" && p.video.index < 0)
            p.video = st;
        else if (type == "audio" && p.audio.index < 0)
            p.audio = st;
    }
    for (const json& k : doc.value("packets", json::array())) {
        // The default -2 differs from the -1 of a stream without an index, so a packet without a
        // stream number matches neither stream.
        const int stream = k.value("stream_index", -2);
        const auto pts = integer(k.value("pts", json())), dts = integer(k.value("dts", json()));
        if (stream == p.audio.index && pts) {
            const double tb = p.audio.time_base.value();
            const double from = static_cast<double>(*pts) * tb,
                         to = static_cast<double>(*pts + integer(k.value("duration", json())).value_or(0)) *
                              tb;
            // Widens the sound's range packet by packet. With a time base of 1/48000, a packet at
            // 48000 lasting 1024 ticks covers 1.0 to about 1.0213 s; a missing duration counts as
            // zero.
            p.sound_from = std::min(p.sound_from.value_or(from), from);
            p.sound_to = std::max(p.sound_to.value_or(to), to);
        }
        if (stream != p.video.index)
            continue;
        if (pts)
            p.shown.push_back(*pts);
        else
            p.shown_complete = false;
        // A picture needs both times to enter the packet list, but only pts to count as shown.
        // cut_section plans a cut only when this list is complete.
        if (!pts || !dts) {
            p.packets_complete = false;
            continue;
        }
        p.packets.push_back({*pts, *dts, k.value("flags", "").find('K') != std::string::npos});
    }
    return p;
}

bool mp4_family(const fs::path& file) {
    const std::string ext = ascii_lower(path_text(file.extension()));
    return ext == ".mp4" || ext == ".m4v" || ext == ".mov";
}

// Trimming first keeps a closing newline from yielding an empty line: "a\nb\n" gives "b".
std::string last_line(const std::string& err) {
    std::string_view t = trim(err);
    const auto nl = t.rfind('\n');
    return std::string(trim(nl == std::string_view::npos ? t : t.substr(nl + 1)));
}

} // namespace vorn::cutting
