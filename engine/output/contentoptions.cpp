/*
 * Turns a set of content choices into the forms the rest of the program needs: JSON for storage,
 * yt-dlp arguments for a load or a download, and translated words for the user. Reading is
 * forgiving, since a stored value that is missing or not accepted falls back to its default, while
 * writing puts down whatever the struct holds. known_categories() is the shared filter that the
 * reader, both argument builders and the summary apply, so they agree on when SponsorBlock is in
 * effect. The segments requested through sponsor_load_args() come back in the loaded record, where
 * removed_seconds() adds them up. No state is kept between calls.
 */
#include "engine/output/contentoptions.h"

#include <algorithm>
#include <array>
#include <utility>

#include <QCoreApplication>
#include <QStringList>

#include "base/fields.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "engine/core/load.h"

namespace vorn {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// Indexed by the enumerator's value: content_json() writes the name at that position and
// from_name() casts the position back. The order here and in SubtitleWay must change together, or
// stored options would come back as a different choice. SPONSOR_NAMES is tied to SponsorMode in
// the same way.
constexpr std::array<const char*, 3> WAY_NAMES = {"embed", "srt", "vtt"};
constexpr std::array<const char*, 3> SPONSOR_NAMES = {"off", "mark", "remove"};

// The position of the matching name becomes the enumerator, so "vtt" at index 2 gives
// SubtitleWay::vtt. A missing key, a value that isn't a string and an unlisted name all give
// nullopt, which lets the caller keep its default. E must be named by the caller; N comes from the
// table.
template <typename E, std::size_t N>
std::optional<E> from_name(const json& j, const char* key, const std::array<const char*, N>& names) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string())
        return std::nullopt;
    for (std::size_t i = 0; i < N; ++i)
        if (*it == names[i])
            return static_cast<E>(i);
    return std::nullopt;
}

// A language code as the engine and the file system may see it: letters, digits, '-' and '_' only, so a
// hand-edited file cannot smuggle a pattern or a path into --sub-langs.
bool is_language_code(std::string_view code) {
    // Plain ASCII ranges keep the test independent of the locale. "en-GB" and "zh_Hans" pass,
    // while "", "en.*" and "../en" fail. The word "all" passes too, so callers have to test for
    // ALL_SUBTITLES before treating the text as one language.
    return !code.empty() && code.size() <= 35 && std::all_of(code.begin(), code.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
               ch == '-' || ch == '_';
    });
}

std::string joined(const std::vector<std::string>& items, const char* sep) {
    std::string s;
    // The separator goes in once something has been written, so there is none at either end:
    // {"sponsor", "intro"} with "," gives "sponsor,intro".
    for (const std::string& i : items)
        s += (s.empty() ? "" : sep) + i;
    return s;
}

} // namespace

// The keys are the ones content_from_json() looks up, so a renamed key must change in both or the
// stored value is dropped for the default. Nothing is checked here, and both enums must hold a
// declared enumerator because they index the name tables directly.
ordered_json content_json(const ContentOptions& c) {
    ordered_json j;
    j["subtitles"] = c.subtitles;
    j["automatic"] = c.automatic;
    j["subtitle_way"] = WAY_NAMES[static_cast<std::size_t>(c.subtitle_way)];
    j["tags_audio"] = c.tags_audio;
    j["tags_video"] = c.tags_video;
    j["split_chapters"] = c.split_chapters;
    j["sponsorblock"] = SPONSOR_NAMES[static_cast<std::size_t>(c.sponsor)];
    j["categories"] = c.categories;
    j["sponsorblock_api"] = c.sponsor_api;
    return j;
}

// Starts from a default ContentOptions and overwrites a field once its stored value has passed its
// check, so one bad entry doesn't cost the others.
ContentOptions content_from_json(const json& j) {
    ContentOptions c;
    if (!j.is_object())
        return c;
    // Takes real JSON booleans alone: 1 or "true" leaves the default standing.
    const auto flag = [&j](const char* key, bool& into) {
        if (auto it = j.find(key); it != j.end() && it->is_boolean())
            into = it->get<bool>();
    };
    if (auto it = j.find("subtitles"); it != j.end() && it->is_string()) {
        const std::string s = it->get<std::string>();
        // A refused code such as "en.*" leaves subtitles empty, which means none, and the test
        // further down then clears automatic as well.
        if (s.empty() || s == ALL_SUBTITLES || is_language_code(s))
            c.subtitles = s;
    }
    flag("automatic", c.automatic);
    // Automatic captions make sense for one named language only. This has to come after both
    // fields are read, since it depends on the pair.
    if (c.subtitles.empty() || c.subtitles == ALL_SUBTITLES)
        c.automatic = false;
    c.subtitle_way = from_name<SubtitleWay>(j, "subtitle_way", WAY_NAMES).value_or(c.subtitle_way);
    flag("tags_audio", c.tags_audio);
    flag("tags_video", c.tags_video);
    flag("split_chapters", c.split_chapters);
    c.sponsor = from_name<SponsorMode>(j, "sponsorblock", SPONSOR_NAMES).value_or(c.sponsor);
    // An array that is present but empty gives an empty list, so a choice of no categories
    // survives a reload. The three default categories remain only when the key is missing or isn't
    // an array.
    if (auto it = j.find("categories"); it != j.end() && it->is_array()) {
        std::vector<std::string> cats;
        for (const json& e : *it)
            if (e.is_string())
                cats.push_back(e.get<std::string>());
        // Puts the list into table order without duplicates, so two files listing the same
        // categories differently compare equal afterwards.
        c.categories = known_categories(cats);
    }
    if (auto it = j.find("sponsorblock_api"); it != j.end() && it->is_string())
        if (!sponsor_api_problem(it->get<std::string>()))
            c.sponsor_api = it->get<std::string>();
    return c;
}

// The trimmed copy serves to tell a blank field from a malformed one. The address is judged
// exactly as given, so a caller may store it unchanged once nothing is returned.
std::optional<std::string> sponsor_api_problem(std::string_view address) {
    const std::string_view a = trim(address);
    if (a.empty())
        return QCoreApplication::translate("vorn::ContentOptions",
                                           "Give the address of a SponsorBlock server, such as %1.")
            .arg(QString::fromUtf8(DEFAULT_SPONSORBLOCK_API))
            .toStdString();
    // A difference in size means trim() took something off, so an address with a space before or
    // after it is refused rather than quietly corrected.
    if (a.size() != address.size() || a.find_first_of(" \t\r\n") != std::string_view::npos ||
        !looks_like_url(a))
        return QCoreApplication::translate(
                   "vorn::ContentOptions",
                   "That isn't a web address - it should start with https:// and name a server.")
            .toStdString();
    return std::nullopt;
}

// Walking the table instead of the input gives the fixed order and drops repeats: {"intro", "x",
// "sponsor", "intro"} becomes {"sponsor", "intro"}.
std::vector<std::string> known_categories(const std::vector<std::string>& categories) {
    std::vector<std::string> out;
    for (const SponsorCategory& c : SPONSOR_CATEGORIES)
        if (std::find(categories.begin(), categories.end(), c.key) != categories.end())
            out.emplace_back(c.key);
    return out;
}

bool embeds_subtitles(const ContentOptions& c, bool audio_only) {
    return !c.subtitles.empty() && c.subtitle_way == SubtitleWay::embed && !audio_only;
}

std::vector<std::string> content_args(const ContentOptions& c, bool audio_only, bool section,
                                      std::string_view ext) {
    std::vector<std::string> a;
    if (!c.subtitles.empty()) {
        // The automatic flag isn't consulted for "all", which asks for the site's own tracks
        // whatever the flag says.
        if (c.subtitles == ALL_SUBTITLES) {
            a.insert(a.end(), {"--write-subs", "--sub-langs", "all,-live_chat"});
        } else {
            // An exact match: --sub-langs takes patterns, and "en" alone would also take "en-GB".
            a.insert(a.end(), {c.automatic ? "--write-auto-subs" : "--write-subs", "--sub-langs",
                               "^" + c.subtitles + "$"});
        }
        if (embeds_subtitles(c, audio_only)) {
            // Text formats ffmpeg reads, so the job can put them into the file.
            a.insert(a.end(), {"--sub-format", "vtt/srt/ass/best"});
        } else {
            // An audio file keeps no subtitle track anyone's player shows: they go beside it.
            const bool vtt = c.subtitle_way == SubtitleWay::vtt;
            // The wanted format is asked for first, and the conversion covers a track that came in
            // another. An audio download set to embed lands here too and gets SRT, because its way
            // isn't vtt.
            a.insert(a.end(), {"--sub-format", vtt ? "vtt/srt/best" : "srt/vtt/best", "--convert-subs",
                               vtt ? "vtt" : "srt"});
        }
    }
    // A video section is cut exactly by the job, which rebuilds the file from its picture and sound.
    if ((audio_only ? c.tags_audio : c.tags_video) && (audio_only || !section)) {
        // A whole file can get tags, cover and chapters, an audio section tags and cover, and a
        // video section none of them.
        a.push_back("--embed-metadata");
        constexpr std::array<std::string_view, 9> COVERED = {"mp3",  "mkv", "mka", "ogg", "opus",
                                                             "flac", "m4a", "mp4", "mov"};
        // An extension that isn't known yet counts as able to hold a cover. The comparison is
        // exact, so ext has to be lower case and without its dot.
        if (ext.empty() || std::find(COVERED.begin(), COVERED.end(), ext) != COVERED.end())
            a.push_back("--embed-thumbnail");
        if (!section)
            a.push_back("--embed-chapters");
    }
    // Arguments added below this point don't reach a section download, so one that a section needs
    // belongs above it.
    if (section)
        return a;
    if (c.split_chapters)
        a.push_back("--split-chapters");
    // Filtered again because c may not have come through content_from_json(). With nothing left
    // the options are omitted altogether instead of being passed an empty list.
    const std::vector<std::string> cats = known_categories(c.categories);
    if (c.sponsor != SponsorMode::off && !cats.empty()) {
        a.insert(a.end(), {c.sponsor == SponsorMode::mark ? "--sponsorblock-mark" : "--sponsorblock-remove",
                           joined(cats, ","), "--sponsorblock-api", c.sponsor_api});
    }
    return a;
}

// An empty result tells extract_info_with_segments() to do one plain load. Mark and remove give
// the same arguments, as both need just the segments' times.
std::vector<std::string> sponsor_load_args(const ContentOptions& c) {
    const std::vector<std::string> cats = known_categories(c.categories);
    if (c.sponsor == SponsorMode::off || cats.empty())
        return {};
    // Marking only fetches the segments into the record; nothing is downloaded or cut by a load.
    return {"--sponsorblock-mark", joined(cats, ","), "--sponsorblock-api", c.sponsor_api};
}

std::vector<SubtitleTrack> offered_subtitles(const json& info) {
    std::vector<SubtitleTrack> out;
    // Runs once for each of the two lists and reorders within its own, so an automatic "-orig"
    // track leads the automatic ones without passing the site's own.
    const auto read = [&](const char* key, bool automatic) {
        auto it = info.find(key);
        if (it == info.end() || !it->is_object())
            return;
        std::vector<SubtitleTrack> found;
        for (auto t = it->begin(); t != it->end(); ++t) {
            // The code must pass the same test as in content_from_json(), so a track offered here
            // can be stored and read back. A track with an empty list of formats has nothing to
            // fetch.
            if (t.key() == "live_chat" || !is_language_code(t.key()) || !t->is_array() || t->empty())
                continue;
            std::string name;
            // The entries are the formats of one track; the first that has a name supplies it.
            for (const json& f : *t)
                if (name.empty())
                    name = text_field(f, "name");
            found.push_back({t.key(), name, automatic});
        }
        // A site that translates its captions names the spoken language's own track "-orig": it leads.
        std::stable_partition(found.begin(), found.end(), [](const SubtitleTrack& s) {
            // The size test keeps the start position in range and refuses a bare "-orig". The
            // others keep their order: de, en, en-orig becomes en-orig, de, en.
            return s.code.size() > 5 && s.code.compare(s.code.size() - 5, 5, "-orig") == 0;
        });
        out.insert(out.end(), found.begin(), found.end());
    };
    read("subtitles", false);
    read("automatic_captions", true);
    return out;
}

// Sweeps the chosen segments in order of start and counts the part of each that lies beyond what
// is already covered. Spans 10-20, 15-30 and 40-45 give 10 + 10 + 5 = 25 seconds.
double removed_seconds(const json& info, const ContentOptions& c) {
    if (c.sponsor != SponsorMode::remove)
        return 0;
    auto it = info.find("sponsorblock_chapters");
    if (it == info.end() || !it->is_array())
        return 0;
    std::vector<std::pair<double, double>> spans;
    for (const json& s : *it) {
        const std::string cat = text_field(s, "category");
        if (std::find(c.categories.begin(), c.categories.end(), cat) == c.categories.end())
            continue;
        // A start before zero is counted from zero, and a segment without length is dropped below.
        const double start = std::max(0.0, num_field(s, "start_time")), end = num_field(s, "end_time");
        if (end > start)
            spans.emplace_back(start, end);
    }
    // The sweep needs ascending starts, because reach can only describe what earlier spans
    // covered.
    std::sort(spans.begin(), spans.end());
    double total = 0, reach = 0;
    for (const auto& [start, end] : spans) {
        const double from = std::max(start, reach);
        if (end > from)
            total += end - from;
        // The maximum matters for a span inside another: after 10-30 and 12-15 reach stays 30, so
        // a following 20-35 adds 5 seconds and not 15.
        reach = std::max(reach, end);
    }
    return total;
}

std::string content_summary(const ContentOptions& c, bool audio_only) {
    QStringList parts;
    if (!c.subtitles.empty()) {
        const bool all = c.subtitles == ALL_SUBTITLES;
        const QString code = QString::fromStdString(c.subtitles);
        switch (c.subtitle_way) {
        case SubtitleWay::embed:
            parts << (all ? QCoreApplication::translate("vorn::ContentOptions", "subtitles all")
                          : QCoreApplication::translate("vorn::ContentOptions", "subtitles %1").arg(code));
            break;
        case SubtitleWay::srt:
            parts << (all ? QCoreApplication::translate("vorn::ContentOptions", "subtitles all as SRT")
                          : QCoreApplication::translate("vorn::ContentOptions", "subtitles %1 as SRT")
                                .arg(code));
            break;
        case SubtitleWay::vtt:
            parts << (all ? QCoreApplication::translate("vorn::ContentOptions", "subtitles all as VTT")
                          : QCoreApplication::translate("vorn::ContentOptions", "subtitles %1 as VTT")
                                .arg(code));
            break;
        }
    }
    // Tags are mentioned when they differ from the default for this kind: "no tags" can appear for
    // audio, where they are on by default, and "tags and cover" for video, where they are off.
    const bool tags = audio_only ? c.tags_audio : c.tags_video;
    const ContentOptions d;
    if (tags != (audio_only ? d.tags_audio : d.tags_video))
        parts << (tags ? QCoreApplication::translate("vorn::ContentOptions", "tags and cover")
                       : QCoreApplication::translate("vorn::ContentOptions", "no tags"));
    if (c.split_chapters)
        parts << QCoreApplication::translate("vorn::ContentOptions", "split by chapters");
    // The same condition as in content_args(), so SponsorBlock isn't announced when no category is
    // left to act on.
    if (c.sponsor != SponsorMode::off && !known_categories(c.categories).empty())
        parts << (c.sponsor == SponsorMode::mark
                      ? QCoreApplication::translate("vorn::ContentOptions", "SponsorBlock marked")
                      : QCoreApplication::translate("vorn::ContentOptions", "SponsorBlock removed"));
    return parts.join(QStringLiteral(", ")).toStdString();
}

// Starts each part with the gap, so the caller can append the text directly to its line and an
// outcome with nothing to tell adds nothing.
std::string content_result(const ContentOutcome& o) {
    // Each part follows the result line after the same wide gap as the line's own parts.
    const QString gap = QStringLiteral("   ");
    QString s;
    if (!o.languages.empty()) {
        QStringList codes;
        for (const std::string& l : o.languages)
            codes << QString::fromStdString(l);
        const QString langs = codes.join(QStringLiteral(", "));
        // Tested before embedded, so a failure is reported even if both flags are set.
        if (o.embed_failed)
            s += gap + QCoreApplication::translate(
                           "vorn::ContentOptions",
                           "subtitles %1 kept beside the file: they could not be put into it")
                           .arg(langs);
        else if (o.embedded)
            s += gap + QCoreApplication::translate("vorn::ContentOptions", "subtitles: %1").arg(langs);
        else
            s += gap + QCoreApplication::translate("vorn::ContentOptions", "subtitles beside the file: %1")
                           .arg(langs);
    }
    // Less than a second is a rounding of the segments' ends, not something a user would miss.
    if (o.removed >= 1)
        s += gap + QCoreApplication::translate("vorn::ContentOptions", "removed %1 of SponsorBlock segments")
                       .arg(QString::fromStdString(fmt_time(o.removed)));
    // Zero means a split was asked for but made no files. The default of -1 matches none of the
    // three tests and adds no words.
    if (o.chapter_files == 0)
        s += gap + QCoreApplication::translate("vorn::ContentOptions", "no chapters to split by");
    else if (o.chapter_files == 1)
        s += gap + QCoreApplication::translate("vorn::ContentOptions", "split into 1 chapter");
    else if (o.chapter_files > 1)
        s += gap + QCoreApplication::translate("vorn::ContentOptions", "split into %n chapters", nullptr,
                                               o.chapter_files);
    return s.toStdString();
}

} // namespace vorn
