// Format selection: the selector string for each kind of choice, and the download values.
#include <gtest/gtest.h>

#include "engine/core/format.h"
#include "engine/job/downloadoptions.h"

namespace vorn {
namespace {

// One row is one test: build_format's five arguments in order, then the exact string it must
// return. The name becomes the test's suffix, so GoogleTest needs it to be unique and made of
// letters, digits or underscores.
struct FormatCase {
    const char* name;
    int height;
    const char* vcodec;
    const char* acodec;
    const char* abitrate;
    bool audio_only;
    const char* expected;
};

class BuildFormat : public testing::TestWithParam<FormatCase> {};

TEST_P(BuildFormat, GivesAlternativesFromMostToLeastSpecific) {
    const FormatCase& c = GetParam();
    // The whole string is compared, so the order counts as much as the filters: yt-dlp tries the
    // alternatives between the slashes from left to right and takes the first one the site can
    // meet.
    EXPECT_EQ(build_format(c.height, c.vcodec, c.acodec, c.abitrate, c.audio_only), c.expected);
}

// A video row drops one filter at a time. H264AacBest asks for avc1 with mp4a, then avc1 with any
// sound, then any picture with mp4a, then any pair up to 1080, then one ready-made file up to
// 1080, then anything. Without a video codec filter the first two steps fall away, as in the 4320
// row. Audio-only rows ignore the height and the video codec.
INSTANTIATE_TEST_SUITE_P(
    Choices, BuildFormat,
    testing::Values(
        FormatCase{
            "H264AacBest", 1080, "H.264 (most compatible)", "AAC (most compatible)", "Best available", false,
            "bestvideo[height<=1080][vcodec^=avc1]+bestaudio[acodec^=mp4a]/"
            "bestvideo[height<=1080][vcodec^=avc1]+bestaudio/bestvideo[height<=1080]+bestaudio[acodec^=mp4a]/"
            "bestvideo[height<=1080]+bestaudio/best[height<=1080]/best"},
        FormatCase{
            "Vp9Mp3At128", 720, "VP9", "MP3", "128 kbps", false,
            "bestvideo[height<=720][vcodec^=vp9]+bestaudio[abr<=128]/bestvideo[height<=720][vcodec^=vp9]+"
            "bestaudio/bestvideo[height<=720]+bestaudio[abr<=128]/bestvideo[height<=720]+bestaudio/"
            "best[height<=720]/best"},
        // No filters at all: the two "any codec" alternatives come out the same and both stay.
        FormatCase{
            "AnyAnyBest", 2160, "Any (best available)", "Any (best available)", "Best available", false,
            "bestvideo[height<=2160]+bestaudio/bestvideo[height<=2160]+bestaudio/best[height<=2160]/best"},
        FormatCase{
            "Av1OpusAt320", 1080, "AV1", "Opus (best quality)", "320 kbps", false,
            "bestvideo[height<=1080][vcodec^=av01]+bestaudio[acodec^=opus][abr<=320]/"
            "bestvideo[height<=1080][vcodec^=av01]+bestaudio/bestvideo[height<=1080]+bestaudio[acodec^=opus]"
            "[abr<=320]/bestvideo[height<=1080]+bestaudio/best[height<=1080]/best"},
        // A quality the video lacks is still the cap.
        FormatCase{
            "UnavailableQualityStillCaps", 4320, "Any (best available)", "AAC (most compatible)", "96 kbps",
            false,
            "bestvideo[height<=4320]+bestaudio[acodec^=mp4a][abr<=96]/bestvideo[height<=4320]+bestaudio/"
            "best[height<=4320]/best"},
        FormatCase{"AudioAacAt128IgnoresVideo", 128, "VP9", "AAC (most compatible)", "128 kbps", true,
                   "bestaudio[acodec^=mp4a][abr<=128]/bestaudio[acodec^=mp4a]/bestaudio/best"},
        FormatCase{"AudioAacAt128", 1080, "H.264 (most compatible)", "AAC (most compatible)", "128 kbps",
                   true, "bestaudio[acodec^=mp4a][abr<=128]/bestaudio[acodec^=mp4a]/bestaudio/best"},
        FormatCase{"AudioOpusBest", 1080, "H.264 (most compatible)", "Opus (best quality)", "Best available",
                   true, "bestaudio[acodec^=opus]/bestaudio[acodec^=opus]/bestaudio/best"},
        FormatCase{"AudioMp3Best", 144, "AV1", "MP3", "Best available", true, "bestaudio/best"},
        FormatCase{"AudioMp3At256", 144, "AV1", "MP3", "256 kbps", true,
                   "bestaudio[abr<=256]/bestaudio/best"},
        // Entries outside the tables narrow nothing.
        FormatCase{
            "UnknownEntriesNarrowNothing", 360, "Theora", "FLAC", "Best available", false,
            "bestvideo[height<=360]+bestaudio/bestvideo[height<=360]+bestaudio/best[height<=360]/best"}),
    [](const testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST(FormatTables, HoldTheBoxesEntriesInOrder) {
    EXPECT_EQ(QUALITIES.front(), std::string_view("144p"));
    EXPECT_EQ(QUALITIES.back(), std::string_view("4320p"));
    EXPECT_EQ(VCODECS[0], std::string_view("H.264 (most compatible)"));
    EXPECT_EQ(ACODECS[2], std::string_view("MP3"));
    EXPECT_EQ(ABITRATES.back(), std::string_view("Best available"));
    // An empty selector adds no filter. MP3 has none either, because the download converts the
    // sound to MP3 afterwards, so a source in another codec will do.
    EXPECT_EQ(VCODEC_SEL("Any (best available)"), "");
    EXPECT_EQ(ACODEC_SEL("MP3"), "");
    EXPECT_EQ(ACODEC_SEL("Any (best available)"), "");
}

TEST(FormatValues, HeightAndBitrateComeFromTheEntriesLeadingNumber) {
    // Puts the "p" back behind the parsed number and expects the entry itself: 1080p gives 1080,
    // then "1080p" again. This holds for the whole table, so a new entry must keep that form.
    for (const char* q : QUALITIES)
        EXPECT_EQ(std::to_string(quality_height(q)) + "p", q);
    // Text without a leading number gives height 0, while a bitrate gives nullopt, so "no limit"
    // cannot be mistaken for a limit of 0 kbit/s.
    EXPECT_EQ(quality_height("nonsense"), 0);
    EXPECT_EQ(abitrate_kbps("96 kbps"), 96);
    EXPECT_EQ(abitrate_kbps("320 kbps"), 320);
    EXPECT_EQ(abitrate_kbps("Best available"), std::nullopt);
    EXPECT_EQ(abitrate_kbps("loud"), std::nullopt);
}

TEST(DownloadOptionsFromControls, TrimTheFolderAndFallBackToTheDefault) {
    const std::filesystem::path def = "/home/someone/Downloads";
    const std::optional<std::pair<long long, long long>> rng = std::make_pair(65, 150);
    // The folder text has a no-break space and a plain space in front, and a space, a tab and an
    // ideographic space behind. These go, but the space inside "my videos" must stay.
    const DownloadOptions o =
        download_options("720p", "VP9", "MP3", "128 kbps", true, "\u00a0 /data/my videos \t\u3000", rng, def);
    EXPECT_EQ(o.height, 720);
    EXPECT_EQ(o.vcodec, "VP9");
    EXPECT_EQ(o.acodec, "MP3");
    EXPECT_EQ(o.abitrate, "128 kbps");
    EXPECT_TRUE(o.audio_only);
    EXPECT_EQ(o.outdir, "/data/my videos");
    EXPECT_EQ(o.rng, rng);

    // Blank covers Unicode too: U+FEFF, U+3000 and U+2029 take three bytes each in UTF-8, so a
    // trim that knew only ASCII blanks would leave them and miss the default folder.
    for (const char* blank : {"", "   ", " \t\n ", "\u00a0\ufeff", "\u3000\u2029"}) {
        const DownloadOptions d = download_options("1080p", VCODECS[0], ACODECS[0], "Best available", false,
                                                   blank, std::nullopt, def);
        EXPECT_EQ(d.outdir, def.string()) << "folder text '" << blank << "'";
        EXPECT_FALSE(d.rng.has_value());
    }
}

} // namespace
} // namespace vorn
