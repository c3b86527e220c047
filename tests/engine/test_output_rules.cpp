// The output options' rules without the engine: the file name template (the hostile ones refused), the
// speed limit and proxy fields, the options file's nested object, and the engine options they become.
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/job/job.h"
#include "engine/job/outputargs.h"
#include "engine/output/nametemplate.h"
#include "engine/output/outputoptions.h"

namespace vorn {
namespace {

using nlohmann::json;

std::string after(const std::vector<std::string>& a, const std::string& s) {
    auto it = std::find(a.begin(), a.end(), s);
    return it == a.end() || it + 1 == a.end() ? std::string("<none>") : *(it + 1);
}

bool has(const std::vector<std::string>& a, const std::string& s) {
    return std::find(a.begin(), a.end(), s) != a.end();
}

TEST(NameTemplate, RefusesWhatCouldLeaveTheFolderOrNameNothing) {
    const struct {
        const char* tpl;
        NameProblem problem;
    } cases[] = {
        {"{title}", NameProblem::none},
        {"  {uploader} - {title} [{id}]  ", NameProblem::none},
        {"{uploader}/{date} {title}", NameProblem::none},
        {"{playlist_title}\\{playlist_index} {title}", NameProblem::none},
        {"100% {title} $HOME", NameProblem::none},
        {"{title}..{id}", NameProblem::none},
        {"", NameProblem::nameless},
        {"   ", NameProblem::nameless},
        {"video", NameProblem::nameless},
        {"{uploader} {date}", NameProblem::nameless},
        {"{title}/{uploader}", NameProblem::nameless},
        {"{title}/", NameProblem::empty_folder},
        {"a//{title}", NameProblem::empty_folder},
        {"../{title}", NameProblem::parent},
        {"a/../../{title}", NameProblem::parent},
        {"..\\{title}", NameProblem::parent},
        {" .. /{title}", NameProblem::parent},
        {"./{title}", NameProblem::parent},
        {"/tmp/{title}", NameProblem::outside},
        {"\\\\server\\share\\{title}", NameProblem::outside},
        {"C:{title}", NameProblem::outside},
        {"c:\\Users\\{title}", NameProblem::outside},
        {"~/{title}", NameProblem::outside},
        {"{title", NameProblem::unclosed},
        {"{ti/tle}", NameProblem::unclosed},
        {"title}", NameProblem::unclosed},
        {"{filepath}", NameProblem::unknown_field},
        {"%(title)s", NameProblem::nameless},
    };
    for (const auto& c : cases)
        EXPECT_EQ(check_name(c.tpl).problem, c.problem) << c.tpl;
    EXPECT_EQ(check_name("{title} {exec}").field, "exec");
}

TEST(NameTemplate, BecomesTheEnginesTemplateWithNothingThatExpands) {
    const NamePlace list{.list_index = 3, .list_title = "L", .prefix = "003 - "};
    const auto titled = [](const char* title) {
        return NamePlace{.list_index = 3, .list_title = title, .prefix = "003 - "};
    };
    const struct {
        const char* tpl;
        NamePlace place;
        const char* engine;
    } cases[] = {
        {"{title}", {}, "%(vorn_title)s"},
        {"{title}", list, "003 - %(title)s"},
        {"{uploader} - {title} [{id}]", {}, "%(vorn_uploader)s - %(title)s [%(id)s]"},
        {"{date} {resolution}", {}, "%(upload_date>%Y-%m-%d)s %(resolution)s"},
        // "%" and "$" as fields that are never set, with the character as their default: the engine expands
        // "$NAME" (and "%NAME%" on Windows) in the template before anything else, its "$$" included.
        {"100% {title} $HOME", {}, "100%(vorn_literal|%)s %(title)s %(vorn_literal|$)sHOME"},
        // Windows' characters as list folder names have them, and its device names kept apart.
        {"a: \"b\" <c>?|*/{title}", {}, "a - 'b' _c___/%(vorn_title)s"},
        {"CON/nul.{title}", {}, "_CON/_nul.%(title)s"},
        {"{uploader}. /{title}", {}, "%(vorn_uploader)s/%(vorn_title)s"},
        // A folder's start: never a hidden name, the home folder or nothing at all (which would be the root).
        {".{title}", {}, "_.%(title)s"},
        {"~x/{title}", {}, "_~x/%(vorn_title)s"},
        {"?/{title}", {}, "_/%(vorn_title)s"},
        // The list's fields are the job's own: the engine fetches one video and never sees its list.
        {"{playlist_title}/{playlist_index} {title}",
         {.list_index = 7, .list_title = "My: list", .prefix = "007 - "},
         "My - list/007 %(title)s"},
        {"{playlist_index}", list, "003"},
        // Past 999 as wide as the queue's own prefix.
        {"{playlist_index} {title}", {.list_index = 42, .list_title = "L", .prefix = "0042 - "},
         "0042 %(title)s"},
        // A video on its own has no list: its list fields are nothing, and the first field that yields
        // text is the guarded one.
        {"{playlist_index}{title}", {}, "%(vorn_title)s"},
        {"{playlist_title}/{title}", {}, "_/%(vorn_title)s"},
        {"{playlist_title}/{playlist_index}.{title}", {}, "_/_.%(title)s"},
        {"{playlist_title}{playlist_index} ./{title}", {}, "_/%(vorn_title)s"},
        // A list's title is site text: named as the list's folder is, so it can be no parent, no home
        // folder, no variable and no device.
        {"{playlist_title}/{title}", titled(".."), "Playlist/003 - %(title)s"},
        {"{playlist_title}/{title}", titled(" . "), "Playlist/003 - %(title)s"},
        {"{playlist_title}/{title}", titled("~"), "_~/003 - %(title)s"},
        {"{playlist_title}/{title}", titled("$HOME"), "%(vorn_literal|$)sHOME/003 - %(title)s"},
        {"{playlist_title} {title}", titled("%(id)s 100%"),
         "003 - %(vorn_literal|%)s(id)s 100%(vorn_literal|%)s %(title)s"},
        {"{playlist_title}/{title}", titled("nul"), "_nul/003 - %(title)s"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine_name(c.tpl, c.place), c.engine) << c.tpl << " with the list " << c.place.list_title;

    const auto guard = name_guard_args("{uploader}/{title} {uploader}");
    ASSERT_EQ(guard.size(), 20u) << "one copy each for uploader and title, the uploader's once";
    EXPECT_EQ(guard[0], "--parse-metadata");
    EXPECT_EQ(guard[1], "%(uploader)S:(?s)(?P<vorn_uploader>.*)");
    EXPECT_EQ(guard[3], "vorn_uploader");
    EXPECT_EQ(guard[11], "%(title)S:(?s)(?P<vorn_title>.*)");
    EXPECT_TRUE(name_guard_args("{date} {resolution}").empty());
}

TEST(NameTemplate, TheExampleTakesTheLoadedVideosFields) {
    const json info = {{"title", "A/B: the \"clip\""}, {"uploader", "Loopback"}, {"id", "clip"},
                       {"upload_date", "20240131"}, {"width", 426}, {"height", 240}};
    const std::string title = "A\u29f8B\uff1a the \uff02clip\uff02";
    // Values as the engine makes them safe, text as list folder names are.
    EXPECT_EQ(name_example("{title}: x", info, {}, "mp4"), title + " - x.mp4");
    EXPECT_EQ(name_example("{uploader}/{date} {id} {resolution}", info, {}, "mkv"),
              "Loopback/2024-01-31 clip 426x240.mkv");
    EXPECT_EQ(name_example("{title}", json{{"title", "con"}}, {}, "flac"), "_con.flac");
    EXPECT_EQ(name_example("{uploader} {title}", json{{"title", "t"}}, {}, "mp4"), "NA t.mp4");
    // As the engine will write them: never from the root, never a parent.
    EXPECT_EQ(name_example("{playlist_title}/{title}", info, {}, "mp4"), "_/" + title + ".mp4");
    EXPECT_EQ(name_example("{title}/{id}", json{{"title", ".."}, {"id", "c"}}, {}, "mp4"), "_/c.mp4");
    EXPECT_EQ(name_example("{playlist_title}/{playlist_index} - {title}", info,
                           {.list_index = 12, .list_title = "..", .prefix = "012 - "}, "mp4"),
              "Playlist/012 - " + title + ".mp4");
}

TEST(OutputFields, SpeedLimitsAndProxies) {
    const struct {
        const char* text;
        std::optional<long long> bytes;
    } rates[] = {{"", 0},           {"2 MB/s", 2'000'000}, {"1.5", 1'500'000}, {"500 KB/s", 500'000},
                 {"800k", 800'000}, {" 3,5 mb ", 3'500'000}, {"1 GB/s", 1'000'000'000},
                 {"5 KB/s", std::nullopt}, {"fast", std::nullopt}, {"-2 MB/s", std::nullopt},
                 {"2 MiB/s", std::nullopt}, {"1e9", std::nullopt}, {"99 GB/s", std::nullopt}};
    for (const auto& r : rates)
        EXPECT_EQ(parse_rate_limit(r.text), r.bytes) << r.text;
    EXPECT_EQ(rate_limit_text(2'000'000), "2 MB/s");
    EXPECT_EQ(rate_limit_text(1'500'000), "1.5 MB/s");
    EXPECT_EQ(rate_limit_text(500'000), "500 KB/s");
    EXPECT_EQ(rate_limit_text(0), "");
    for (long long b : {10'000LL, 123'000LL, 2'250'000LL, 7'000'000'000LL})
        EXPECT_EQ(parse_rate_limit(rate_limit_text(b)), b) << "the field shows what it reads back";

    const struct {
        const char* text;
        ProxyProblem problem;
    } proxies[] = {{"", ProxyProblem::none},
                   {"http://127.0.0.1:8080", ProxyProblem::none},
                   {"HTTP://proxy.example:3128/", ProxyProblem::none},
                   {"socks5://[::1]:1080", ProxyProblem::none},
                   {"127.0.0.1:8080", ProxyProblem::scheme},
                   {"ftp://proxy:21", ProxyProblem::scheme},
                   {"socks4://proxy:1080", ProxyProblem::scheme},
                   {"http://", ProxyProblem::host},
                   {"http://proxy:8080/path", ProxyProblem::host},
                   {"http://a b:80", ProxyProblem::host},
                   {"http://[::1", ProxyProblem::host},
                   // Without a port yt-dlp goes to 80 or 443 and curl to 1080: the test would try another
                   // place than the downloads go to.
                   {"socks5://localhost", ProxyProblem::no_port},
                   {"http://proxy", ProxyProblem::no_port},
                   {"http://proxy:", ProxyProblem::no_port},
                   {"http://[::1]", ProxyProblem::no_port},
                   {"http://[::1]:", ProxyProblem::no_port},
                   {"http://proxy:0", ProxyProblem::port},
                   {"http://proxy:70000", ProxyProblem::port},
                   {"http://proxy:80x", ProxyProblem::port},
                   {"http://user:secret@proxy:8080", ProxyProblem::password},
                   // yt-dlp 2023.03 sends an https site's CONNECT to it in the clear, curl speaks TLS to it.
                   {"https://proxy.example:443/", ProxyProblem::https},
                   {"HTTPS://proxy.example", ProxyProblem::https}};
    for (const auto& p : proxies)
        EXPECT_EQ(check_proxy(p.text), p.problem) << p.text;
}

TEST(OutputFields, KeptAsANestedObjectAndAnythingOddReadsAsTheDefault) {
    OutputOptions o;
    o.container = Container::webm;
    o.audio = AudioFormat::flac;
    o.name = "{uploader}/{title}";
    o.rate_limit = 2'000'000;
    o.proxy = "socks5://127.0.0.1:1080";
    o.fragments = 4;
    EXPECT_EQ(output_options_from_json(json::parse(output_options_json(o).dump())), o);
    o.list_index = 4;
    o.list_title = "L";
    EXPECT_EQ(output_options_from_json(json::parse(output_options_json(o).dump())), o);

    EXPECT_EQ(output_options_from_json(json()), OutputOptions{});
    EXPECT_EQ(output_options_from_json(json::array()), OutputOptions{});
    const json odd = {{"container", "avi"},        {"audio_format", "mp5"}, {"name", "../{title}"},
                      {"rate_limit", -1},           {"proxy", "http://u:p@h:1"}, {"fragments", 0},
                      {"list_index", "3"}};
    EXPECT_EQ(output_options_from_json(odd), OutputOptions{});
    EXPECT_EQ(output_options_from_json(json{{"fragments", 65}}).fragments, DEFAULT_FRAGMENTS);
}

TEST(OutputArgs, ReachTheEngine) {
    DownloadOptions o;
    o.outdir = "/out";
    auto a = download_args(o, {});
    EXPECT_EQ(after(a, "--merge-output-format"), "mp4");
    EXPECT_FALSE(has(a, "--remux-video"));
    EXPECT_EQ(after(a, "--concurrent-fragments"), std::to_string(DEFAULT_FRAGMENTS));
    EXPECT_FALSE(has(a, "--limit-rate") || has(a, "--proxy"));
    EXPECT_EQ(after(a, "--replace-in-metadata"), "vorn_title");

    o.output.container = Container::mkv;
    o.output.rate_limit = 1'500'000;
    o.output.fragments = 200;
    a = download_args(o, {});
    EXPECT_EQ(after(a, "--merge-output-format"), "mkv");
    EXPECT_EQ(after(a, "--remux-video"), "mkv");
    EXPECT_EQ(after(a, "--limit-rate"), "1500000");
    EXPECT_EQ(after(a, "--concurrent-fragments"), std::to_string(MAX_FRAGMENTS));
    EXPECT_EQ(output_extension(o), "mkv");

    o.audio_only = true;
    o.acodec = "MP3";
    o.abitrate = "192 kbps";
    const struct {
        AudioFormat format;
        const char* engine;
        const char* quality;
        const char* ext;
    } audio[] = {{AudioFormat::from_codec, "mp3", "192K", "mp3"},
                 {AudioFormat::m4a, "m4a", "192K", "m4a"},
                 {AudioFormat::vorbis, "vorbis", "192K", "ogg"},
                 {AudioFormat::flac, "flac", "", "flac"},
                 {AudioFormat::wav, "wav", "", "wav"}};
    for (const auto& c : audio) {
        o.output.audio = c.format;
        a = download_args(o, {});
        EXPECT_EQ(after(a, "--audio-format"), c.engine);
        EXPECT_EQ(after(a, "--audio-quality"), c.quality) << "a lossless format takes no bitrate";
        EXPECT_FALSE(has(a, "--merge-output-format"));
        EXPECT_EQ(output_extension(o), c.ext);
    }
}

TEST(OutputArgs, WebmTakesOnlyTheCodecsItHolds) {
    const struct {
        Container c;
        const char* vcodec;
        const char* acodec;
        bool audio_only;
        ContainerClash clash;
    } cases[] = {
        {Container::webm, "VP9", "Opus (best quality)", false, ContainerClash::none},
        {Container::webm, "AV1", "Opus (best quality)", false, ContainerClash::none},
        {Container::webm, "H.264 (most compatible)", "Opus (best quality)", false, ContainerClash::video_codec},
        {Container::webm, "Any (best available)", "Opus (best quality)", false, ContainerClash::video_codec},
        {Container::webm, "VP9", "AAC (most compatible)", false, ContainerClash::audio_codec},
        {Container::webm, "VP9", "Any (best available)", false, ContainerClash::audio_codec},
        {Container::webm, "H.264 (most compatible)", "MP3", true, ContainerClash::none},
        {Container::mp4, "AV1", "MP3", false, ContainerClash::none},
        {Container::mkv, "Any (best available)", "Any (best available)", false, ContainerClash::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(container_clash(c.c, c.vcodec, c.acodec, c.audio_only), c.clash) << c.vcodec << " " << c.acodec;
}

TEST(OutputArgs, AWebmDownloadAsksOnlyForWhatWebmHoldsInEveryAlternative) {
    DownloadOptions o;
    o.height = 720;
    o.vcodec = "VP9";
    o.acodec = "Opus (best quality)";
    o.output.container = Container::webm;
    const std::string v = "[vcodec~='^(vp0?9|av0?1)']", a = "[acodec~='^(opus|vorbis)']";
    EXPECT_EQ(download_format(o),
              "bestvideo[height<=720][vcodec^=vp9]" + v + "+bestaudio[acodec^=opus]" + a + "/" +
                  "bestvideo[height<=720][vcodec^=vp9]" + v + "+bestaudio" + a + "/" +
                  "bestvideo[height<=720]" + v + "+bestaudio[acodec^=opus]" + a + "/" +
                  "bestvideo[height<=720]" + v + "+bestaudio" + a + "/" +
                  "best[height<=720]" + v + a + "/best" + v + a);
    EXPECT_EQ(after(download_args(o, {}), "-f"), download_format(o));
    // Other containers and audio keep the choices' own selector.
    for (Container c : {Container::mp4, Container::mkv}) {
        o.output.container = c;
        EXPECT_EQ(download_format(o), build_format(720, "VP9", "Opus (best quality)", BEST_AVAILABLE, false));
    }
    o.output.container = Container::webm;
    o.audio_only = true;
    EXPECT_EQ(download_format(o), build_format(720, "VP9", "Opus (best quality)", BEST_AVAILABLE, true));
}

TEST(OutputSummary, SaysWhatIsNotTheDefault) {
    OutputOptions o;
    EXPECT_EQ(output_summary(o, false), "");
    o.container = Container::mkv;
    o.name = "{uploader} - {title}";
    o.rate_limit = 2'000'000;
    o.proxy = "socks5://127.0.0.1:1080";
    o.fragments = 1;
    EXPECT_EQ(output_summary(o, false),
              "MKV, named {uploader} - {title}, at most 2 MB/s, through a proxy, 1 fragment at once");
    EXPECT_EQ(output_summary(o, true), "named {uploader} - {title}, at most 2 MB/s, through a proxy, 1 fragment at once");
}

} // namespace
} // namespace vorn
