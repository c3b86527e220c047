// The subtitle, tag, chapter and SponsorBlock options without the engine: their saved form and what a
// hand-edited one may not smuggle in, the arguments they become, and what records and results say.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "engine/job/subembed.h"
#include "engine/output/contentoptions.h"

namespace vorn {
namespace {

using nlohmann::json;

// Compares whole elements, so an option counts only when it stands as an argument of its own, not
// as part of a longer one.
bool has(const std::vector<std::string>& args, const std::string& a) {
    return std::find(args.begin(), args.end(), a) != args.end();
}

// The argument after `a`, or "" when a is missing or last.
std::string after(const std::vector<std::string>& args, const std::string& a) {
    // Only the first occurrence counts, and the end check keeps a trailing option from being read
    // past. Comparing the result with a non-empty value therefore proves both that the option is
    // there and what follows it.
    auto it = std::find(args.begin(), args.end(), a);
    return it == args.end() || it + 1 == args.end() ? "" : *(it + 1);
}

// The flags here are flipped from their defaults, so one lost in saving would come back as the
// default and break the equality.
TEST(ContentOptions, SavedOptionsLoadBackAndHandEditedValuesFallBackFieldByField) {
    ContentOptions c;
    c.subtitles = "pt-BR";
    c.automatic = true;
    c.subtitle_way = SubtitleWay::vtt;
    c.tags_audio = false;
    c.tags_video = true;
    c.split_chapters = true;
    c.sponsor = SponsorMode::remove;
    c.categories = {"intro", "filler"};
    c.sponsor_api = "http://127.0.0.1:8080";
    // Going through dump and parse compares what survives as text, not just the json object in
    // memory.
    EXPECT_EQ(content_from_json(json::parse(content_json(c).dump())), c);

    // Not an object, or nothing in it: the defaults.
    EXPECT_EQ(content_from_json(json()), ContentOptions{});
    EXPECT_EQ(content_from_json(json::object()), ContentOptions{});

    // `field` holds only the edited keys, while `expected` is the complete options, so each row
    // also proves that the keys left out load as their defaults.
    struct Case {
        const char* what;
        json field;
        ContentOptions expected;
    };
    const ContentOptions d;
    // Works on a copy, so a row names only what differs from the defaults and `d` stays unchanged
    // for the rows after it.
    const auto with = [&d](auto change) {
        ContentOptions e = d;
        change(e);
        return e;
    };
    // nlohmann::json turns a braced list of string-first pairs into an object and other lists into
    // arrays. The categories row is thus {"categories": ["filler", "ads", 3, "sponsor"]}: "ads"
    // and 3 fall out and "sponsor" moves ahead of "filler". An empty list has to be written
    // json::array(), because plain braces would give null. In the row with "all", the language is
    // kept and only `automatic` is dropped.
    const Case cases[] = {
        {"a pattern is no language", {{"subtitles", "en.*"}}, d},
        {"a path is no language", {{"subtitles", "../en"}}, d},
        {"automatic without a language", {{"subtitles", ""}, {"automatic", true}}, d},
        {"automatic with all", {{"subtitles", "all"}, {"automatic", true}}, with([](auto& e) { e.subtitles = "all"; })},
        {"an unknown way", {{"subtitle_way", "burn"}}, d},
        {"a way of another type", {{"subtitle_way", 1}}, d},
        {"an unknown SponsorBlock mode", {{"sponsorblock", "skip"}}, d},
        {"unknown categories are dropped, the order is the table's",
         {{"categories", {"filler", "ads", 3, "sponsor"}}},
         with([](auto& e) { e.categories = {"sponsor", "filler"}; })},
        {"no categories stay none", {{"categories", json::array()}}, with([](auto& e) { e.categories = {}; })},
        {"an address with a space", {{"sponsorblock_api", "https://sponsor .example"}}, d},
        {"an address of another scheme", {{"sponsorblock_api", "file:///etc/passwd"}}, d},
        {"a flag of another type", {{"tags_audio", "no"}, {"split_chapters", 1}}, d},
    };
    for (const Case& k : cases)
        EXPECT_EQ(content_from_json(k.field), k.expected) << k.what;
}

// A result that tests false means the address is accepted. Surrounding spaces are refused, not
// trimmed, and a bare host name like localhost fails although a numeric address with a port
// passes.
TEST(ContentOptions, SponsorBlockAddressesAreCheckedBeforeTheyAreKept) {
    EXPECT_FALSE(sponsor_api_problem("https://sponsor.ajay.app"));
    EXPECT_FALSE(sponsor_api_problem("http://127.0.0.1:41234"));
    for (const char* bad : {"", "   ", "sponsor.ajay.app", "ftp://sponsor.ajay.app", "https://a b.org",
                            " https://sponsor.ajay.app", "https://localhost"})
        EXPECT_TRUE(sponsor_api_problem(bad)) << "'" << bad << "'";
}

TEST(ContentOptions, TheDefaultsAddTagsToAudioOnly) {
    const ContentOptions d;
    // The second argument says whether the download is audio only. The same options serve both
    // calls, so any difference comes from that flag alone.
    const auto audio = content_args(d, true), video = content_args(d, false);
    for (const char* a : {"--embed-metadata", "--embed-chapters", "--embed-thumbnail"}) {
        EXPECT_TRUE(has(audio, a)) << a;
        EXPECT_FALSE(has(video, a)) << a;
    }
    EXPECT_FALSE(has(audio, "--write-subs") || has(audio, "--split-chapters") ||
                 has(audio, "--sponsorblock-mark") || has(audio, "--sponsorblock-remove"));
    EXPECT_TRUE(sponsor_load_args(d).empty());
    // Empty even though audio gets tags by default: the summary does not mention them.
    EXPECT_EQ(content_summary(d, true), "");
    EXPECT_EQ(content_summary(d, false), "");
}

TEST(ContentOptions, ACoverGoesOnlyIntoFilesThatCanHoldOne) {
    ContentOptions c;
    // Only the video flag needs setting, since tags for audio are on by default.
    c.tags_video = true;
    // The extension decides about the cover: wav and webm get none. An empty extension on an audio
    // download still asks for one.
    const struct {
        bool audio_only;
        const char* ext;
        bool cover;
    } cases[] = {{true, "mp3", true},  {true, "m4a", true},  {true, "opus", true}, {true, "ogg", true},
                 {true, "flac", true}, {true, "wav", false}, {true, "", true},     {false, "mp4", true},
                 {false, "mkv", true}, {false, "webm", false}};
    // The metadata check has the same answer in every row, which shows that a format without a
    // cover loses the picture but keeps its tags.
    for (const auto& k : cases) {
        const auto a = content_args(c, k.audio_only, false, k.ext);
        EXPECT_EQ(has(a, "--embed-thumbnail"), k.cover) << k.ext;
        EXPECT_TRUE(has(a, "--embed-metadata")) << k.ext;
    }
}

TEST(ContentOptions, SubtitleArgumentsFetchExactlyTheLanguageAndConvertOnlyWhatGoesBeside) {
    ContentOptions c;
    c.subtitles = "en";
    auto a = content_args(c, false);
    EXPECT_TRUE(has(a, "--write-subs"));
    EXPECT_FALSE(has(a, "--write-auto-subs"));
    // yt-dlp reads the entries of --sub-langs as regular expressions. The anchors hold the match
    // to the whole code, so that en does not also bring in en-US.
    EXPECT_EQ(after(a, "--sub-langs"), "^en$");
    // Embedded by the job itself, never by yt-dlp.
    EXPECT_FALSE(has(a, "--embed-subs"));
    EXPECT_FALSE(has(a, "--convert-subs"));
    EXPECT_TRUE(embeds_subtitles(c, false));
    // An audio file gets them beside it.
    EXPECT_FALSE(embeds_subtitles(c, true));
    // The way is still the default, yet the audio flag alone turns embedding into files beside the
    // download, and those are converted to srt.
    EXPECT_EQ(after(content_args(c, true), "--convert-subs"), "srt");

    // Automatic captions replace the site's own instead of joining them: one write option is
    // swapped for the other. Choosing vtt also puts the files beside a video, which brings the
    // conversion back.
    c.automatic = true;
    c.subtitle_way = SubtitleWay::vtt;
    a = content_args(c, false);
    EXPECT_TRUE(has(a, "--write-auto-subs"));
    EXPECT_FALSE(has(a, "--write-subs"));
    EXPECT_EQ(after(a, "--convert-subs"), "vtt");
    EXPECT_EQ(content_summary(c, false), "subtitles en as VTT");

    // The reset clears `automatic` and the vtt way left from the step before. In the expected list
    // the minus sign takes live_chat, which is a chat replay and not subtitles, out of "all".
    c = {};
    c.subtitles = ALL_SUBTITLES;
    a = content_args(c, false);
    EXPECT_EQ(after(a, "--sub-langs"), "all,-live_chat");
    EXPECT_FALSE(has(a, "--write-auto-subs"));
}

TEST(ContentOptions, SponsorBlockArgumentsNameTheCategoriesAndTheServer) {
    ContentOptions c;
    c.sponsor = SponsorMode::remove;
    // Given in the opposite order on purpose: the arguments below must list sponsor first,
    // whatever order the options hold.
    c.categories = {"outro", "sponsor"};
    c.sponsor_api = "http://127.0.0.1:9";
    auto a = content_args(c, false);
    EXPECT_EQ(after(a, "--sponsorblock-remove"), "sponsor,outro");
    EXPECT_EQ(after(a, "--sponsorblock-api"), "http://127.0.0.1:9");
    // A load only ever marks: it downloads nothing to cut.
    const auto load = sponsor_load_args(c);
    EXPECT_EQ(after(load, "--sponsorblock-mark"), "sponsor,outro");
    EXPECT_FALSE(has(load, "--sponsorblock-remove"));

    c.sponsor = SponsorMode::mark;
    EXPECT_EQ(after(content_args(c, false), "--sponsorblock-mark"), "sponsor,outro");
    // No category: nothing to ask for.
    c.categories.clear();
    // The mode is still mark, so the empty list alone has to suppress the option, for the
    // download, for the load and in the summary.
    EXPECT_FALSE(has(content_args(c, false), "--sponsorblock-mark"));
    EXPECT_TRUE(sponsor_load_args(c).empty());
    EXPECT_EQ(content_summary(c, false), "");
}

TEST(ContentOptions, ASectionGetsNeitherTheVideosChaptersNorItsSegments) {
    ContentOptions c;
    // Tags, splitting and removal are all switched on, so an argument absent below is absent
    // because of the section, which the third argument of content_args announces.
    c.subtitles = "en";
    c.tags_video = true;
    c.split_chapters = true;
    c.sponsor = SponsorMode::remove;
    const auto a = content_args(c, true, true);
    EXPECT_TRUE(has(a, "--write-subs") && has(a, "--embed-metadata") && has(a, "--embed-thumbnail"));
    for (const char* left_out : {"--embed-chapters", "--split-chapters", "--sponsorblock-remove"})
        EXPECT_FALSE(has(a, left_out)) << left_out;
    // A video section is rebuilt by the job's exact cut: only its subtitles are added.
    const auto v = content_args(c, false, true);
    EXPECT_TRUE(has(v, "--write-subs"));
    EXPECT_FALSE(has(v, "--embed-metadata") || has(v, "--embed-thumbnail") || has(v, "--embed-chapters"));
}

TEST(ContentOptions, OfferedSubtitlesListTheSitesOwnFirstAndLeaveOutWhatIsNone) {
    // Three entries must not be offered: live_chat, "xx" because its list of formats is empty, and
    // "../x" because it is no language code. "de" is in both groups and has to appear twice, once
    // as the site's own and once as automatic.
    const json info = {
        {"subtitles",
         {{"live_chat", {{{"ext", "json"}}}}, {"de", {{{"ext", "srt"}, {"name", "Deutsch"}}}}, {"en", {{{"ext", "vtt"}}}},
          {"xx", json::array()}, {"../x", {{{"ext", "vtt"}}}}}},
        {"automatic_captions", {{"de", {{{"ext", "vtt"}}}}, {"en-orig", {{{"ext", "vtt"}}}}}}};
    const auto tracks = offered_subtitles(info);
    std::vector<std::string> got;
    // The star marks automatic tracks, so one list of strings checks codes, origin and order. The
    // json object sorts its keys, which would put the automatic de before en-orig; the expected
    // order has the -orig track first.
    for (const auto& t : tracks)
        got.push_back(t.code + (t.automatic ? "*" : ""));
    EXPECT_EQ(got, (std::vector<std::string>{"de", "en", "en-orig*", "de*"}));
    EXPECT_EQ(tracks[0].name, "Deutsch");
    EXPECT_TRUE(offered_subtitles(json::object()).empty());
    EXPECT_TRUE(offered_subtitles(json{{"subtitles", "en"}}).empty());
}

TEST(ContentOptions, RemovedTimeCountsOverlapsOnceAndOnlyTheRemovedCategories) {
    // The first two segments overlap between 15 and 20, and the last one ends before it starts.
    const json info = {{"sponsorblock_chapters",
                        {{{"start_time", 10}, {"end_time", 20}, {"category", "sponsor"}},
                         {{"start_time", 15}, {"end_time", 25}, {"category", "selfpromo"}},
                         {{"start_time", 40}, {"end_time", 45}, {"category", "intro"}},
                         {{"start_time", 50}, {"end_time", 48}, {"category", "sponsor"}}}}};
    ContentOptions c;
    c.categories = {"sponsor", "selfpromo"};
    // The mode is still the default here, so the result is 0 although segments of both categories
    // match.
    EXPECT_EQ(removed_seconds(info, c), 0) << "marking removes nothing";
    c.sponsor = SponsorMode::remove;
    // 10 to 20 and 15 to 25 merge into 10 to 25, which is 15 seconds and not 20. The reversed
    // segment from 50 to 48 adds and subtracts nothing.
    EXPECT_DOUBLE_EQ(removed_seconds(info, c), 15);
    c.categories = {"intro"};
    EXPECT_DOUBLE_EQ(removed_seconds(info, c), 5);
    EXPECT_EQ(removed_seconds(json::object(), c), 0);
}

TEST(ContentOptions, TheResultLineNamesLanguagesWhereTheyWentTheRemovedTimeAndTheSplit) {
    struct Case {
        const char* what;
        ContentOutcome o;
        const char* expected;
    };
    // For `files`, -1 and 0 differ: -1 says nothing about chapters, while 0 reports that there
    // were none to split by.
    const auto outcome = [](std::vector<std::string> langs, bool embedded, bool failed, double removed,
                            int files) {
        ContentOutcome o;
        o.languages = std::move(langs);
        o.embedded = embedded;
        o.embed_failed = failed;
        o.removed = removed;
        o.chapter_files = files;
        return o;
    };
    // Time is cut to whole seconds, not rounded: 72.6 becomes 72, shown as 1:12, and 0.4 becomes
    // 0, which leaves the text out entirely.
    const Case cases[] = {
        {"nothing", outcome({}, false, false, 0, -1), ""},
        {"embedded", outcome({"de", "en"}, true, false, 0, -1), "   subtitles: de, en"},
        {"beside", outcome({"fr"}, false, false, 0, -1), "   subtitles beside the file: fr"},
        {"embedding failed", outcome({"en"}, false, true, 0, -1),
         "   subtitles en kept beside the file: they could not be put into it"},
        {"removed", outcome({}, false, false, 72.6, -1), "   removed 1:12 of SponsorBlock segments"},
        {"a removal of less than a second", outcome({}, false, false, 0.4, -1), ""},
        {"split", outcome({}, false, false, 0, 3), "   split into 3 chapters"},
        {"a split without chapters", outcome({}, false, false, 0, 0), "   no chapters to split by"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(content_result(k.o), k.expected) << k.what;
}

// The region is dropped and case ignored, so pt-BR gives por and DE gives deu. A code that already
// has three letters, like tlh, comes back as it is.
TEST(ContentOptions, LanguagesAreStoredByTheirThreeLetterCodes) {
    EXPECT_EQ(long_language("en"), "eng");
    EXPECT_EQ(long_language("pt-BR"), "por");
    EXPECT_EQ(long_language("DE"), "deu");
    EXPECT_EQ(long_language("tlh"), "tlh");
}

} // namespace
} // namespace vorn
