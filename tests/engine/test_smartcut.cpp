// Exact sections with the real yt-dlp and ffmpeg against the loopback site: H.264 with key frames every
// 2 s and every 0.48 s is copied between its first and last key frames and re-encoded only at the ends;
// H.264 with open groups and VP9 are re-encoded whole. Either way the result starts and ends on the very
// pictures asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/cut/smartcut.h"
#include "engine/job/job.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/param_name.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::MediaSite;
using test::Recorder;

constexpr double FRAME = 1.0 / test::MEDIA_FPS;

FfmpegConfig no_fetch(const fs::path& empty_dir) {
    FfmpegConfig cfg;
    cfg.dir = empty_dir;
    cfg.url.clear();
    return cfg;
}

std::string ffmpeg_quiet(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"-nostdin", "-v", "error", "-y"};
    all.insert(all.end(), args.begin(), args.end());
    std::string out;
    const int rc = test::run_program("ffmpeg", all, &out);
    return rc == 0 ? out : "exit " + std::to_string(rc) + ": " + out;
}

// The luma plane of picture n (in display order) of a file's video.
std::string luma(const fs::path& file, int n, const fs::path& scratch) {
    const fs::path out = scratch / ("luma-" + std::to_string(n) + ".raw");
    const std::string err =
        ffmpeg_quiet({"-i", file.string(), "-map", "0:v:0", "-vf", "select=eq(n\\," + std::to_string(n) + ")",
                      "-vsync", "0", "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "gray", out.string()});
    EXPECT_EQ(err, "");
    std::ifstream in(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double psnr(const std::string& a, const std::string& b) {
    if (a.empty() || a.size() != b.size())
        return 0;
    double se = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const double d = static_cast<unsigned char>(a[i]) - static_cast<unsigned char>(b[i]);
        se += d * d;
    }
    return se == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * static_cast<double>(a.size()) / se);
}

struct Packet {
    double pts = 0;
    bool key = false;
    std::string hash;
};

// The video's packets in decode order, hashed with their parameter sets taken out: the copied groups
// carry the source's SPS and PPS in band, so the join decodes whichever pieces come before them; every
// other byte must be the source's.
std::vector<Packet> slices(const fs::path& file, const fs::path& scratch, const std::string& tag) {
    const fs::path bare = scratch / (tag + "-bare.mp4");
    EXPECT_EQ(ffmpeg_quiet({"-i", file.string(), "-map", "0:v:0", "-c", "copy", "-bsf:v",
                            "filter_units=remove_types=7|8", bare.string()}),
              "");
    std::string out;
    // Quiet: without their parameter sets the pieces' packets cannot be parsed, only hashed, and the
    // parser's complaints would land in the JSON.
    EXPECT_EQ(test::run_program("ffprobe",
                                {"-v", "quiet", "-select_streams", "v:0", "-show_entries",
                                 "packet=pts_time,flags,data_hash", "-show_data_hash", "MD5", "-of", "json",
                                 bare.string()},
                                &out),
              0);
    std::vector<Packet> packets;
    const json doc = json::parse(out);
    for (const json& p : doc["packets"])
        packets.push_back({std::stod(p["pts_time"].get<std::string>()),
                           p["flags"].get<std::string>().find('K') != std::string::npos,
                           p["data_hash"].get<std::string>()});
    return packets;
}

// The sound's packets, hashed, in order.
std::vector<std::string> sound_packets(const fs::path& file) {
    std::string out;
    EXPECT_EQ(test::run_program("ffprobe",
                                {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=data_hash",
                                 "-show_data_hash", "MD5", "-of", "json", file.string()},
                                &out),
              0);
    std::vector<std::string> hashes;
    const json doc = json::parse(out);
    for (const json& p : doc["packets"])
        hashes.push_back(p["data_hash"].get<std::string>());
    return hashes;
}

struct Times {
    double video_start = 0, audio_start = 0, video_length = 0, audio_length = 0;
    int pictures = 0;
};

// As the container states them; Matroska states no length, which its packets then give.
Times times_of(const fs::path& file) {
    std::string out;
    EXPECT_EQ(test::run_program("ffprobe",
                                {"-v", "error", "-count_packets", "-show_entries",
                                 "stream=index,codec_type,start_time,duration,nb_read_packets:packet=stream_"
                                 "index,pts_time,duration_time",
                                 "-of", "json", file.string()},
                                &out),
              0);
    Times t;
    const json doc = json::parse(out);
    for (const json& s : doc["streams"]) {
        double start = std::stod(s.value("start_time", "0")), length = std::stod(s.value("duration", "0"));
        if (!s.contains("duration")) {
            double end = start;
            for (const json& p : doc["packets"])
                if (p["stream_index"] == s["index"] && p.contains("pts_time"))
                    end = std::max(end, std::stod(p["pts_time"].get<std::string>()) +
                                            std::stod(p.value("duration_time", "0")));
            length = end - start;
        }
        if (s["codec_type"] == "video") {
            t.video_start = start;
            t.video_length = length;
            t.pictures = std::stoi(s.value("nb_read_packets", "0"));
        } else if (s["codec_type"] == "audio") {
            t.audio_start = start;
            t.audio_length = length;
        }
    }
    return t;
}

struct CutCase {
    const char* what;
    const char* id;     // the site's record
    const char* vcodec; // the form's choice
    const char* acodec;
    const char* source; // its video in the site's media folder
    long long from, to;
    bool exact_ends;   // copied in the middle
    bool sound_copied; // the source's own AAC packets
    const char* done;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << c.what;
}

class ExactCut : public testing::TestWithParam<CutCase> {
protected:
    test::TempDir out_, ffmpeg_dir_, scratch_;
};

TEST_P(ExactCut, StartsAndEndsOnThePicturesAskedFor) {
    const CutCase& c = GetParam();
    Recorder rec;
    const DownloadOptions o = test::options_in(out_.path(), 240, c.vcodec, c.acodec, "Best available", false,
                                               std::make_pair(c.from, c.to));
    const JobResult r = run(MediaSite::shared().watch_url(c.id), o, rec.sink(), MediaSite::engine_env(),
                            no_fetch(ffmpeg_dir_.path()));
    ASSERT_EQ(r.end, JobEnd::done) << rec.last_status();
    EXPECT_EQ(rec.last_status(), c.done);
    const auto files = test::files_in(out_.path());
    ASSERT_EQ(files.size(), 1u) << "no piece, no fetched file, no folder of the job's is left";
    const fs::path file = r.filepath;
    const fs::path source = test::site_media_dir() / c.source;

    // Every picture of the section and no other, with the sound starting and ending with them.
    const int want = static_cast<int>((c.to - c.from) * test::MEDIA_FPS);
    const Times t = times_of(file);
    EXPECT_EQ(t.pictures, want);
    EXPECT_NEAR(t.video_length, static_cast<double>(c.to - c.from), FRAME + 1e-3);
    // WebM starts its pictures after the Opus encoder's delay, as the source does (7 ms).
    EXPECT_NEAR(t.video_start, 0, 0.01);
    EXPECT_NEAR(t.audio_start, t.video_start, FRAME);
    EXPECT_NEAR(t.audio_length, t.video_length, FRAME);
    EXPECT_EQ(ffmpeg_quiet({"-i", file.string(), "-f", "null", "-"}), "") << "a full decode reports no error";
    // One stream to a decoder: the pieces declare what the copied groups do.
    const auto video = [](const fs::path& f) {
        const json probed = test::probe(f);
        for (const json& s : probed["streams"])
            if (s["codec_type"] == "video")
                return s;
        return json();
    };
    if (c.exact_ends) {
        const json got = video(file), want = video(source);
        for (const char* key : {"codec_name", "profile", "level", "pix_fmt", "width", "height", "time_base"})
            EXPECT_EQ(got[key], want[key]) << key;
    }

    // The first picture is the source's at the start, the last the one before the end: closer to it
    // than to either neighbour, and near the source itself where only the ends were re-encoded.
    const int first = static_cast<int>(c.from * test::MEDIA_FPS),
              last = static_cast<int>(c.to * test::MEDIA_FPS) - 1;
    const std::string head = luma(file, 0, scratch_.path()), tail = luma(file, want - 1, scratch_.path());
    const double head_db = psnr(head, luma(source, first, scratch_.path()));
    const double tail_db = psnr(tail, luma(source, last, scratch_.path()));
    EXPECT_GT(head_db, psnr(head, luma(source, first - 1, scratch_.path())));
    EXPECT_GT(head_db, psnr(head, luma(source, first + 1, scratch_.path())));
    EXPECT_GT(tail_db, psnr(tail, luma(source, last - 1, scratch_.path())));
    EXPECT_GT(tail_db, psnr(tail, luma(source, last + 1, scratch_.path())));
    // However it was encoded, a picture from a second away scores far below this.
    EXPECT_GT(head_db, 25);
    EXPECT_GT(tail_db, 25);
    if (c.exact_ends) {
        EXPECT_GT(head_db, 40);
        EXPECT_GT(tail_db, 40);
    }
    if (!c.exact_ends)
        return;

    // Between the first and the last key frame of the section every packet is the source's own.
    const auto src = slices(source, scratch_.path(), "source");
    const auto got = slices(file, scratch_.path(), "cut");
    double k1 = 1e9, k2 = -1;
    for (const Packet& p : src) {
        if (p.key && p.pts >= static_cast<double>(c.from) - 1e-3)
            k1 = std::min(k1, p.pts);
        if (p.key && p.pts <= static_cast<double>(c.to) + 1e-3)
            k2 = std::max(k2, p.pts);
    }
    ASSERT_LT(k1, k2) << "the case needs a whole group inside the section";
    EXPECT_GT(k1, static_cast<double>(c.from)) << "the case needs its start inside a group";
    EXPECT_LT(k2, static_cast<double>(c.to)) << "the case needs its end inside a group";
    std::map<long, std::string> cut_by_picture;
    for (const Packet& p : got)
        cut_by_picture[std::lround((p.pts + static_cast<double>(c.from)) / FRAME)] = p.hash;
    int compared = 0;
    for (const Packet& p : src) {
        if (p.pts < k1 - 1e-3 || p.pts >= k2 - 1e-3)
            continue;
        const long n = std::lround(p.pts / FRAME);
        EXPECT_EQ(cut_by_picture[n], p.hash) << "picture " << n;
        ++compared;
    }
    EXPECT_EQ(compared, std::lround((k2 - k1) / FRAME));

    // AAC in MP4 is copied, not re-encoded: the cut's sound is a run of the source's own packets, from the
    // one that holds the start (its edit list trims the rest, which the times above check).
    if (!c.sound_copied)
        return;
    const auto src_sound = sound_packets(source), cut_sound = sound_packets(file);
    ASSERT_FALSE(cut_sound.empty());
    EXPECT_NE(std::search(src_sound.begin(), src_sound.end(), cut_sound.begin(), cut_sound.end()),
              src_sound.end())
        << "the cut's sound is not the source's packets";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, ExactCut,
    testing::Values(CutCase{"H.264 with a key frame every 2 s", "gop50", "H.264 (most compatible)",
                            "AAC (most compatible)", "gop50.mp4", 1, 5, true, true,
                            "Done - 180p cut 0:01-0:05, cut exactly, re-encoded only at the ends"},
                    CutCase{"H.264 with a key frame every 0.48 s", "gop12", "H.264 (most compatible)",
                            "AAC (most compatible)", "gop12.mp4", 1, 4, true, true,
                            "Done - 180p cut 0:01-0:04, cut exactly, re-encoded only at the ends"},
                    CutCase{"H.264 with open groups", "open50", "H.264 (most compatible)",
                            "AAC (most compatible)", "open50.mp4", 1, 5, false, false,
                            "Done - 180p cut 0:01-0:05, re-encoded for an exact cut"},
                    CutCase{"VP9 and Opus", "clip", "VP9", "Opus (best quality)", "v240.webm", 2, 5, false, false,
                            "Done - 240p cut 0:02-0:05, re-encoded for an exact cut"},
                    // Fetched into WebM, whose muxer would move the key frame before the start to time 0.
                    CutCase{"VP9 and Opus in WebM starting inside a group", "vp9gop50", "VP9",
                            "Opus (best quality)", "vp9gop50.webm", 1, 5, false, false,
                            "Done - 180p cut 0:01-0:05, re-encoded for an exact cut"}),
    [](const auto& info) { return test::param_name(info.param.what); });

// Seconds 1 to 5 of the site's record `id` as H.264 and AAC, saved in `out`.
JobResult cut_1_to_5(const char* id, Recorder& rec, const fs::path& out, const fs::path& ffmpeg_dir) {
    const DownloadOptions o = test::options_in(out, 240, "H.264 (most compatible)", "AAC (most compatible)",
                                               "Best available", false, std::make_pair(1LL, 5LL));
    return run(MediaSite::shared().watch_url(id), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir));
}

TEST(ExactCutProgress, RunsOverTheFetchAndTheCutWithoutGoingBack) {
    test::TempDir out, ffmpeg_dir;
    Recorder rec;
    ASSERT_EQ(cut_1_to_5("gop50", rec, out.path(), ffmpeg_dir.path()).end, JobEnd::done) << rec.last_status();
    const auto bar = rec.progress();
    ASSERT_FALSE(bar.empty());
    for (std::size_t i = 1; i < bar.size(); ++i)
        EXPECT_GE(bar[i], bar[i - 1]) << "step " << i;
    EXPECT_EQ(bar.back(), 100);
    bool fetching = false, cutting = false;
    for (const std::string& s : rec.statuses()) {
        fetching = fetching || s.rfind("Downloading... ", 0) == 0;
        cutting = cutting || (s.rfind("Cutting... ", 0) == 0 && s.back() == '%');
    }
    EXPECT_TRUE(fetching);
    EXPECT_TRUE(cutting);
}

TEST(ExactCutCheck, AMatroskaSectionWhosePicturesLostTheirTimesFailsPlainly) {
    // H.264 fetched into Matroska: the pictures before the start come without times, so no cut could
    // tell where the section starts. The job says so instead of calling pictures from before it done.
    test::TempDir out, ffmpeg_dir;
    Recorder rec;
    EXPECT_EQ(cut_1_to_5("mkv50", rec, out.path(), ffmpeg_dir.path()).end, JobEnd::failed);
    EXPECT_EQ(rec.last_status(),
              "Failed: the fetched section holds pictures without times, so its start cannot be found");
    EXPECT_TRUE(test::files_in(out.path()).empty()) << "neither the fetched file nor a piece is left";
}

TEST(ExactCutCheck, AFileThatIsNoVideoIsNeverReportedCut) {
    // What the fetch left is not media at all: neither way can cut it, and the job says so plainly.
    test::TempDir dir;
    const fs::path input = dir.path() / "section.mp4";
    test::write_file(input, std::string(4096, 'x'));
    fs::create_directories(dir.path() / "work");
    test::TempDir no_ffmpeg_dir;
    const auto ffmpeg = have_ffmpeg(no_fetch(no_ffmpeg_dir.path()));
    ASSERT_TRUE(ffmpeg);
    const CutOutcome c = cut_section({.input = input,
                                      .seconds = 3,
                                      .work_dir = dir.path() / "work",
                                      .ffmpeg = *ffmpeg,
                                      .ffprobe = ffprobe_for(*ffmpeg),
                                      .stop = nullptr,
                                      .progress = {}});
    EXPECT_EQ(c.way, CutWay::failed);
    EXPECT_EQ(c.message.rfind("the section could not be re-encoded: ", 0), 0u) << c.message;
    EXPECT_EQ(test::read_file(input), std::string(4096, 'x')) << "the input is left as it was";
}

} // namespace
} // namespace vorn
