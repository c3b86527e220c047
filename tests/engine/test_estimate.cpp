// The size estimate: the engine's own stream selection on the loaded list, and the chip's text.
#include <limits>

#include <gtest/gtest.h>

#include "engine/core/estimate.h"
#include "engine/core/format.h"
#include "engine/core/load.h"
#include "engine/core/picks.h"
#include "tests/engine/engine_env.h"
#include "tests/fixtures/site.h"

namespace vorn {
namespace {

using nlohmann::json;
using test::MediaSite;

constexpr double MB = 1048576;

// The cases below fill these fields by position, so a field added or moved here shifts every row.
struct TextCase {
    const char* what;
    // A null value stands for a stream that was not picked; it adds nothing to the estimate.
    json video, audio;
    double duration;
    std::optional<std::pair<long long, long long>> rng;
    bool audio_only;
    const char* abitrate;
    const char* expected;
};

TEST(EstimateText, FollowsTheSizeAndBitrateRules) {
    // For the 0:30 section, 872 + 128 = 1000 kbps, times 125 bytes and 30 s, is 3,750,000 bytes,
    // or 3.6 MB. For the whole video the sizes are added instead: 10 + 1 = 11.0 MB.
    const json v1080 = {
        {"vcodec", "avc1"}, {"acodec", "none"}, {"height", 1080}, {"filesize", 10 * MB}, {"tbr", 872}};
    const json a_approx = {{"vcodec", "none"}, {"acodec", "mp4a"}, {"filesize_approx", MB}, {"abr", 128}};
    // Has no size, and one missing size sends both streams to their bitrates: (872 + 160) kbps
    // over 100 s is 12,900,000 bytes, or 12.3 MB. Under the 128 kbps choice a minute is 960,000
    // bytes, or 0.9 MB, where its own 160 would give 1.1.
    const json a_plain = {{"vcodec", "none"}, {"acodec", "opus"}, {"abr", 160}};
    // Without a rate of its own the stream cannot be priced, even when a fixed audio quality is
    // chosen.
    const json a_bare = {{"vcodec", "none"}, {"acodec", "opus"}};
    const json v_no_height = {{"vcodec", "vp9"}, {"filesize", 5 * MB}};
    const json muxed = {{"vcodec", "avc1"}, {"acodec", "mp4a"}, {"height", 360}, {"filesize", 2 * MB}};
    const auto sec = [](long long a, long long b) { return std::make_optional(std::make_pair(a, b)); };
    const auto video = [](json extra) {
        json v = {{"vcodec", "avc1"}, {"acodec", "none"}};
        v.update(extra);
        return v;
    };
    // The smallest long long is written below as -LL_MAX - 1. The length of that range does not
    // fit in a long long, so a plain subtraction would overflow.
    constexpr long long LL_MAX = std::numeric_limits<long long>::max();
    // The wording follows the range: a section reads "roughly", a whole video reads "~" even when
    // bitrates were used. A zero duration without a range gives no estimate even when both sizes
    // are known. An unusable size counts as missing, so 1e300 with 800 kbps over 100 s becomes
    // 10,000,000 bytes, or 9.5 MB. The last row is 2^53 bytes, which is 2^33 = 8589934592 MB.
    const TextCase cases[] = {
        {"exact sizes for a whole video", v1080, a_approx, 212.5, std::nullopt, false, "Best available",
         "Download size: ~11.0 MB     (1080p, whole video)"},
        {"bitrates for a section even with sizes", v1080, a_approx, 212.5, sec(10, 40), false,
         "Best available", "Download size: roughly 3.6 MB     (1080p, 0:30 section)"},
        {"bitrates when a size is missing", v1080, a_plain, 100, std::nullopt, false, "Best available",
         "Download size: ~12.3 MB     (1080p, whole video)"},
        {"fixed audio quality overrides for a section", json(), a_plain, 300, sec(0, 60), true, "128 kbps",
         "Download size: roughly 0.9 MB     (audio only, 1:00 section)"},
        {"best audio counts the stream's own size", json(), a_approx, 60, std::nullopt, true,
         "Best available", "Download size: ~1.0 MB     (audio only, whole video)"},
        {"no bitrate beats the override", json(), a_bare, 60, sec(0, 60), true, "128 kbps",
         "Estimated size: unavailable"},
        {"no size and no bitrate", json(), a_bare, 60, std::nullopt, true, "128 kbps",
         "Estimated size: unavailable"},
        {"no duration and no range", v1080, a_approx, 0, std::nullopt, false, "Best available",
         "Estimated size: unavailable"},
        {"nothing picked", json(), json(), 60, std::nullopt, false, "Best available",
         "Estimated size: unavailable"},
        {"a video without height", v_no_height, json(), 10, std::nullopt, false, "Best available",
         "Download size: ~5.0 MB     (?, whole video)"},
        {"a muxed stream alone", muxed, json(), 10, std::nullopt, false, "Best available",
         "Download size: ~2.0 MB     (360p, whole video)"},
        {"a one-hour section", v1080, a_approx, 7200, sec(0, 3600), false, "Best available",
         "Download size: roughly 429 MB     (1080p, 1:00:00 section)"},
        // Numbers out of range read as missing.
        {"a height of 2^32", video({{"height", 4294967296.0}, {"filesize", 5 * MB}}), json(), 10,
         std::nullopt, false, "Best available", "Download size: ~5.0 MB     (?, whole video)"},
        {"a height of 1e19", video({{"height", 1e19}, {"filesize", 5 * MB}}), json(), 10, std::nullopt, false,
         "Best available", "Download size: ~5.0 MB     (?, whole video)"},
        {"a negative height", video({{"height", -720}, {"filesize", 5 * MB}}), json(), 10, std::nullopt,
         false, "Best available", "Download size: ~5.0 MB     (?, whole video)"},
        {"a height below one pixel", video({{"height", 0.5}, {"filesize", 5 * MB}}), json(), 10, std::nullopt,
         false, "Best available", "Download size: ~5.0 MB     (?, whole video)"},
        {"an absurd size without a bitrate", video({{"height", 720}, {"filesize", 1e300}}), json(), 100,
         std::nullopt, false, "Best available", "Estimated size: unavailable"},
        {"an absurd size falls back to the bitrate",
         video({{"height", 720}, {"filesize", 1e300}, {"tbr", 800}}), json(), 100, std::nullopt, false,
         "Best available", "Download size: ~9.5 MB     (720p, whole video)"},
        {"a negative size", video({{"height", 720}, {"filesize", -5 * MB}}), json(), 100, std::nullopt, false,
         "Best available", "Estimated size: unavailable"},
        {"a negative bitrate", video({{"height", 720}, {"tbr", -500}}), json(), 100, sec(10, 40), false,
         "Best available", "Estimated size: unavailable"},
        {"a negative audio bitrate adds nothing", video({{"height", 720}, {"tbr", 1000}}),
         json{{"vcodec", "none"}, {"acodec", "opus"}, {"abr", -128}}, 100, sec(10, 40), false,
         "Best available", "Download size: roughly 3.6 MB     (720p, 0:30 section)"},
        {"an endless duration", video({{"height", 720}, {"tbr", 800}}), json(), 1e308, std::nullopt, false,
         "Best available", "Estimated size: unavailable"},
        {"a negative duration", video({{"height", 720}, {"tbr", 800}}), json(), -100, std::nullopt, false,
         "Best available", "Estimated size: unavailable"},
        {"a huge rate over a huge length", video({{"height", 720}, {"tbr", 9e15}}), json(), 9e15,
         std::nullopt, false, "Best available", "Estimated size: unavailable"},
        {"a range from one end of long long to the other", video({{"height", 720}, {"tbr", 800}}), json(),
         100, sec(-LL_MAX - 1, LL_MAX), false, "Best available", "Estimated size: unavailable"},
        {"the largest size is printed whole", video({{"height", 720}, {"filesize", 9007199254740992.0}}),
         json(), 100, std::nullopt, false, "Best available",
         "Download size: ~8589934592 MB     (720p, whole video)"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(estimate_text({c.video, c.audio}, c.duration, c.rng, c.audio_only, c.abitrate), c.expected)
            << c.what;
}

// The number of decimals depends on the size before rounding: 99.96 is below 100 and keeps one
// decimal, giving 100.0, while 100.0 prints without one.
TEST(EstimateText, RoundsHalvesToEvenAndDropsTheDecimalFrom100) {
    // 0.25, 0.75, 100.5 and 101.5 are exact in binary, so they are true ties and go to the even
    // digit. 0.05 is stored slightly above its decimal value, so it is no tie and rounds up to
    // 0.1.
    const struct {
        double mb;
        const char* shown;
    } cases[] = {{99.96, "100.0"}, {100.0, "100"}, {123.46, "123"}, {100.5, "100"},
                 {101.5, "102"},   {0.25, "0.2"},  {0.75, "0.8"},   {0.05, "0.1"}};
    for (const auto& c : cases) {
        // The product may hold a fraction of a byte, as 0.05 * MB = 52428.8; cutting it to 52428
        // would fall just under the tie and print 0.0.
        const json v = {{"vcodec", "avc1"}, {"height", 720}, {"filesize", c.mb * MB}};
        EXPECT_EQ(estimate_text({v, json()}, 60, std::nullopt, false, "Best available"),
                  std::string("Download size: ~") + c.shown + " MB     (720p, whole video)")
            << c.mb;
    }
}

// Streams are told apart by their codecs. A file with both goes in the video slot alone, so its
// size cannot be added a second time as audio.
TEST(SplitStreams, CountsAMuxedStreamOnce) {
    const json muxed = {{"format_id", "m"}, {"vcodec", "avc1"}, {"acodec", "mp4a"}};
    Streams s = split_streams(json::array({muxed}));
    EXPECT_EQ(s.video, muxed);
    EXPECT_TRUE(s.audio.is_null());

    const json v = {{"format_id", "v"}, {"vcodec", "vp9"}, {"acodec", "none"}};
    const json a = {{"format_id", "a"}, {"vcodec", "none"}, {"acodec", "opus"}};
    s = split_streams(json::array({a, v}));
    EXPECT_EQ(s.video, v);
    EXPECT_EQ(s.audio, a);

    s = split_streams(json::array({a}));
    EXPECT_TRUE(s.video.is_null());
    EXPECT_EQ(s.audio, a);

    // A missing codec is not a codec.
    s = split_streams(json::array({json{{"format_id", "x"}}}));
    EXPECT_TRUE(s.video.is_null());
    EXPECT_TRUE(s.audio.is_null());
}

// Loads the clip once for the whole suite, since the record already holds the engine's picks. The
// tests read it through info_ and change only copies, so their order does not matter.
class SelectStreams : public testing::Test {
protected:
    static void SetUpTestSuite() {
        info_ = new json(extract_info(MediaSite::shared().watch_url("clip"), MediaSite::engine_env()));
    }
    static void TearDownTestSuite() {
        delete info_;
        info_ = nullptr;
    }
    static std::string id(const json& f) { return f.is_null() ? "-" : f["format_id"].get<std::string>(); }
    static json* info_;
};

json* SelectStreams::info_ = nullptr;

TEST_F(SelectStreams, UsesTheEnginesOwnChoiceForEachSelector) {
    struct Case {
        std::string spec;
        const char* video;
        const char* audio;
    };
    // A 1080 limit yields v240, since the height is a ceiling and not a demand. In the same way 96
    // kbps picks a48 where Best available picks a128.
    const Case cases[] = {
        {build_format(1080, "H.264 (most compatible)", "AAC (most compatible)", "Best available", false),
         "v240", "a128"},
        {build_format(1080, "VP9", "Opus (best quality)", "Best available", false), "v240vp9", "a96opus"},
        {build_format(144, "H.264 (most compatible)", "AAC (most compatible)", "96 kbps", false), "v144",
         "a48"},
        // AV1 is not on the site: the codec wish is given up (the engine ranks VP9 first), the audio wish
        // kept.
        {build_format(1080, "AV1", "AAC (most compatible)", "Best available", false), "v240vp9", "a128"},
        {build_format(1080, "Any", "Any", "Best available", true), "-", "a96opus"},
        {build_format(1080, "Any", "Opus (best quality)", "Best available", true), "-", "a96opus"},
        {build_format(1080, "Any", "AAC (most compatible)", "96 kbps", true), "-", "a48"},
        {"best", "muxed", "-"}, // a muxed file is the video stream only
        {"bestaudio", "-", "a96opus"},
    };
    for (const Case& c : cases) {
        const Streams s = select_streams(*info_, c.spec);
        EXPECT_EQ(id(s.video), c.video) << c.spec;
        EXPECT_EQ(id(s.audio), c.audio) << c.spec;
    }
}

TEST_F(SelectStreams, EveryChoiceIsResolvedByTheLoadAndNeedsNoRequest) {
    MediaSite& site = MediaSite::shared();
    const long before = site.requests();
    for (const std::string& spec : choice_selectors()) {
        const Streams s = select_streams(*info_, spec);
        EXPECT_FALSE(s.video.is_null() && s.audio.is_null()) << spec;
    }
    EXPECT_EQ(site.requests(), before) << "a choice must be priced from the load alone";
    const Streams s = select_streams(*info_, build_format(240, "H.264 (most compatible)",
                                                          "AAC (most compatible)", "Best available", false));
    for (const json& f : (*info_)["formats"]) {
        if (f["format_id"] == "v240") {
            EXPECT_EQ(s.video, f);
        }
        if (f["format_id"] == "a128") {
            EXPECT_EQ(s.audio, f);
        }
    }
    // rfind from position 0 can match only at the start, so this is a prefix test: it pins the
    // total below 1 MB without fixing the digits.
    EXPECT_EQ(estimate_text(s, 6, std::nullopt, false, "Best available").rfind("Download size: ~0.", 0), 0u);
}

// yt-dlp's own selection context: on a site whose formats are all audio, "best" falls back to the best
// audio stream, so a video choice is priced as the audio the download then saves rather than as nothing.
TEST_F(SelectStreams, ASiteWithAudioOnlyIsPricedAsTheDownloadGoes) {
    MediaSite& site = MediaSite::shared();
    // A copy, so the edits below leave the shared clip as the other tests expect it.
    json rec = site.video("clip");
    json audio = json::array();
    for (const json& f : rec["formats"])
        if (f.value("vcodec", "") == "none" && f.value("acodec", "") != "none")
            audio.push_back(f);
    rec["formats"] = audio;
    site.put_video("audio-only", rec);
    // A fresh load is needed because the picks are made for the list the engine saw; trimming the
    // formats of info_ would leave picks made with video present.
    const json info = extract_info(site.watch_url("audio-only"), MediaSite::engine_env());
    const Streams s = select_streams(info, build_format(1080, "H.264 (most compatible)",
                                                        "AAC (most compatible)", "Best available", false));
    EXPECT_TRUE(s.video.is_null());
    // The AAC wish is lost in the fallback: the result is the best audio of the site, not the a128
    // that an AAC choice gets elsewhere.
    EXPECT_EQ(id(s.audio), "a96opus");
    EXPECT_EQ(estimate_text(s, 6, std::nullopt, false, "Best available").rfind("Download size: ~0.", 0), 0u);
}

TEST(SelectorAlternatives, SplitAtSlashesAndPlusesOutsideBrackets) {
    using Alts = std::vector<std::vector<std::string>>;
    // The outer list holds the alternatives in order of preference, split at "/"; each inner list
    // holds the streams to be joined, split at "+".
    EXPECT_EQ(selector_alternatives("bestvideo[height<=720][vcodec^=vp9]+bestaudio[abr<=128]/best"),
              (Alts{{"bestvideo[height<=720][vcodec^=vp9]", "bestaudio[abr<=128]"}, {"best"}}));
    // Both separators occur inside the filter value here, so splitting without tracking brackets
    // would break the one selector into three pieces.
    EXPECT_EQ(selector_alternatives("best[format_id=a+b/c]"), (Alts{{"best[format_id=a+b/c]"}}));
    EXPECT_EQ(selector_alternatives("bestaudio"), (Alts{{"bestaudio"}}));
}

TEST_F(SelectStreams, NothingPickedOrNoFormatsGivesNoStreams) {
    // An alternative the site cannot meet: no AV1 at 144p.
    Streams s = select_streams(*info_, "bestvideo[height<=144][vcodec^=av01]");
    EXPECT_TRUE(s.video.is_null());
    EXPECT_TRUE(s.audio.is_null());
    EXPECT_EQ(estimate_text(s, 6, std::nullopt, false, "Best available"), ESTIMATE_UNAVAILABLE);

    json bare = *info_;
    // The picks stay in the copy and still name formats that are gone, yet no error follows: an
    // empty list is settled before a pick is matched against it.
    bare["formats"] = json::array();
    s = select_streams(bare, "best");
    EXPECT_TRUE(s.video.is_null() && s.audio.is_null());
    bare.erase("formats");
    s = select_streams(bare, "best");
    EXPECT_TRUE(s.video.is_null() && s.audio.is_null());
}

TEST_F(SelectStreams, WhatTheLoadDidNotResolveIsAnErrorNotAGuess) {
    // A selector outside the choices was never asked about.
    EXPECT_THROW(select_streams(*info_, "bestvideo[height<=]+"), EngineError);
    // A record from an engine that could not run the post-processor.
    json without = *info_;
    // Without this key nothing is known about the selector, so the caller gets an error rather
    // than an empty result that would look like nothing picked.
    without.erase(PICKS_KEY);
    EXPECT_THROW(select_streams(without, "best"), EngineError);
    // A pick that names no listed format.
    json stray = *info_;
    stray[PICKS_KEY]["best"] = json::array({"nowhere"});
    EXPECT_THROW(select_streams(stray, "best"), EngineError);
    // An alternative decided before the unresolved one is enough.
    json partial = *info_;
    // Null marks a selector the load could not decide. Alternatives are tried from the left:
    // bestaudio/best is answered before the null is reached, while best/bestaudio stops at it with
    // an error instead of moving on to bestaudio.
    partial[PICKS_KEY]["best"] = nullptr;
    EXPECT_EQ(id(select_streams(partial, "bestaudio/best").audio), "a96opus");
    EXPECT_THROW(select_streams(partial, "best/bestaudio"), EngineError);
}

} // namespace
} // namespace vorn
