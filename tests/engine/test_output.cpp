// The output options through the real yt-dlp and ffmpeg against the loopback site: the container and
// audio format of what came down (ffprobe), the file name template with a device name for a title, the
// speed limit holding, and a download through a loopback proxy.
#include <algorithm>
#include <chrono>

#include <gtest/gtest.h>

#include "base/text.h"
#include "engine/job/job.h"
#include "engine/output/nametemplate.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/proxy.h"
#include "tests/fixtures/site.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::MediaSite;
using test::Recorder;

FfmpegConfig no_fetch(const fs::path& empty_dir) {
    FfmpegConfig cfg;
    cfg.dir = empty_dir;
    cfg.url.clear();
    return cfg;
}

class Output : public testing::Test {
protected:
    void SetUp() override { site_ = &MediaSite::shared(); }
    Recorder download(const std::string& id, const DownloadOptions& o, EngineEnv env = MediaSite::engine_env()) {
        Recorder rec;
        run(site_->watch_url(id), o, rec.sink(), env, no_fetch(ffmpeg_dir_.path()));
        EXPECT_EQ(rec.last_kind(), "ok") << rec.last_status();
        return rec;
    }
    fs::path saved_file() {
        const auto files = test::files_in(out_.path());
        EXPECT_EQ(files.size(), 1u);
        return files.empty() ? fs::path() : files.front();
    }
    MediaSite* site_ = nullptr;
    test::TempDir out_;
    test::TempDir ffmpeg_dir_;
};

TEST_F(Output, TheContainerAndTheAudioFormatAreWhatComesDown) {
    const struct {
        const char* what;
        bool audio_only;
        const char* vcodec;
        const char* acodec;
        Container container;
        AudioFormat audio;
        const char* ext;
        const char* format;     // ffprobe's format name
        const char* audio_name; // ffprobe's audio codec
    } cases[] = {
        {"MKV", false, "H.264 (most compatible)", "AAC (most compatible)", Container::mkv, AudioFormat::from_codec,
         ".mkv", "matroska,webm", "aac"},
        {"WebM", false, "VP9", "Opus (best quality)", Container::webm, AudioFormat::from_codec, ".webm",
         "matroska,webm", "opus"},
        {"M4A", true, "", "Opus (best quality)", Container::mp4, AudioFormat::m4a, ".m4a",
         "mov,mp4,m4a,3gp,3g2,mj2", "aac"},
        {"FLAC", true, "", "AAC (most compatible)", Container::mp4, AudioFormat::flac, ".flac", "flac", "flac"},
        {"WAV", true, "", "AAC (most compatible)", Container::mp4, AudioFormat::wav, ".wav", "wav", "pcm_s16le"},
        {"OGG Vorbis", true, "", "AAC (most compatible)", Container::mp4, AudioFormat::vorbis, ".ogg", "ogg",
         "vorbis"},
    };
    for (const auto& c : cases) {
        test::TempDir out;
        DownloadOptions o = test::options_in(out.path(), 240, c.vcodec, c.acodec, "128 kbps", c.audio_only);
        o.output.container = c.container;
        o.output.audio = c.audio;
        Recorder rec;
        run(site_->watch_url("clip"), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
        ASSERT_EQ(rec.last_kind(), "ok") << c.what << ": " << rec.last_status();
        const auto files = test::files_in(out.path());
        ASSERT_EQ(files.size(), 1u) << c.what;
        EXPECT_EQ(files.front().extension(), c.ext) << c.what;
        const json probed = test::probe(files.front());
        EXPECT_EQ(probed["format"]["format_name"], c.format) << c.what;
        std::string audio, video;
        for (const json& s : probed["streams"]) {
            if (s["codec_type"] == "audio")
                audio = s["codec_name"];
            // An audio file's cover is a picture stream, not a video.
            const bool cover = s.contains("disposition") && s["disposition"].value("attached_pic", 0) == 1;
            if (s["codec_type"] == "video" && !cover)
                video = s["codec_name"];
        }
        EXPECT_EQ(audio, c.audio_name) << c.what;
        EXPECT_EQ(video.empty(), c.audio_only) << c.what;
    }
}

TEST_F(Output, NamesFollowTheTemplateAndADeviceNameIsKeptApart) {
    json con = site_->video("clip");
    con["title"] = "CON";
    con["uploader"] = "Loop: back";
    con["id"] = "con";
    site_->put_video("con", con);

    // The default name, the title alone: Windows would open its console for "CON.mp4".
    DownloadOptions o = test::options_in(out_.path(), 240);
    download("con", o);
    EXPECT_EQ(saved_file().filename(), "_CON.mp4");
    fs::remove(saved_file());

    // A folder per uploader (the engine makes its ":" a look-alike), the text as typed, "%" and all.
    o.output.name = "{uploader}/{title} [{id}] 100%";
    download("con", o);
    const fs::path folder = out_.path() / utf8_path("Loop\uff1a back");
    EXPECT_TRUE(fs::is_regular_file(folder / "_CON [con] 100%.mp4"))
        << [&] {
               std::string all;
               for (const auto& e : fs::recursive_directory_iterator(out_.path()))
                   all += e.path().string() + "\n";
               return all;
           }();
}

// Every file under a folder, as paths relative to it.
std::vector<std::string> tree(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file()) {
            std::string name = path_text(e.path().lexically_relative(dir));
            std::replace(name.begin(), name.end(), '\\', '/'); // one separator on every system
            out.push_back(name);
        }
    std::sort(out.begin(), out.end());
    return out;
}

// Names that would reach outside the chosen folder or expand to something else if the engine had its way:
// list fields without a list, a list's or a site's text that names a parent, the home folder or a variable.
TEST_F(Output, NoTemplateOrSiteTextLeavesTheFolderOrExpands) {
    json dots = site_->video("clip");
    dots["title"] = "..";
    dots["uploader"] = "..";
    dots["id"] = "dots";
    site_->put_video("dots", dots);
    json dollar = site_->video("clip");
    dollar["title"] = "$HOME ~ %PATH%";
    dollar["id"] = "dollar";
    site_->put_video("dollar", dollar);
    const NamePlace alone{};
    const auto list = [](const char* title) {
        return NamePlace{.list_index = 3, .list_title = title, .prefix = "003 - "};
    };
    const struct {
        const char* what;
        const char* id;
        const char* name;
        NamePlace place;
        const char* file; // where it must be, inside the chosen folder
    } cases[] = {
        {"list fields without a list", "clip", "{playlist_title}/{playlist_index}{title}", alone,
         "_/Loopback clip.mp4"},
        {"a list titled ..", "clip", "{playlist_title}/{title}", list(".."), "Playlist/003 - Loopback clip.mp4"},
        {"a list titled ~", "clip", "{playlist_title}/{title}", list("~"), "_~/003 - Loopback clip.mp4"},
        {"a list titled $HOME", "clip", "{playlist_title}/{title}", list("$HOME"),
         "$HOME/003 - Loopback clip.mp4"},
        {"a title of ..", "dots", "{title}/{id}", alone, "_/dots.mp4"},
        {"an uploader of ..", "dots", "{uploader}/{id}", alone, "_/dots.mp4"},
        {"text with $ and %", "clip", "100% {title} $HOME $$HOME", alone,
         "100% Loopback clip $HOME $$HOME.mp4"},
        {"a title with $ and ~", "dollar", "{title}", alone, "$HOME ~ %PATH%.mp4"},
    };
    for (const auto& c : cases) {
        test::TempDir out;
        DownloadOptions o = test::options_in(out.path(), 240);
        o.output.name = c.name;
        o.output.list_index = c.place.list_index;
        o.output.list_title = c.place.list_title;
        o.name_prefix = c.place.prefix;
        Recorder rec;
        run(site_->watch_url(c.id), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
        EXPECT_EQ(rec.last_kind(), "ok") << c.what << ": " << rec.last_status();
        EXPECT_EQ(tree(out.path()), std::vector<std::string>{c.file}) << c.what;
    }
}

TEST_F(Output, WebmFromASiteWithoutItsCodecsFailsBeforeAnythingComesDown) {
    // "clip" without its VP9 video and Opus audio: H.264 and AAC only, as many sites serve.
    json h264 = site_->video("clip");
    json formats = json::array();
    for (const json& f : h264["formats"])
        if (f.value("vcodec", "").rfind("vp9", 0) != 0 && f.value("acodec", "") != "opus")
            formats.push_back(f);
    h264["formats"] = formats;
    h264["id"] = "h264only";
    site_->put_video("h264only", h264);

    DownloadOptions o =
        test::options_in(out_.path(), 240, "VP9", "Opus (best quality)", "Best available", false);
    o.output.container = Container::webm;
    const long fetched = site_->requests("/media/v");
    Recorder rec;
    run(site_->watch_url("h264only"), o, rec.sink(), MediaSite::engine_env(), no_fetch(ffmpeg_dir_.path()));
    EXPECT_EQ(rec.last_kind(), "bad");
    EXPECT_EQ(rec.last_status(), "Failed: That quality isn't offered for this video.");
    EXPECT_EQ(site_->requests("/media/v"), fetched) << "no video was fetched for nothing";
    EXPECT_TRUE(tree(out_.path()).empty()) << "and no MP4 stands in for the WebM";
}

TEST_F(Output, TheSpeedLimitHolds) {
    // The loopback site serves "clip" as fast as it can, so only the limit can hold the download back.
    DownloadOptions o = test::options_in(out_.path(), 240);
    constexpr long long limit = 100'000;
    o.output.rate_limit = limit;
    const auto start = std::chrono::steady_clock::now();
    download("clip", o);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto bytes = static_cast<double>(fs::file_size(saved_file()));
    // A lower bound only: a busy machine can make the download slower, never faster than the limit.
    EXPECT_GE(seconds, 0.8 * bytes / static_cast<double>(limit)) << bytes << " bytes";
}

TEST_F(Output, ADownloadGoesThroughTheProxy) {
    VORN_SKIP_ON_WINDOWS("the loopback proxy is POSIX sockets");
    test::LoopbackProxy proxy;
    DownloadOptions o = test::options_in(out_.path(), 240);
    o.output.proxy = proxy.url();
    download("clip", o);
    EXPECT_TRUE(fs::exists(saved_file()));
    const std::string site = "127.0.0.1:" + std::to_string(site_->port());
    int through = 0;
    for (const std::string& t : proxy.targets())
        through += t.find(site) != std::string::npos ? 1 : 0;
    // The watch page, the media streams: everything the engine fetched came through the proxy.
    EXPECT_GE(through, 3);
}

} // namespace
} // namespace vorn
