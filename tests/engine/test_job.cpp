// The download job with the real yt-dlp and ffmpeg against the loopback site: what is saved, what the
// job reports on the way, and every way it can fail.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <QProcessEnvironment>
#include <QStringList>

#include "engine/core/estimate.h"
#include "engine/core/load.h"
#include "engine/core/runner.h"
#include "engine/job/job.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::MediaSite;
using test::Recorder;
using namespace std::chrono_literals;

// Both programs found on PATH, nothing fetched.
FfmpegConfig no_fetch(const fs::path& empty_dir) {
    // A program that PATH lacks is then neither in this folder nor fetched, as the cleared URL
    // leaves nothing to download. A test may also pass a folder that does hold the programs.
    FfmpegConfig cfg;
    cfg.dir = empty_dir;
    cfg.url.clear();
    return cfg;
}

struct Streamed {
    std::string codec_type, codec_name;
    int height = 0;
};

// Fields that ffprobe leaves out get defaults: a sound stream has no height, so it is listed with
// 0.
std::vector<Streamed> streams_of(const fs::path& file) {
    std::vector<Streamed> out;
    const json probed = test::probe(file);
    for (const json& s : probed["streams"])
        out.push_back({s.value("codec_type", ""), s.value("codec_name", ""), s.value("height", 0)});
    return out;
}

// Takes the first stream of that type. Without one the result is empty, which fails a comparison
// with any codec's name.
std::string codec_of(const std::vector<Streamed>& ss, const std::string& type) {
    for (const auto& s : ss)
        if (s.codec_type == type)
            return s.codec_name;
    return "";
}

int height_of(const std::vector<Streamed>& ss) {
    for (const auto& s : ss)
        if (s.codec_type == "video")
            return s.height;
    return 0;
}

// ffprobe writes the duration as text, such as "3.000000", so it is parsed instead of read as a
// number.
double duration_of(const fs::path& file) {
    return std::stod(test::probe(file)["format"]["duration"].get<std::string>());
}

// GoogleTest makes a new fixture object for each test, so the folders start empty. The site is
// shared, and its request counts run on from test to test; tests therefore compare a count with
// the one they took beforehand.
class Job : public testing::Test {
protected:
    void SetUp() override { site_ = &MediaSite::shared(); }

    // Runs a job to its end and checks what every job must do: enable the button once, at the very end.
    Recorder download(const std::string& link, const DownloadOptions& o,
                      const EngineEnv& env = MediaSite::engine_env()) {
        Recorder rec;
        // run works in the calling thread and returns when the job is over, so the recorded events
        // are complete on the next line.
        run(link, o, rec.sink(), env, no_fetch(ffmpeg_dir_.path()));
        const auto events = rec.events();
        EXPECT_EQ(rec.enables(), 1) << link;
        EXPECT_TRUE(!events.empty() && events.back().kind == "enable") << link;
        return rec;
    }

    // The only file the job saved.
    fs::path saved_file() {
        // Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns
        // a value. With no file the empty path keeps front() from being called on an empty list.
        const auto files = test::files_in(out_.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }

    MediaSite* site_ = nullptr;
    test::TempDir out_;
    test::TempDir ffmpeg_dir_;
};

TEST_F(Job, WholeVideoIsMergedToMp4AtTheHeightAsked) {
    // Counts before the download: the two streams that must be fetched, and the sum of the four
    // files that must not be. The sum stays the same only if none of the four is asked for.
    const long v240 = site_->requests("/media/v240.mp4"), a128 = site_->requests("/media/a128.m4a");
    const long others = site_->requests("/media/v144.mp4") + site_->requests("/media/v240.webm") +
                        site_->requests("/media/a96.webm") + site_->requests("/media/muxed.mp4");
    const DownloadOptions o = test::options_in(out_.path(), 240);
    const Recorder rec = download(site_->watch_url("clip"), o);

    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a");
    EXPECT_EQ(rec.last_kind(), "ok");
    const fs::path file = saved_file();
    EXPECT_EQ(file.filename(), "Loopback clip.mp4");
    const auto ss = streams_of(file);
    EXPECT_EQ(height_of(ss), 240);
    EXPECT_EQ(codec_of(ss, "video"), "h264");
    EXPECT_EQ(codec_of(ss, "audio"), "aac");

    // The streams the estimate resolves are the ones the download fetched, and no others.
    const Streams picked =
        select_streams(extract_info(site_->watch_url("clip"), MediaSite::engine_env()),
                       build_format(o.height, o.vcodec, o.acodec, o.abitrate, o.audio_only));
    EXPECT_EQ(picked.video["format_id"], "v240");
    EXPECT_EQ(picked.audio["format_id"], "a128");
    EXPECT_GT(site_->requests("/media/v240.mp4"), v240);
    EXPECT_GT(site_->requests("/media/a128.m4a"), a128);
    EXPECT_EQ(site_->requests("/media/v144.mp4") + site_->requests("/media/v240.webm") +
                  site_->requests("/media/a96.webm") + site_->requests("/media/muxed.mp4"),
              others);
}

TEST_F(Job, AListsLinkDownloadedWithoutALoadGivesOneVideoNotTheWholeList) {
    const DownloadOptions o = test::options_in(out_.path(), 240);
    // The link goes straight to the job, with no step in between that picks entries. Had the whole
    // list been saved, saved_file() would find more than one file.
    const Recorder rec = download(site_->list_url("bare"), o);
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a");
    EXPECT_EQ(saved_file().filename(), "Loopback clip.mp4");
}

// A site that sorts by its own fields: the estimate names the streams the download then takes, where a
// selection on a written-out record (re-sorted in yt-dlp's default order) would say 240p and 128 kbit/s.
TEST_F(Job, TheEstimateNamesWhatASiteThatSortsItsOwnWayGives) {
    const auto hits = [&](const char* file) { return site_->requests(std::string("/media/") + file); };
    const long v240 = hits("v240.mp4"), a128 = hits("a128.m4a"), v144 = hits("v144.mp4"),
               a48 = hits("a48.m4a");
    const DownloadOptions o = test::options_in(out_.path(), 240);
    const json info = extract_info(site_->watch_url("sorted"), MediaSite::engine_env());
    const Streams picked =
        select_streams(info, build_format(o.height, o.vcodec, o.acodec, o.abitrate, o.audio_only));
    // The cap alone does not decide this: 144 and 240 both meet height<=240, and "bestvideo" then
    // takes the one the site ranks higher. The sound goes the same way, to a48.
    EXPECT_EQ(picked.video["format_id"], "v144");
    EXPECT_EQ(picked.audio["format_id"], "a48");
    // Without a section the text says "whole video", and the height in it is that of the stream
    // picked, 144p, not the 240p that was asked for.
    const std::string chip = estimate_text(picked, 6, std::nullopt, false, o.abitrate);
    EXPECT_NE(chip.find("(144p, whole video)"), std::string::npos) << chip;

    download(site_->watch_url("sorted"), o);
    EXPECT_EQ(height_of(streams_of(saved_file())), 144);
    // The counts tie the estimate to the real download: the two streams it named were fetched, and
    // the two a default order would prefer were not touched.
    EXPECT_GT(hits("v144.mp4"), v144);
    EXPECT_GT(hits("a48.m4a"), a48);
    EXPECT_EQ(hits("v240.mp4"), v240);
    EXPECT_EQ(hits("a128.m4a"), a128);
}

TEST_F(Job, TwoStreamsReportProgressTwiceAndTheBarDropsForTheSecond) {
    const Recorder rec = download(site_->watch_url("clip"), test::options_in(out_.path(), 144));
    const auto statuses = rec.statuses();
    // Stops here if there is too little to examine, since front() below needs at least one entry.
    ASSERT_GE(statuses.size(), 3u);
    EXPECT_EQ(statuses.front(), "Starting...");
    EXPECT_EQ(rec.last_status(), "Done - 144p   video: avc1   audio: mp4a");

    // Each stream runs up to its own "finished" (100, "Merging / converting..."); the second stream's first
    // report takes the bar back down.
    const auto pct = rec.progress();
    int finished = 0;
    bool dropped_after_finish = false;
    for (std::size_t i = 0; i < pct.size(); ++i) {
        EXPECT_GE(pct[i], 0);
        EXPECT_LE(pct[i], 100);
        // A 100 counts as a drop only if a lower value follows it. The last entry has no follower,
        // so the index is checked before pct[i + 1] is read.
        if (pct[i] == 100 && i + 1 < pct.size() && pct[i + 1] < 100)
            dropped_after_finish = true;
        finished += pct[i] == 100;
    }
    EXPECT_GE(finished, 2);
    EXPECT_TRUE(dropped_after_finish);
    int merging = 0, downloading = 0;
    for (const auto& s : statuses) {
        merging += s == "Merging / converting...";
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix. The same form is used throughout these tests.
        if (s.rfind("Downloading... ", 0) == 0) {
            ++downloading;
            EXPECT_EQ(s.back(), '%') << s;
            // "Downloading... " is 15 characters long, so index 15 is the first character of the
            // percentage. yt-dlp pads that text with blanks, which would show up here.
            EXPECT_NE(s[15], ' ') << "the engine's percentage is trimmed: " << s;
        }
    }
    EXPECT_GE(merging, 2);
    EXPECT_GE(downloading, 2);
}

TEST_F(Job, ACodecTheSiteLacksFallsBackAndSaysSo) {
    // No stream matches av01, so the selector's alternatives with the video codec fail and those
    // without it take over. The best height is then 240, below the 1080 asked, and that difference
    // adds the note.
    const Recorder rec = download(site_->watch_url("clip"), test::options_in(out_.path(), 1080, "AV1"));
    const std::string line = rec.last_status();
    EXPECT_EQ(line.rfind("Done - 240p   video: ", 0), 0u) << line;
    const std::string note = "   (240p was the highest available for this codec)";
    // Must stop the test on a short line: the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(line.size(), note.size());
    EXPECT_EQ(line.substr(line.size() - note.size()), note);
    EXPECT_EQ(height_of(streams_of(saved_file())), 240);
}

TEST_F(Job, Vp9AndOpusWhenAsked) {
    const Recorder rec =
        download(site_->watch_url("clip"), test::options_in(out_.path(), 240, "VP9", "Opus (best quality)"));
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: vp9   audio: opus");
    const fs::path file = saved_file();
    // The container stays MP4 even for VP9 with Opus, because the download fixes the merge format
    // whatever the codecs are.
    EXPECT_EQ(file.extension(), ".mp4");
    const auto ss = streams_of(file);
    EXPECT_EQ(codec_of(ss, "video"), "vp9");
    EXPECT_EQ(codec_of(ss, "audio"), "opus");
}

TEST_F(Job, ASectionIsCutExactlyAndNamedForIt) {
    // The pair is start and end in seconds, not start and length: 1 to 4 gives 3 seconds,
    // "0:01-0:04" in the status and "_1-4s" in the file name.
    const DownloadOptions o =
        test::options_in(out_.path(), 240, "H.264 (most compatible)", "AAC (most compatible)",
                         "Best available", false, std::make_pair(1, 4));
    const Recorder rec = download(site_->watch_url("clip"), o);
    // The clip has a key frame every second, so this section is copied whole; only its sound is encoded.
    EXPECT_EQ(rec.last_status(), "Done - 240p cut 0:01-0:04, cut exactly, re-encoded only at the ends");
    const fs::path file = saved_file();
    EXPECT_EQ(file.filename(), "Loopback clip_1-4s.mp4");
    // The slack is the length of one frame plus 0.03 s, since a file can end only on a whole frame
    // and a whole packet of sound. A cut at the wrong key frame would be off by about a second and
    // fail.
    EXPECT_NEAR(duration_of(file), 3.0, 1.0 / test::MEDIA_FPS + 0.03);
    const auto ss = streams_of(file);
    EXPECT_EQ(height_of(ss), 240);
    EXPECT_EQ(codec_of(ss, "audio"), "aac");

    // ffmpeg's own progress moves the bar during the fetch, where yt-dlp itself says nothing.
    bool cut_progress = false;
    for (const auto& s : rec.statuses())
        cut_progress = cut_progress || s.rfind("Downloading... ", 0) == 0;
    EXPECT_TRUE(cut_progress);
    for (double p : rec.progress()) {
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
    }
}

TEST_F(Job, AudioOnlyIsConvertedToTheChosenCodec) {
    struct Case {
        const char* acodec;
        const char* abitrate;
        const char* ext;
        const char* codec;
        int kbps; // 0: not checked
    };
    const Case cases[] = {
        // No quality asked: the encoder's own rate for this mono sound, where yt-dlp's default quality (5)
        // gives far less.
        {"MP3", "Best available", ".mp3", "mp3", 64},
        {"MP3", "128 kbps", ".mp3", "mp3", 128},
        {"Opus (best quality)", "Best available", ".opus", "opus", 0},
        {"Opus (best quality)", "96 kbps", ".opus", "opus", 0},
        {"AAC (most compatible)", "Best available", ".m4a", "aac", 0},
        {"AAC (most compatible)", "192 kbps", ".m4a", "aac", 0},
        {"Any (best available)", "Best available", ".opus", "opus", 0},
        {"Any (best available)", "96 kbps", ".opus", "opus", 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own folder. All of them save the same title, and several share an
        // extension, so one common folder would mix their files.
        test::TempDir out;
        Recorder rec;
        // A height and a video codec are passed as well; with audio only set they must have no
        // effect on the result.
        run(site_->watch_url("clip"), test::options_in(out.path(), 1080, "VP9", c.acodec, c.abitrate, true),
            rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
        EXPECT_EQ(rec.last_status(), "Done - audio saved to " + out.path().string())
            << c.acodec << c.abitrate;
        const auto files = test::files_in(out.path());
        ASSERT_EQ(files.size(), 1u) << c.acodec << " " << c.abitrate;
        EXPECT_EQ(files[0].filename(), std::string("Loopback clip") + c.ext);
        json probed = test::probe(files[0]);
        // The cover art an audio file gets by default is a picture stream beside the sound.
        json sound = json::array();
        for (const json& s : probed["streams"])
            if (s.value("codec_type", "") == "audio")
                sound.push_back(s);
        ASSERT_EQ(sound.size(), 1u);
        EXPECT_EQ(sound[0]["codec_name"], c.codec) << c.acodec;
        // ffprobe gives the rate as text in bits per second: "128000" becomes 128, and anything
        // from 120 to 136 passes. Only the MP3 rows state a rate; for the others the codec and the
        // extension are what counts.
        if (c.kbps) {
            EXPECT_NEAR(std::stod(sound[0]["bit_rate"].get<std::string>()) / 1000, c.kbps, 8);
        }
    }
}

TEST_F(Job, AnAudioSectionSaysItWasCut) {
    const DownloadOptions o =
        test::options_in(out_.path(), 1080, "VP9", "MP3", "Best available", true, std::make_pair(2, 5));
    const Recorder rec = download(site_->watch_url("clip"), o);
    // Sound is always reported as re-encoded: yt-dlp makes this cut itself while it converts, so
    // the wording for a video cut "only at the ends" does not apply.
    EXPECT_EQ(rec.last_status(), "Done - audio cut 0:02-0:05, re-encoded for an exact cut");
    const fs::path file = saved_file();
    EXPECT_EQ(file.filename(), "Loopback clip_2-5s.mp3");
    // 5 - 2 = 3 seconds. MP3 sound comes in frames of 1152 samples, about 26 ms at 44.1 kHz, so
    // the length cannot match to the millisecond.
    EXPECT_NEAR(duration_of(file), 3.0, 0.1);
}

TEST_F(Job, DashFragmentsAreJoinedIntoOneFile) {
    const Recorder rec = download(site_->watch_url("frag"), test::options_in(out_.path(), 1080));
    EXPECT_EQ(rec.last_status(),
              "Done - 240p   video: avc1   audio: mp4a   (240p was the highest available for this codec)");
    // The length shows that no fragment is missing: a lost one would make the file shorter than
    // the source by more than the 0.2 s allowed.
    EXPECT_NEAR(duration_of(saved_file()), test::MEDIA_SECONDS, 0.2);
}

TEST_F(Job, AMissingFragmentIsAFailureNotAGap) {
    const Recorder rec = download(site_->watch_url("gap"), test::options_in(out_.path(), 1080));
    EXPECT_EQ(rec.last_kind(), "bad");
    EXPECT_EQ(rec.last_status().rfind("Failed: ", 0), 0u) << rec.last_status();
    // The engine's own words follow ours: with fragments fetched at once its message names the fragment
    // or only the server's answer for it, depending on which fetch gave up first.
    const std::string why = rec.last_status();
    EXPECT_TRUE(why.find("fragment") != std::string::npos || why.find("HTTP Error 404") != std::string::npos)
        << why;
    // Leftover pieces under other extensions are accepted. Only an .mp4 would look like a finished
    // video to the user.
    for (const auto& f : test::files_in(out_.path()))
        EXPECT_NE(f.extension(), ".mp4") << "a file with a gap was left as if complete: " << f;
}

TEST_F(Job, TitlesAreMadeSafeAsFileNamesAndKeepTheirLetters) {
    json rec = test::clip_record();
    rec["id"] = "oddname";
    // Holds the characters Windows forbids in names, a tab, accented letters and a "../../" that
    // would climb out of the folder if the title were taken as a path.
    rec["title"] = "Tëst: a/b \"c\" <d>|e?*\\f ünïcødé ../../escape\tend";
    site_->put_video("oddname", rec);
    // The chosen folder is used as it is, even with characters that only file names must avoid.
    const fs::path folder = out_ / "50% off: $HOME.";
    const Recorder r = download(site_->watch_url("oddname"),
                                test::options_in(folder, 1080, "VP9", "MP3", "Best available", true));
    EXPECT_EQ(r.last_status(), "Done - audio saved to " + folder.string());
    const auto files = test::files_in(folder);
    ASSERT_EQ(files.size(), 1u);
    const std::string name = files[0].filename().string();
    // A slash cannot occur in a file name on Linux anyway, but the other characters could, and
    // they would make the file unusable on Windows.
    EXPECT_EQ(name.find_first_of("<>:\"/\\|?*\t"), std::string::npos) << name;
    EXPECT_NE(name.find("Tëst"), std::string::npos) << name;
    EXPECT_NE(name.find("ünïcødé"), std::string::npos) << name;
    // Only files directly in out_ are counted here, not the one in the folder below it. A title
    // followed as a path could have put the file at this level.
    EXPECT_EQ(test::files_in(out_.path()).size(), 0u);
}

TEST(JobNames, TooLongInTheWordsOfEachSystem) {
    // Linux reports error 36 and Windows error 206. Windows words its message in the system's
    // language, as the German row shows, so English text alone cannot decide. A missing path (2)
    // and a refused access (5) are other failures and must give false.
    const std::pair<const char*, bool> cases[] = {
        {"unable to open for writing: [Errno 36] File name too long: 'x.mp4.part'", true},
        {"[WinError 206] The filename or extension is too long: 'C:\\Users\\x\\y.mp4'", true},
        {"unable to rename file: [WinError 206] Der Dateiname oder die Erweiterung ist zu lang", true},
        {"unable to open for writing: [Errno 2] No such file or directory: 'x.mp4.part'", false},
        {"[WinError 5] Access is denied", false},
    };
    for (const auto& [message, expected] : cases)
        EXPECT_EQ(name_too_long(message), expected) << message;
}

TEST_F(Job, ATitleTooLongForAFileNameIsShortenedNotAFailure) {
    json rec = test::clip_record();
    rec["id"] = "longname";
    std::string title;
    for (int i = 0; i < 100; ++i)
        title += "\xE6\x98\xA0"; // 100 CJK letters: 300 bytes, more than a file name may hold
    rec["title"] = title;
    site_->put_video("longname", rec);
    const Recorder r = download(site_->watch_url("longname"), test::options_in(out_.path(), 144));
    EXPECT_EQ(r.last_status().rfind("Done - 144p", 0), 0u) << r.last_status();
    const fs::path file = saved_file();
    const std::string name = file.filename().string();
    // The usual limit of Linux file systems is 255 bytes, not letters. At 3 bytes a letter, at
    // most 85 of the 100 letters could fit even without the extension.
    EXPECT_LE(name.size(), 255u);
    // 30 bytes are exactly 10 letters of 3 bytes each, so the comparison does not split a letter.
    EXPECT_EQ(name.rfind(title.substr(0, 30), 0), 0u) << name; // it starts with the title's own letters
    EXPECT_EQ(file.extension(), ".mp4");
}

TEST_F(Job, FailuresOfTheEngineAreReportedAndNothingIsDone) {
    struct Case {
        std::string link;
        std::string starts;
        std::string contains;
    };
    // The first two links look like options. Read as one, "--version" would print a number and
    // succeed, so the expected failure shows that yt-dlp received them as links. The others fail
    // at later points: the page, the extractor and the connection.
    const Case cases[] = {
        {"--version", "Failed: ", "is not a valid URL"},
        {"-o /tmp/x", "Failed: ", "is not a valid URL"},
        {"not a link", "Failed: ", "is not a valid URL"},
        {site_->missing_url(), "Failed: ", "404"},
        {site_->nomedia_url(), "Failed: Unsupported URL", ""},
        {MediaSite::closed_port_url(), "Failed: ", "Connection refused"},
    };
    for (const Case& c : cases) {
        test::TempDir out;
        Recorder rec;
        run(c.link, test::options_in(out.path()), rec.sink(), MediaSite::engine_env(),
            no_fetch(ffmpeg_dir_.path()));
        const std::string line = rec.last_status();
        EXPECT_EQ(line.rfind(c.starts, 0), 0u) << c.link << ": " << line;
        // An empty text is found at position 0, so the row with nothing more to look for passes
        // this check by itself.
        EXPECT_NE(line.find(c.contains), std::string::npos) << c.link << ": " << line;
        // yt-dlp ends some of its errors with a request to report them to its own project. That
        // part must not reach the status line.
        EXPECT_EQ(line.find("please report"), std::string::npos) << line;
        EXPECT_EQ(rec.last_kind(), "bad");
        EXPECT_EQ(rec.enables(), 1);
        EXPECT_TRUE(test::files_in(out.path()).empty()) << c.link;
    }
}

TEST_F(Job, LongFailuresAreCutTo160Characters) {
    const std::string msg(300, 'z');
    test::FakeEngine fake("echo 'ERROR: " + msg + "' >&2; exit 1");
    Recorder rec = download("https://example.com/v", test::options_in(out_.path()), fake.env());
    // The limit applies to the reason alone: 8 characters of "Failed: " and 160 of the message
    // make 168. The engine's "ERROR: " is taken off before the cut, or it would use up 7 of the
    // 160.
    EXPECT_EQ(rec.last_status(), "Failed: " + std::string(160, 'z'));
}

TEST_F(Job, BrokenEnginesNeverEndInDone) {
    // This path lies inside the chosen folder but no file is ever made there, so it passes the
    // check of the folder and fails the one for existence.
    const std::string gone = (out_ / "gone.mp4").string();
    // A file that is there, but not in the chosen folder.
    test::TempDir other;
    const std::string elsewhere = (other / "there.mp4").string();
    test::write_file(other / "there.mp4", "x");
    struct Case {
        const char* what;
        std::string script;
        std::string status;
    };
    // Each script plays yt-dlp: progress and saved lines on standard output, errors on standard
    // error, then an exit code. Success needs exit code 0, a readable saved line, and a file that
    // exists inside the chosen folder. "a/../../up.mp4" has no file behind it yet is reported as
    // outside, so the folder is checked before existence. For a traceback the last line is the
    // reason shown.
    const Case cases[] = {
        {"garbage and success", "echo 'vorn:progress {oops'; echo 'random noise'; exit 0",
         "Failed: yt-dlp finished without reporting a saved file"},
        {"a crash", "echo 'vorn:progress {\"status\": \"downloading\"}'; kill -SEGV $$",
         "Failed: yt-dlp stopped before it finished"},
        {"a saved file that is not there",
         "echo 'vorn:saved {\"filepath\": \"" + gone + "\", \"height\": 720}'; exit 0",
         "Failed: the saved file is missing: " + gone},
        {"a saved file outside the chosen folder",
         "echo 'vorn:saved {\"filepath\": \"" + elsewhere + "\", \"height\": 720}'; exit 0",
         "Failed: the file was saved outside the chosen folder: " + elsewhere},
        {"a saved file above the chosen folder",
         "echo 'vorn:saved {\"filepath\": \"a/../../up.mp4\"}'; exit 0",
         "Failed: the file was saved outside the chosen folder: a/../../up.mp4"},
        {"a traceback",
         "echo 'Traceback (most recent call last):' >&2; echo 'OSError: disk full' >&2; exit 1",
         "Failed: OSError: disk full"},
        // Such lines once overflowed the stack when the job kept a copy.
        {"progress and saved lines nested 10,000 deep",
         "printf 'vorn:progress '; head -c 10000 /dev/zero | tr '\\0' '['; echo; "
         "printf 'vorn:saved {\"filepath\": \"" +
             gone +
             "\", \"x\": '; head -c 10000 /dev/zero | tr '\\0' '['; "
             "head -c 10000 /dev/zero | tr '\\0' ']'; echo '}'; exit 0",
         "Failed: yt-dlp finished without reporting a saved file"},
    };
    for (const Case& c : cases) {
        test::FakeEngine fake(c.script);
        const Recorder rec = download("https://example.com/v", test::options_in(out_.path()), fake.env());
        EXPECT_EQ(rec.last_status(), c.status) << c.what;
        EXPECT_EQ(rec.last_kind(), "bad") << c.what;
    }
}

TEST_F(Job, NoEngineNoFolderNoFfmpeg) {
    {
        // yt-dlp missing: the message names it and how to install it.
        test::TempDir empty;
        test::ScopedEnv path("PATH", empty.path().string());
        const Recorder rec = download(site_->watch_url("clip"), test::options_in(out_.path()));
        // The full list is compared: the missing engine must be the only message, without even
        // "Starting..." before it.
        EXPECT_EQ(rec.statuses(), std::vector<std::string>{ENGINE_MISSING_MESSAGE});
        EXPECT_EQ(rec.last_kind(), "bad");
    }
    {
        // A folder that cannot be made: a file stands where a parent folder should be.
        test::write_file(out_ / "blocker", "x");
        // "blocker" is an ordinary file, so no folder can be made below it, whatever rights the
        // user has.
        const Recorder rec =
            download(site_->watch_url("clip"), test::options_in(out_ / "blocker" / "videos"));
        EXPECT_EQ(rec.last_status().rfind("Failed: cannot create the folder ", 0), 0u) << rec.last_status();
        // The job gives up before it announces anything, so the failure is the only status.
        EXPECT_EQ(rec.statuses().size(), 1u);
    }
    {
        // No ffmpeg anywhere and no download configured: the fetch's text, then the job's.
        test::TempDir bin;
        // The link must be made before PATH is replaced on the next line, as find_engine() needs
        // the old one. Afterwards PATH offers yt-dlp and nothing else, so the job gets as far as
        // looking for ffmpeg.
        fs::create_symlink(*find_engine(), bin / "yt-dlp");
        test::ScopedEnv path("PATH", bin.path().string());
        const Recorder rec =
            download(site_->watch_url("clip"), test::options_in(out_ / "made" / "on" / "demand"));
        const auto statuses = rec.statuses();
        // The next check reads the last entry but one, and with fewer than two the index would
        // wrap round.
        ASSERT_GE(statuses.size(), 2u);
        // Two messages in this order: first why the fetch failed, then what that means for the
        // job. The second is the one that stays on screen.
        EXPECT_EQ(statuses[statuses.size() - 2].rfind("ffmpeg download failed: ", 0), 0u) << statuses[0];
        EXPECT_EQ(statuses.back(), FFMPEG_REQUIRED_MESSAGE);
        EXPECT_EQ(rec.last_kind(), "bad");
        // The folder is made before ffmpeg is looked for, with its parents.
        EXPECT_TRUE(fs::is_directory(out_ / "made" / "on" / "demand"));
    }
}

// The site's plugin and the job's ffmpeg folder reach the children only: the program's own environment
// is the same afterwards, and a call without the site's environment does not know the site.
TEST_F(Job, TheProgramsEnvironmentIsNeverChanged) {
    // ffmpeg in a folder that is not on PATH, as a fetched one is.
    test::TempDir own;
    for (const char* name : {"ffmpeg", "ffprobe"}) {
        const auto found = find_on_path(name, std::getenv("PATH"));
        ASSERT_TRUE(found) << name;
        fs::create_symlink(*found, own / name);
    }
    // Takes every variable with its value, so a change to PATH or a plugin path left behind by the
    // job would show in the comparison at the end.
    const QStringList before = QProcessEnvironment::systemEnvironment().toStringList();
    Recorder rec;
    // Unlike in the other tests, the folder given here does hold ffmpeg and ffprobe, so the job
    // has a folder of its own to hand to its child process.
    run(site_->watch_url("clip"), test::options_in(out_.path(), 144), rec.sink(), MediaSite::engine_env(),
        no_fetch(own.path()));
    EXPECT_EQ(rec.last_status(), "Done - 144p   video: avc1   audio: mp4a");
    const json info = extract_info(site_->watch_url("clip"), MediaSite::engine_env());
    // The site is still known when its environment is passed again. Without a codec filter the
    // pick is the Opus stream, as yt-dlp ranks Opus above AAC before it looks at the bitrate.
    EXPECT_EQ(select_streams(info, "bestaudio").audio["format_id"], "a96opus");
    EXPECT_EQ(QProcessEnvironment::systemEnvironment().toStringList(), before);
    try {
        // Called with the default environment. Had the earlier calls put the plugin's settings
        // into this process, the child would inherit them and find the site, and the line below
        // would record the failure.
        extract_info(site_->watch_url("clip"));
        ADD_FAILURE() << "the site's extractor was found without the site's environment";
    } catch (const EngineError& e) {
        EXPECT_NE(std::string(e.what()).find("Unsupported URL"), std::string::npos) << e.what();
    }
}

TEST_F(Job, KillingTheJobsGroupLeavesNoProcessBehind) {
    // A section makes yt-dlp start ffmpeg for the fetch, so there is a grandchild process that
    // killing yt-dlp alone would leave running.
    const DownloadOptions o =
        test::options_in(out_.path(), 240, "H.264 (most compatible)", "AAC (most compatible)",
                         "Best available", false, std::make_pair(1, 5));
    Recorder rec;
    std::thread job([&] {
        run(site_->watch_url("slow"), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
    });
    // Wait until yt-dlp has started ffmpeg on the slow media: two processes in the group, still two a
    // moment later (yt-dlp's short-lived ffmpeg and ffprobe version probes come and go at its start).
    std::vector<long long> groups;
    // Refreshes groups on every call. The variable is used again after the kill, so the check at
    // the end looks at the groups seen last.
    const auto two_running = [&] {
        groups = running_engine_groups();
        return !groups.empty() && test::processes_in_groups(groups).size() >= 2;
    };
    // Waits at least 300 × 50 ms = 15 seconds before giving up. A first sight of two processes
    // counts only if it is confirmed 300 ms later.
    for (int i = 0; i < 300; ++i) {
        if (two_running()) {
            std::this_thread::sleep_for(300ms);
            if (two_running())
                break;
        }
        std::this_thread::sleep_for(50ms);
    }
    ASSERT_FALSE(groups.empty());
    EXPECT_GE(test::processes_in_groups(groups).size(), 2u) << "ffmpeg never started";
    // Called from this thread while run waits in the other. The engine's death lets run return,
    // and only then can join() finish.
    kill_all_engine_children();
    job.join();

    // No stop was requested through a signal, so the job treats the end of its engine as a failure
    // and still enables the button once.
    EXPECT_EQ(rec.last_status(), "Failed: yt-dlp stopped before it finished");
    EXPECT_EQ(rec.enables(), 1);
    // Killed processes can take a moment to disappear, so up to 100 × 20 ms = 2 seconds are
    // allowed.
    for (int i = 0; i < 100 && !test::processes_in_groups(groups).empty(); ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(test::processes_in_groups(groups).empty());
}

TEST(Hook, DrivesTheBarAndTheStatusLine) {
    Recorder rec;
    const JobSink sink = rec.sink();
    // The bar gets done / total × 100, here 50 / 200 = 25. The text does not come from that sum
    // but from the engine's own string, with its blanks trimmed.
    hook({{"status", "downloading"},
          {"total_bytes", 200},
          {"downloaded_bytes", 50},
          {"_percent_str", " 25.0%"}},
         sink);
    // A null total counts as missing and the estimate takes its place: 900 / 1000 = 90.
    hook({{"status", "downloading"},
          {"total_bytes", nullptr},
          {"total_bytes_estimate", 1000},
          {"downloaded_bytes", 900},
          {"_percent_str", " 90.0% "}},
         sink);
    // No total: the bar stays, the text still moves; no percentage text: an empty one.
    hook({{"status", "downloading"}, {"downloaded_bytes", 10}, {"_percent_str", "  7.5%"}}, sink);
    // Zero is not used as a total, which avoids a division by zero, so the bar does not move.
    hook({{"status", "downloading"}, {"total_bytes", 0}, {"total_bytes_estimate", 0}}, sink);
    // "finished" sets 100 without any count of bytes done. It ends one stream, not the job, which
    // is why the text speaks of merging.
    hook({{"status", "finished"}, {"total_bytes", 1000}}, sink);
    // An unknown status and a record without one both change nothing, although this one has counts
    // that would give 0.1 percent. That leaves three bar values and five texts from seven calls.
    hook({{"status", "error"}, {"total_bytes", 1000}, {"downloaded_bytes", 1}}, sink);
    hook({{"downloaded_bytes", 1}}, sink);
    EXPECT_EQ(rec.progress(), (std::vector<double>{25, 90, 100}));
    EXPECT_EQ(rec.statuses(),
              (std::vector<std::string>{"Downloading... 25.0%", "Downloading... 90.0%", "Downloading... 7.5%",
                                        "Downloading... ", "Merging / converting..."}));
    for (const auto& e : rec.events()) {
        if (e.kind.rfind("status:", 0) == 0) {
            EXPECT_EQ(e.kind, "status:dim");
        }
    }
}

// Counts that are negative, absurd or divide into infinity never move the bar outside 0..100.
TEST(Hook, KeepsTheBarBetweenEmptyAndFull) {
    struct Case {
        const char* what;
        json d;
        std::vector<double> progress;
    };
    // An empty list means that the bar is not touched, which differs from {0}, a move to the
    // start. 300 / 200 would be 150 and is held at 100; -50 / 200 would be -25 and is held at 0.
    // With a total of -200 the estimate is used instead, so 100 / 400 gives 25.
    const Case cases[] = {
        {"more done than the total", {{"total_bytes", 200}, {"downloaded_bytes", 300}}, {100}},
        {"a total of almost nothing", {{"total_bytes", 1e-300}, {"downloaded_bytes", 50}}, {100}},
        {"a negative count done", {{"total_bytes", 200}, {"downloaded_bytes", -50}}, {0}},
        {"a negative total is no total",
         {{"total_bytes", -200}, {"total_bytes_estimate", 400}, {"downloaded_bytes", 100}},
         {25}},
        {"only a negative total", {{"total_bytes", -200}, {"downloaded_bytes", 100}}, {}},
        {"an absurd total is no total", {{"total_bytes", 1e300}, {"downloaded_bytes", 100}}, {}},
    };
    for (const Case& c : cases) {
        Recorder rec;
        // The table is const, so the status that every case needs is added to a copy.
        json d = c.d;
        d["status"] = "downloading";
        hook(d, rec.sink());
        EXPECT_EQ(rec.progress(), c.progress) << c.what;
    }
}

TEST(ResultLine, NamesWhatWasReceived) {
    DownloadOptions o;
    o.outdir = "/videos/here";
    struct Case {
        json saved;
        int height;
        bool audio_only;
        std::optional<std::pair<long long, long long>> rng;
        const char* expected;
    };
    // The codec strings carry a profile after the first dot. The result line shows only the part
    // before it, "avc1" and "mp4a".
    const json h1080 = {{"height", 1080}, {"vcodec", "avc1.640028"}, {"acodec", "mp4a.40.2"}};
    const json h720 = {{"height", 720}, {"vcodec", "vp9"}, {"acodec", "opus"}};
    // The note about the highest height appears only when less came than was asked: 1080 for 2160
    // has it, 1080 for 720 does not. Times use hours only when needed: 3725 s = 1:02:05.
    // 4294967296 is 2^32 and would wrap to 0 in 32 bits, while 0.5 would be cut to 0; both must
    // show "?". The last range is beyond 32 bits too: 2500000000 s = 694444 h and 1600 s, so
    // 694444:26:40.
    const Case cases[] = {
        {h1080, 2160, false, std::nullopt,
         "Done - 1080p   video: avc1   audio: mp4a   (1080p was the highest available for this codec)"},
        {h1080, 1080, false, std::nullopt, "Done - 1080p   video: avc1   audio: mp4a"},
        {h1080, 720, false, std::nullopt, "Done - 1080p   video: avc1   audio: mp4a"},
        {json::object(), 1080, false, std::nullopt, "Done - ?   video: ?   audio: ?"},
        {{{"height", nullptr}, {"vcodec", ""}, {"acodec", "mp4a"}},
         1080,
         false,
         std::nullopt,
         "Done - ?   video: ?   audio: mp4a"},
        {h720, 1080, false, std::make_pair(65, 150),
         "Done - 720p cut 1:05-2:30, re-encoded for an exact cut"},
        {json::object(), 1080, false, std::make_pair(0, 3725),
         "Done - ? cut 0:00-1:02:05, re-encoded for an exact cut"},
        {h720, 1080, true, std::make_pair(5, 9), "Done - audio cut 0:05-0:09, re-encoded for an exact cut"},
        {h720, 1080, true, std::nullopt, "Done - audio saved to /videos/here"},
        // A height out of range is no height.
        {{{"height", 4294967296.0}, {"vcodec", "avc1"}, {"acodec", "mp4a"}},
         1080,
         false,
         std::nullopt,
         "Done - ?   video: avc1   audio: mp4a"},
        {{{"height", 1e19}, {"vcodec", "avc1"}, {"acodec", "mp4a"}},
         1080,
         false,
         std::nullopt,
         "Done - ?   video: avc1   audio: mp4a"},
        {{{"height", -720}, {"vcodec", "avc1"}, {"acodec", "mp4a"}},
         1080,
         false,
         std::nullopt,
         "Done - ?   video: avc1   audio: mp4a"},
        {{{"height", 0.5}, {"vcodec", "avc1"}, {"acodec", "mp4a"}},
         1080,
         false,
         std::nullopt,
         "Done - ?   video: avc1   audio: mp4a"},
        {{{"height", 1e19}},
         1080,
         false,
         std::make_pair(5, 9),
         "Done - ? cut 0:05-0:09, re-encoded for an exact cut"},
        {h720, 1080, false, std::make_pair(2500000000LL, 2900000000LL),
         "Done - 720p cut 694444:26:40-805555:33:20, re-encoded for an exact cut"},
    };
    for (const Case& c : cases) {
        // The same options object serves all rows, so each of the three fields has to be set every
        // time or a value from the row before would remain.
        o.height = c.height;
        o.audio_only = c.audio_only;
        o.rng = c.rng;
        EXPECT_EQ(result_line(c.saved, o), c.expected);
    }
    // Puts back plain video options after the table. The third argument tells how the section was
    // cut; the rows above leave it out and get the wording for a full re-encode.
    o.audio_only = false;
    o.rng = std::make_pair(65, 150);
    EXPECT_EQ(result_line(h720, o, SectionCut::exact_ends),
              "Done - 720p cut 1:05-2:30, cut exactly, re-encoded only at the ends");
    EXPECT_EQ(result_line(h720, o, SectionCut::reencoded),
              "Done - 720p cut 1:05-2:30, re-encoded for an exact cut");
}

TEST(DownloadArgs, CarryTheOptionsOfEachKindOfJob) {
    const auto has = [](const std::vector<std::string>& a, const std::string& s) {
        return std::find(a.begin(), a.end(), s) != a.end();
    };
    const auto after = [](const std::vector<std::string>& a, const std::string& s) {
        auto it = std::find(a.begin(), a.end(), s);
        return it == a.end() || it + 1 == a.end() ? std::string("<none>") : *(it + 1);
    };
    // The folder's name holds "% ", which yt-dlp would read as the start of a field if the folder
    // were part of the output template.
    DownloadOptions o = test::options_in("/out/100% sure", 720, "VP9", "MP3", "Best available", false);
    auto a = download_args(o, "/opt/ffmpeg");
    EXPECT_EQ(after(a, "-f"), build_format(720, "VP9", "MP3", "Best available", false));
    EXPECT_FALSE(has(a, "-P")) << "yt-dlp runs in the folder instead";
    EXPECT_FALSE(has(a, "/out/100% sure"));
    EXPECT_EQ(after(a, "-o"), "%(vorn_title)s.%(ext)s");
    EXPECT_EQ(after(a, "--merge-output-format"), "mp4");
    EXPECT_EQ(after(a, "--ffmpeg-location"), "/opt/ffmpeg");
    EXPECT_EQ(after(a, "--retries"), "4");
    EXPECT_EQ(after(a, "--fragment-retries"), "4");
    // Without the abort option yt-dlp skips a fragment it cannot get and still finishes, which
    // would save a video with a gap.
    EXPECT_TRUE(has(a, "--no-playlist") && has(a, "--abort-on-unavailable-fragment"));
    EXPECT_FALSE(has(a, "-x") || has(a, "--download-sections") || has(a, "--force-keyframes-at-cuts"));

    // A video section is fetched as a stream copy; the job cuts it exactly itself.
    o.rng = std::make_pair(65, 150);
    a = download_args(o, "/opt/ffmpeg");
    // The star marks a range of times; without it yt-dlp takes the text as a pattern for chapter
    // titles.
    EXPECT_EQ(after(a, "--download-sections"), "*65-150");
    EXPECT_FALSE(has(a, "--force-keyframes-at-cuts"));
    EXPECT_EQ(after(a, "--merge-output-format"), "mp4");

    o.audio_only = true;
    a = download_args(o, "/opt/ffmpeg");
    // The section is part of the name, so two cuts of the same title do not collide with each
    // other or with the whole video.
    EXPECT_EQ(after(a, "-o"), "%(vorn_title)s_65-150s.%(ext)s");
    // A list's entry: its index in front, the queue's suffix behind; neither may expand.
    o.name_prefix = "007 - ";
    o.name_suffix = " (2%)";
    // A bare percent sign in the suffix would start a template field. It is written as the default
    // value of a field instead, so yt-dlp puts out "%" and the name ends in " (2%)". With a prefix
    // or suffix set, the plain title field is used.
    EXPECT_EQ(after(download_args(o, {}), "-o"), "007 - %(title)s_65-150s (2%(vorn_literal|%)s).%(ext)s");
    o.name_prefix.clear();
    o.name_suffix.clear();
    // The call with the prefix was not stored, so this still looks at the arguments built just
    // after audio_only was set.
    EXPECT_EQ(after(a, "--download-sections"), "*65-150");
    // Here yt-dlp makes the cut itself, since the sound is encoded anyway; for video the same
    // option must be absent.
    EXPECT_TRUE(has(a, "--force-keyframes-at-cuts"));
    EXPECT_EQ(after(a, "--audio-format"), "mp3");
    // yt-dlp's own default (5) would apply without the option; empty, it sets no quality at all.
    EXPECT_EQ(after(a, "--audio-quality"), "") << "Best available asks for no quality";
    // With a single stream there is nothing to merge, and the container follows from the audio
    // format.
    EXPECT_FALSE(has(a, "--merge-output-format"));

    // "96 kbps" becomes "96K", yt-dlp's way to write a bitrate. An entry outside the table gives
    // "best", which keeps the codec of the source, and its bitrate is still passed on.
    const struct {
        const char* acodec;
        const char* abitrate;
        const char* format;
        const char* quality;
    } audio[] = {{"Opus (best quality)", "96 kbps", "opus", "96K"},
                 {"AAC (most compatible)", "320 kbps", "m4a", "320K"},
                 {"Any (best available)", "Best available", "best", ""},
                 {"Something else", "128 kbps", "best", "128K"}};
    for (const auto& c : audio) {
        o.acodec = c.acodec;
        o.abitrate = c.abitrate;
        a = download_args(o, {});
        EXPECT_EQ(after(a, "--audio-format"), c.format);
        EXPECT_EQ(after(a, "--audio-quality"), c.quality);
        // An empty ffmpeg folder leaves the option out altogether, so yt-dlp does its own search
        // instead of being given an empty path.
        EXPECT_FALSE(has(a, "--ffmpeg-location"));
    }
}

} // namespace
} // namespace vorn
