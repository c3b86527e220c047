// Subtitles, chapters, tags and cover art, the split by chapters and SponsorBlock, downloaded with the real
// yt-dlp and ffmpeg from the loopback site (its subtitle files, WebP poster and SponsorBlock stand-in):
// ffprobe checks what the files hold, and the result line says what came of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "base/text.h"
#include "engine/core/estimate.h"
#include "engine/core/load.h"
#include "engine/core/runner.h"
#include "engine/job/job.h"
#include "engine/output/contentload.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/content.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::MediaSite;
using test::Recorder;

// With an empty folder and no address there is nothing to unpack or download, so ffmpeg has to be
// one already installed on the machine.
FfmpegConfig no_fetch(const fs::path& empty_dir) {
    FfmpegConfig cfg;
    cfg.dir = empty_dir;
    cfg.url.clear();
    return cfg;
}

// ffprobe's streams, format and chapters of a file.
json probe_all(const fs::path& file) {
    std::string out;
    const int rc = test::run_program("ffprobe", {"-v", "error", "-of", "json", "-show_streams", "-show_format",
                                                 "-show_chapters", file.string()},
                                     &out);
    // A failed probe marks the test as failed but lets it go on with an empty object, for which
    // the lookups with defaults below find no streams, cover or tags.
    EXPECT_EQ(rc, 0) << out;
    return rc == 0 ? json::parse(out) : json::object();
}

// A probe without a stream list gives an empty result, so callers can count without checking
// first.
std::vector<json> streams_of_type(const json& probed, const std::string& type) {
    std::vector<json> out;
    for (const json& s : probed.value("streams", json::array()))
        if (s.value("codec_type", "") == type)
            out.push_back(s);
    return out;
}

// A picture stream marked as the cover, or (Matroska) a picture attachment.
bool has_cover(const json& probed) {
    for (const json& s : streams_of_type(probed, "video"))
        if (s.contains("disposition") && s["disposition"].value("attached_pic", 0) == 1)
            return true;
    // Matroska keeps a cover as an attached file, so its type decides: "image/jpeg" counts, while
    // an attached font does not.
    for (const json& s : streams_of_type(probed, "attachment"))
        if (s.value("tags", json::object()).value("mimetype", "").rfind("image/", 0) == 0)
            return true;
    return false;
}

// A tag of the file, whatever the letter case of its key (Vorbis comments are upper case), or of its first
// audio stream (Ogg keeps them there).
std::string tag(const json& probed, const std::string& key) {
    // The key asked for must be in lower case, because only the file's keys are folded: "TITLE" in
    // the file matches "title" here. The first text value found wins.
    const auto find_in = [&key](const json& tags) -> std::string {
        for (auto it = tags.begin(); it != tags.end(); ++it)
            if (ascii_lower(it.key()) == key && it->is_string())
                return it->get<std::string>();
        return "";
    };
    // The file's own tags come first. An empty value counts as not found, and the audio streams
    // are then tried until one has text.
    std::string v = find_in(probed.value("format", json::object()).value("tags", json::object()));
    if (v.empty())
        for (const json& s : streams_of_type(probed, "audio"))
            if (v.empty())
                v = find_in(s.value("tags", json::object()));
    return v;
}

// The probe must have succeeded and know a duration, since nothing here handles a missing one.
// ffprobe writes the number as text, hence the conversion.
double duration_of(const json& probed) {
    return std::stod(probed["format"]["duration"].get<std::string>());
}

// Lists folders as well as files, one level deep. Comparing the whole set therefore also catches
// leftovers such as thumbnails or subtitle files. A folder that does not exist throws.
std::set<std::string> names_in(const fs::path& dir) {
    std::set<std::string> out;
    for (const auto& e : fs::directory_iterator(dir))
        out.insert(path_text(e.path().filename()));
    return out;
}

// Gives each test fresh output and ffmpeg folders but one site for the whole program. Request
// counts on the site therefore carry over from test to test and have to be compared as before and
// after.
class Content : public testing::Test {
protected:
    void SetUp() override { site_ = &MediaSite::shared(); }

    // Runs the job to its end before returning, so the record can be read at once. A failed job is
    // a non-fatal failure that prints its last status, and the test's own checks still run.
    Recorder download(const std::string& id, const DownloadOptions& o) {
        Recorder rec;
        run(site_->watch_url(id), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
        EXPECT_EQ(rec.last_kind(), "ok") << rec.last_status();
        return rec;
    }
    // The height of 240 is what makes the result lines say "240p".
    DownloadOptions video(const ContentOptions& c) {
        DownloadOptions o = test::options_in(out_.path(), 240);
        o.content = c;
        return o;
    }
    DownloadOptions sponsor(SponsorMode mode) {
        ContentOptions c;
        c.sponsor = mode;
        c.categories = {"sponsor", "selfpromo"};
        // Points the segment lookup at the loopback site, so no test depends on the public server.
        c.sponsor_api = site_->base();
        return video(c);
    }

    MediaSite* site_ = nullptr;
    test::TempDir out_;
    test::TempDir ffmpeg_dir_;
};

TEST_F(Content, AllTheSitesOwnSubtitlesGoIntoTheMp4AsMovTextWithTheirLanguages) {
    ContentOptions c;
    c.subtitles = ALL_SUBTITLES;
    const Recorder rec = download("content", video(c));
    // The result line uses the site's two-letter codes, while the MP4 itself stores three-letter
    // ones, so the check further down expects "deu" and "eng".
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   subtitles: de, en");
    EXPECT_EQ(names_in(out_.path()), (std::set<std::string>{"Loopback content.mp4"}))
        << "the subtitle files are in the file now";
    const json p = probe_all(out_ / "Loopback content.mp4");
    std::set<std::string> langs;
    for (const json& s : streams_of_type(p, "subtitle")) {
        EXPECT_EQ(s.value("codec_name", ""), "mov_text");
        langs.insert(s["tags"].value("language", ""));
    }
    EXPECT_EQ(langs, (std::set<std::string>{"deu", "eng"}));
    // The media streams came through the remux whole.
    EXPECT_EQ(streams_of_type(p, "video").size(), 1u);
    // Together with the duration this would show a remux that dropped a stream or cut one short.
    EXPECT_EQ(streams_of_type(p, "audio").size(), 1u);
    EXPECT_NEAR(duration_of(p), test::MEDIA_SECONDS, 0.2);
}

TEST_F(Content, AnAutomaticCaptionGoesBesideTheFileAsSrt) {
    ContentOptions c;
    c.subtitles = "fr";
    // French is not among the site's own subtitles, which the test above lists as de and en, so it
    // has to be allowed as an automatic caption.
    c.automatic = true;
    c.subtitle_way = SubtitleWay::srt;
    const Recorder rec = download("content", video(c));
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   subtitles beside the file: fr");
    EXPECT_EQ(names_in(out_.path()),
              (std::set<std::string>{"Loopback content.mp4", "Loopback content.fr.srt"}));
    // Looks for a spoken line, so an empty or wrongly converted file would not pass on its name
    // alone.
    EXPECT_NE(test::read_file(out_ / "Loopback content.fr.srt").find("bonjour du site loopback"), std::string::npos);
    EXPECT_TRUE(streams_of_type(probe_all(out_ / "Loopback content.mp4"), "subtitle").empty());
}

TEST_F(Content, SubtitlesThatCannotBeEmbeddedStayBesideTheFileAndTheResultLineSaysSo) {
    ContentOptions c;
    c.subtitles = "en";
    // The helper still expects the kind "ok": a failed embedding costs the job its embedding and
    // not its success.
    const Recorder rec = download("subsbad", video(c));
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   subtitles en kept beside the file: "
                                 "they could not be put into it");
    EXPECT_EQ(names_in(out_.path()), (std::set<std::string>{"Loopback unreadable subtitles.mp4",
                                                            "Loopback unreadable subtitles.en.ttml"}));
    const json p = probe_all(out_ / "Loopback unreadable subtitles.mp4");
    EXPECT_TRUE(streams_of_type(p, "subtitle").empty());
    EXPECT_EQ(streams_of_type(p, "video").size(), 1u) << "the file is as it came down";
}

TEST_F(Content, VideoGetsNoTagsByDefaultAndAudioDoes) {
    // Empty braces give the default content options, which is what this test is about.
    download("content", video({}));
    json p = probe_all(out_ / "Loopback content.mp4");
    EXPECT_FALSE(has_cover(p));
    EXPECT_TRUE(p["chapters"].empty());

    // Has its own folder, so the audio file does not land beside the video from the first half.
    test::TempDir audio_out;
    DownloadOptions o = test::options_in(audio_out.path(), 240, "H.264 (most compatible)", "MP3", "128 kbps", true);
    Recorder rec;
    run(site_->watch_url("content"), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
    // Stops here on failure, because the probe below needs the file.
    ASSERT_EQ(rec.last_kind(), "ok") << rec.last_status();
    p = probe_all(audio_out / "Loopback content.mp3");
    EXPECT_TRUE(has_cover(p));
    EXPECT_EQ(tag(p, "title"), "Loopback content");
    EXPECT_EQ(p["chapters"].size(), 3u);
}

// One container per row: yt-dlp with the download's own arguments, the container swapped in where the
// form cannot choose it yet.
struct Container {
    const char* name;
    bool audio_only;
    const char* acodec;  // the form's entry
    const char* swap;    // the option whose value is replaced, or nullptr
    const char* to;      // its new value
    const char* ext;
    // ffmpeg (5.1) writes no chapters into FLAC or Ogg Vorbis.
    bool chapters = true;
};

// Joins the fixture's site and folders to the table of containers, so each row runs as a test of
// its own with fresh folders.
class ContainerTags : public Content, public testing::WithParamInterface<Container> {};

TEST_P(ContainerTags, ChaptersTagsAndTheWebpThumbnailAsCoverArt) {
    const Container& k = GetParam();
    DownloadOptions o =
        test::options_in(out_.path(), 240, "H.264 (most compatible)", k.acodec, "Best available", k.audio_only);
    // Needed for the video rows, since a video gets no tags by default. It is set for the audio
    // rows too.
    o.content.tags_video = true;
    const auto ffmpeg = have_ffmpeg(no_fetch(ffmpeg_dir_.path()));
    ASSERT_TRUE(ffmpeg);
    std::vector<std::string> args = download_args(o, ffmpeg->parent_path());
    if (k.swap) {
        // The option and its value are neighbouring arguments, so the one after the match is
        // overwritten. In the ogg row the value after "--audio-format" becomes "vorbis". The check
        // against the end has to come first, or a missing option would be dereferenced.
        auto it = std::find(args.begin(), args.end(), k.swap);
        ASSERT_NE(it, args.end());
        *(it + 1) = k.to;
    }
    const EngineOutput r = run_engine(MediaSite::engine_env(), args, site_->watch_url("content"), {}, out_.path());
    ASSERT_EQ(r.exit_code, 0) << r.err;
    // The extension is a column of its own because it can differ from the swapped value: "vorbis"
    // ends up in an .ogg file.
    const fs::path file = out_ / (std::string("Loopback content.") + k.ext);
    ASSERT_TRUE(fs::exists(file)) << testing::PrintToString(names_in(out_.path()));
    const json p = probe_all(file);
    EXPECT_TRUE(has_cover(p));
    EXPECT_EQ(tag(p, "title"), "Loopback content");
    EXPECT_EQ(tag(p, "artist"), "Loopback Studio");
    // Searches for the year only, as the containers do not all write a date in the same form.
    EXPECT_NE(tag(p, "date").find("2024"), std::string::npos) << tag(p, "date");
    // Which of these three tags holds the description depends on the container, so they are joined
    // and searched as one.
    EXPECT_NE((tag(p, "description") + tag(p, "comment") + tag(p, "synopsis")).find("subtitles, chapters"),
              std::string::npos);
    if (k.chapters) {
        // Must stop the test when the count is wrong, because the next line reads the second
        // chapter.
        ASSERT_EQ(p["chapters"].size(), 3u);
        EXPECT_EQ(p["chapters"][1]["tags"].value("title", ""), "The middle: part 2");
    }
    // Nothing of the thumbnail is left beside the file.
    EXPECT_EQ(names_in(out_.path()), (std::set<std::string>{path_text(file.filename())}));
}

// The first column becomes the end of the test's name, so it must be unique and made of letters,
// digits or underscores. Rows with nullptr use the form's own arguments unchanged.
INSTANTIATE_TEST_SUITE_P(
    Each, ContainerTags,
    testing::Values(Container{"mp4", false, "AAC (most compatible)", nullptr, nullptr, "mp4"},
                    Container{"mkv", false, "AAC (most compatible)", "--merge-output-format", "mkv", "mkv"},
                    Container{"mp3", true, "MP3", nullptr, nullptr, "mp3"},
                    Container{"m4a", true, "AAC (most compatible)", nullptr, nullptr, "m4a"},
                    Container{"opus", true, "Opus (best quality)", nullptr, nullptr, "opus"},
                    Container{"ogg", true, "MP3", "--audio-format", "vorbis", "ogg", false},
                    Container{"flac", true, "MP3", "--audio-format", "flac", "flac", false}),
    [](const testing::TestParamInfo<Container>& i) { return std::string(i.param.name); });

TEST_F(Content, SplitByChaptersMakesOneFileEachInAFolderNamedAfterTheVideo) {
    ContentOptions c;
    c.split_chapters = true;
    const Recorder rec = download("content", video(c));
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   split into 3 chapters");
    const fs::path folder = out_ / "Loopback content";
    ASSERT_TRUE(fs::is_directory(folder));
    const std::set<std::string> names = names_in(folder);
    // The count also covers the middle chapter. Its title holds a colon, which a file name may not
    // keep, so its name is not spelled out here.
    ASSERT_EQ(names.size(), 3u);
    EXPECT_TRUE(names.count("001 - Opening.mp4"));
    EXPECT_TRUE(names.count("003 - Ending.mp4"));
    double total = 0;
    for (const std::string& n : names)
        total += duration_of(probe_all(folder / utf8_path(n)));
    // The pieces together must last as long as the whole, so neither a gap nor an overlap above
    // half a second passes.
    EXPECT_NEAR(total, test::MEDIA_SECONDS, 0.5);
}

TEST_F(Content, AFolderInTheNameKeepsTheSubtitlesAndTheChaptersWithTheFile) {
    ContentOptions c;
    c.subtitles = ALL_SUBTITLES;
    DownloadOptions o = video(c);
    // The slash makes a folder: the file becomes "Loopback Studio/Loopback content.mp4", and files
    // that belong to it must follow it there.
    o.output.name = "{uploader}/{title}";
    // A file of the user's, named as the embedding's work file once was: it stays as it is.
    const fs::path folder = out_ / "Loopback Studio";
    // Has to exist before the download, so that the job meets a folder already holding the user's
    // file.
    fs::create_directories(folder);
    test::write_file(folder / "Loopback content.subs.mp4", "mine");
    Recorder rec = download("content", o);
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   subtitles: de, en");
    EXPECT_EQ(names_in(folder), (std::set<std::string>{"Loopback content.mp4", "Loopback content.subs.mp4"}))
        << "the subtitles are in the file";
    EXPECT_EQ(test::read_file(folder / "Loopback content.subs.mp4"), "mine");
    EXPECT_EQ(streams_of_type(probe_all(folder / "Loopback content.mp4"), "subtitle").size(), 2u);

    test::TempDir split_out;
    // Clears the subtitle choice of the first half, so the result line below speaks of the split
    // alone.
    c = {};
    c.split_chapters = true;
    o = test::options_in(split_out.path(), 240);
    o.content = c;
    o.output.name = "{uploader}/{title}";
    rec = download("content", o);
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   split into 3 chapters");
    // The split adds its own level: the uploader's folder, then one named after the title, then
    // the three chapters.
    EXPECT_EQ(names_in(split_out / "Loopback Studio" / "Loopback content").size(), 3u);
}

TEST_F(Content, SponsorBlockRemovalCutsTheSegmentsOutAndSaysHowMuch) {
    // Taken before the download because the shared site has already counted the requests of
    // earlier tests.
    const long asked = site_->requests("/api/skipSegments/");
    const Recorder rec = download("content", sponsor(SponsorMode::remove));
    EXPECT_GT(site_->requests("/api/skipSegments/"), asked) << "the stand-in was asked, not the real server";
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   removed 0:02 of SponsorBlock segments");
    // The sum of both chosen categories; the two segments are cut separately, and the result line
    // reports them together as 0:02.
    const double removed = (test::SPONSOR_END - test::SPONSOR_START) + (test::SELFPROMO_END - test::SELFPROMO_START);
    // Cut at key frames (one a second), so within one of the exact length.
    EXPECT_NEAR(duration_of(probe_all(out_ / "Loopback content.mp4")), test::MEDIA_SECONDS - removed, 1.0);
}

TEST_F(Content, SponsorBlockMarkingKeepsEverythingAndAddsTheSegmentsAsChapters) {
    const Recorder rec = download("content", sponsor(SponsorMode::mark));
    // Nothing is added to the result line here, as marking takes nothing away.
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a");
    const json p = probe_all(out_ / "Loopback content.mp4");
    EXPECT_NEAR(duration_of(p), test::MEDIA_SECONDS, 0.2);
    // Joined into one string so that the order does not matter and a failure prints the titles
    // that were found.
    std::string titles;
    for (const json& ch : p["chapters"])
        titles += ch["tags"].value("title", "") + "|";
    EXPECT_NE(titles.find("Sponsor"), std::string::npos) << titles;
    EXPECT_NE(titles.find("Self Promotion"), std::string::npos) << titles;
}

TEST_F(Content, ALoadWithSponsorBlockOnKnowsTheSegmentsSoTheEstimateLeavesThemOut) {
    // Borrows only the content options of a download; this test loads information and writes no
    // file.
    ContentOptions c = sponsor(SponsorMode::remove).content;
    const json info = extract_info(site_->watch_url("content"), MediaSite::engine_env(), sponsor_load_args(c));
    const double removed = removed_seconds(info, c);
    // Much tighter than for a cut file: the number comes from the segment times themselves, with
    // no key frames involved.
    EXPECT_NEAR(removed, (test::SPONSOR_END - test::SPONSOR_START) + (test::SELFPROMO_END - test::SELFPROMO_START),
                0.01);
    // Both estimates use the same format and duration, so the removed seconds are the one thing
    // that can make their texts differ.
    const std::string spec = build_format(240, "H.264 (most compatible)", "AAC (most compatible)", "Best available", false);
    const std::string whole = estimate_text(select_streams(info, spec), test::MEDIA_SECONDS, std::nullopt, false,
                                            "Best available");
    const std::string cut = estimate_text(select_streams(info, spec), test::MEDIA_SECONDS, std::nullopt, false,
                                          "Best available", removed);
    EXPECT_NE(whole.find("whole video"), std::string::npos) << whole;
    EXPECT_NE(cut.find("(240p, 0:04 without SponsorBlock segments)"), std::string::npos) << cut;
    // Counts what the site offers; the options in this test choose no subtitles.
    EXPECT_EQ(offered_subtitles(info).size(), 4u);
    // Without SponsorBlock the load asks nothing of it.
    const long asked = site_->requests("/api/skipSegments/");
    EXPECT_FALSE(extract_info(site_->watch_url("content"), MediaSite::engine_env()).contains("sponsorblock_chapters"));
    // The missing key alone could also mean an unanswered request, so the unchanged count proves
    // that none was sent.
    EXPECT_EQ(site_->requests("/api/skipSegments/"), asked);
}

TEST_F(Content, ASponsorBlockServerThatCannotBeReachedCostsTheLoadNothingButTheSegments) {
    ContentOptions c = sponsor(SponsorMode::remove).content;
    // Nothing listens at this address, so the lookup fails while the video itself still comes from
    // the site.
    c.sponsor_api = MediaSite::closed_port_url();
    const json info = extract_info_with_segments(site_->watch_url("content"), MediaSite::engine_env(), c);
    EXPECT_EQ(info.value("title", ""), "Loopback content");
    // No segments were learned, so nothing is taken off, although removal is switched on in the
    // options.
    EXPECT_EQ(removed_seconds(info, c), 0);
    // Other failures are the load's own.
    EXPECT_THROW(extract_info_with_segments(site_->missing_url(), MediaSite::engine_env(), c), EngineError);
}

TEST_F(Content, ASponsorBlockServerThatCannotBeReachedCostsTheDownloadOnlyTheSegments) {
    DownloadOptions o = sponsor(SponsorMode::remove);
    o.content.sponsor_api = MediaSite::closed_port_url();
    const Recorder rec = download("content", o);
    // The job still counts as done, because the helper expects "ok". The line has to tell the user
    // that the wish was not met, since the file alone would not show it.
    EXPECT_EQ(rec.last_status(), "Done - 240p   video: avc1   audio: mp4a   "
                                 "SponsorBlock could not be reached: no segments were marked or removed");
    EXPECT_NEAR(duration_of(probe_all(out_ / "Loopback content.mp4")), test::MEDIA_SECONDS, 0.2);
}

TEST_F(Content, AVideoSectionGetsItsOwnSubtitlesButNoChaptersOrSegments) {
    ContentOptions c;
    c.subtitles = "en";
    // Chapters, splitting and segment removal are all requested on purpose, so their absence below
    // comes from the section and not from the options.
    c.tags_video = true;
    c.split_chapters = true;
    c.sponsor = SponsorMode::remove;
    c.sponsor_api = site_->base();
    DownloadOptions o = video(c);
    // Seconds 1 to 4 of the video. They return as "0:01-0:04" in the result line, as "_1-4s" in
    // the file name and as a duration of 3.
    o.rng = std::make_pair(1LL, 4LL);
    const Recorder rec = download("content", o);
    EXPECT_TRUE(rec.last_status().starts_with("Done - 240p cut 0:01-0:04")) << rec.last_status();
    const json p = probe_all(out_ / "Loopback content_1-4s.mp4");
    ASSERT_EQ(streams_of_type(p, "video").size(), 1u);
    // Reads the video stream's own duration, because the file's can be stretched by a subtitle
    // that ends later.
    EXPECT_NEAR(std::stod(streams_of_type(p, "video")[0].value("duration", "0")), 3, 0.2);
    // The whole video's chapters would not fit the section.
    EXPECT_TRUE(p["chapters"].empty());
    // Must hold before the next step, which asks ffmpeg for the first subtitle stream.
    ASSERT_EQ(streams_of_type(p, "subtitle").size(), 1u);
    // The subtitles are the section's: the cue from 0:02.5 starts at 0:01.5 in it.
    std::string cues;
    ASSERT_EQ(test::run_program("ffmpeg", {"-v", "error", "-i", (out_ / "Loopback content_1-4s.mp4").string(),
                                           "-map", "0:s:0", "-f", "srt", "-"},
                                &cues),
              0);
    // The section starts at 1 second, so the cue moves from 2.5 to 2.5 - 1 = 1.5. An unshifted
    // subtitle would show 00:00:02,500.
    EXPECT_NE(cues.find("00:00:01,500 --> "), std::string::npos) << cues;
}

} // namespace
} // namespace vorn
