// The engine's records (a link's media info, a saved file's record) and the texts taken from them: every
// reader that a site's metadata reaches, on the bytes read as JSON and as plain text.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/fields.h"
#include "engine/core/estimate.h"
#include "engine/core/format.h"
#include "engine/core/load.h"
#include "engine/core/playlist.h"
#include "engine/job/job.h"
#include "preview/storyboard.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

using nlohmann::json;
using namespace vorn;

// A section as the slider would give it, when the record carries one as [start, end].
std::optional<std::pair<int, int>> section_of(const json& rec) {
    // Only an object has members to ask for, since nlohmann's value() throws on other kinds. Null
    // stands in otherwise, and so does a missing "rng"; both fail the is_array test below.
    const json r = rec.is_object() ? rec.value("rng", json()) : json();
    if (!r.is_array() || r.size() != 2 || !r[0].is_number_integer() || !r[1].is_number_integer())
        return std::nullopt;
    // get<int>() narrows without a range check, so the number is first read as long long and held
    // to plus or minus 2147483647. A bound of 2147483648 therefore gives nullopt, not a wrapped
    // negative second.
    const auto in_int = [](const json& v) {
        const auto n = v.get<long long>();
        return n >= -2147483647LL && n <= 2147483647LL;
    };
    if (!in_int(r[0]) || !in_int(r[1]))
        return std::nullopt;
    // The order of the two is not checked: [9, 3] comes back as it stands, so the estimates and
    // options also meet reversed sections.
    return std::pair{r[0].get<int>(), r[1].get<int>()};
}

// Takes JSON of any kind, hence the is_object tests before each lookup. Results are thrown away: a
// run checks only that no reader crashes or trips a sanitizer.
void read_record(const json& rec) {
    for (const char* key :
         {"duration", "height", "width", "filesize", "filesize_approx", "tbr", "abr", "fps"})
        (void)num_field(rec, key);
    for (const char* key : {"title", "url", "ext", "vcodec", "acodec", "format_id", "thumbnail"})
        (void)text_field(rec, key);

    if (const auto sb = read_storyboard(rec)) {
        // The duration is the record's own and need not agree with its storyboard, so the index
        // may be computed from a missing or absurd length.
        const long long i = tile_index(*sb, num_field(rec, "duration"));
        (void)tile_box(*sb, i);
        (void)sheet_of(*sb, i);
        (void)tile_box(*sb, sb->count - 1);
    }

    const auto rng = section_of(rec);
    const std::string abitrate = text_field(rec, "abitrate");
    const bool audio_only = num_field(rec, "audio_only") != 0;
    // operator[] on a const json must not be given an absent key, so contains comes first and
    // nullptr marks a list to skip. The record itself is always tried, whatever its kind.
    for (const json* picked :
         {&rec, rec.is_object() && rec.contains("formats") ? &rec["formats"] : nullptr,
          rec.is_object() && rec.contains("requested_formats") ? &rec["requested_formats"] : nullptr}) {
        if (!picked)
            continue;
        // Each list is estimated twice with audio_only flipped, so both modes run whichever one
        // the record asks for.
        const Streams s = split_streams(*picked);
        (void)estimate_text(s, num_field(rec, "duration"), rng, audio_only, abitrate);
        (void)estimate_text(s, num_field(rec, "duration"), rng, !audio_only, "128 kbps");
    }

    const DownloadOptions o =
        download_options(text_field(rec, "quality"), text_field(rec, "vcodec"), text_field(rec, "acodec"),
                         abitrate, audio_only, text_field(rec, "folder"), rng, "/home/user/Downloads");
    (void)result_line(rec, o);
    (void)name_template(o);

    // A list's record: its entries, a channel's tab, the folder and names its entries are saved under.
    (void)is_playlist(rec);
    (void)channel_tab(rec);
    const Playlist list = read_playlist(rec);
    // One index more than there are entries: three entries give 0, 1, 2, 3, and an empty list
    // gives 0. The estimate thus always meets a selection that points past the end.
    std::vector<std::size_t> all(list.entries.size() + 1);
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = i;
    (void)list_estimate_text(list, all);
    (void)safe_folder_name(list.title);
    for (const PlaylistEntry& e : list.entries) {
        (void)index_prefix(e.index, list.entries.size());
        (void)safe_folder_name(e.title);
    }
    (void)download_args(o, "/opt/ffmpeg");
}

void read_text(const std::string& t) {
    (void)looks_like_url(t);
    (void)names_playlist(t);
    (void)safe_folder_name(t);
    (void)explain_load_failure(t);
    (void)quality_height(t);
    (void)abitrate_kbps(t);
    (void)VCODEC_SEL(t);
    (void)ACODEC_SEL(t);
    (void)audio_codec(t);
    // Height 0 is the one paired with true as the last argument; the three real heights pass
    // false.
    for (int height : {0, 144, 1080, 4320})
        (void)build_format(height, t, t, t, height == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string t = fuzz::text(data, size);
    read_record(fuzz::json_of(t));
    read_text(t);
    return 0;
}
