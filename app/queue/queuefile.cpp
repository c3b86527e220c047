/*
 * Turns the download queue into JSON and back, holding no state of its own. Writing copies each
 * job's choices, state and progress into one object in list order. Reading goes through a per-job
 * check that either yields a whole job or nothing, so a bad entry costs that entry and raises a
 * count while its neighbours survive. Identity fields such as link, folder and state must hold,
 * whereas descriptive ones fall back to defaults. A key added on one side needs its counterpart on
 * the other.
 */
#include "app/queue/queuefile.h"

#include <algorithm>
#include <cctype>

#include "engine/core/load.h"

namespace vorn {

using nlohmann::json;
using nlohmann::ordered_json;

namespace {

// A missing key and a value of another type both give nothing; the caller decides whether that
// refuses the job or selects a default.
std::optional<std::string> text(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_string())
        return std::nullopt;
    return it->get<std::string>();
}

// A number written with a fraction, such as 720.0, counts as missing here, because the parser
// stores it as floating point.
std::optional<long long> whole(const json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer())
        return std::nullopt;
    return it->get<long long>();
}

// Only a prefix the queue makes ("003 - "): a hand-edited one could hold a path.
bool is_index_prefix(const std::string& p) {
    constexpr std::string_view tail = " - ";
    // "003 - " passes with three digits before the three-character tail. The tail alone is
    // refused, and the cap of 12 leaves room for at most nine digits.
    if (p.size() <= tail.size() || p.size() > 12 || p.compare(p.size() - tail.size(), tail.size(), tail) != 0)
        return false;
    return std::all_of(p.begin(), p.end() - static_cast<std::ptrdiff_t>(tail.size()),
                       [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<QueuedJob> job_from(const json& e) {
    if (!e.is_object())
        return std::nullopt;
    QueuedJob j;
    const auto link = text(e, "link"), outdir = text(e, "outdir"), part = text(e, "part_dir"),
               state = text(e, "state");
    const auto height = whole(e, "height");
    // The order matters: each optional is tested before it is dereferenced, and the height is
    // bounded while still a long long, so the later narrowing to int cannot change it.
    if (!link || !looks_like_url(*link) || !outdir || outdir->empty() || !part || !is_part_dir_name(*part) ||
        !state || !state_from_name(*state) || !height || *height < 0 || *height > 100000)
        return std::nullopt;
    j.link = *link;
    j.part_dir = *part;
    j.state = *state_from_name(*state);
    j.title = text(e, "title").value_or(*link);
    j.message = text(e, "message").value_or("");
    j.filepath = text(e, "filepath").value_or("");
    DownloadOptions& o = j.options;
    o.height = static_cast<int>(*height);
    o.outdir = *outdir;
    // Passing the field's own value as the fallback keeps the DownloadOptions default when the key
    // is absent.
    o.vcodec = text(e, "vcodec").value_or(o.vcodec);
    o.acodec = text(e, "acodec").value_or(o.acodec);
    o.abitrate = text(e, "abitrate").value_or(o.abitrate);
    o.name_suffix = text(e, "suffix").value_or("");
    o.name_prefix = text(e, "prefix").value_or("");
    if (!o.name_prefix.empty() && !is_index_prefix(o.name_prefix))
        return std::nullopt;
    // Older files have no sign-in; one the program would not write is not guessed at.
    if (auto it = e.find("cookies"); it != e.end()) {
        const auto source = cookie_source_from_json(*it);
        if (!source)
            return std::nullopt;
        o.cookies = *source;
    }
    // Older files have no output options: the defaults are what they were queued with.
    if (auto it = e.find("output"); it != e.end())
        o.output = output_options_from_json(*it);
    if (auto it = e.find("audio_only"); it != e.end() && it->is_boolean())
        o.audio_only = it->get<bool>();
    // Older files have none: the defaults, which are what those jobs were queued with.
    if (auto it = e.find("content"); it != e.end())
        o.content = content_from_json(*it);
    // Both ends are needed for a section; with just one, the job covers the whole video. A pair
    // such as 10 and 10, or 20 and 10, refuses the job.
    const auto start = whole(e, "start"), end = whole(e, "end");
    if (start && end) {
        if (*start < 0 || *end <= *start)
            return std::nullopt;
        o.rng = std::make_pair(*start, *end);
    }
    if (auto it = e.find("pct"); it != e.end() && it->is_number())
        j.pct = std::clamp(it->get<double>(), 0.0, 100.0);
    // The description is derived from the options and not saved, so this has to follow the last
    // change to them.
    j.what = what_text(o);
    return j;
}

} // namespace

bool is_part_dir_name(const std::string& name) {
    constexpr std::string_view prefix = ".vorn-";
    if (name.size() != prefix.size() + 16 || name.compare(0, prefix.size(), prefix) != 0)
        return false;
    // The cast matters because passing a negative char to the ctype functions is undefined.
    // Uppercase digits are refused although isxdigit accepts them.
    for (std::size_t i = prefix.size(); i < name.size(); ++i)
        if (!std::isxdigit(static_cast<unsigned char>(name[i])) ||
            std::isupper(static_cast<unsigned char>(name[i])))
            return false;
    return true;
}

ordered_json queue_to_json(const std::vector<QueuedJob>& jobs, int limit, bool resume_on_start, bool notify) {
    ordered_json d;
    d["limit"] = limit;
    d["resume_on_start"] = resume_on_start;
    d["notify"] = notify;
    ordered_json list = ordered_json::array();
    // The id and the failure kind are not written, so a job read back has id 0 and the default
    // failure until its reader sets them.
    for (const QueuedJob& j : jobs) {
        const DownloadOptions& o = j.options;
        ordered_json e;
        e["link"] = j.link;
        e["title"] = j.title;
        e["state"] = state_name(j.state);
        e["height"] = o.height;
        e["vcodec"] = o.vcodec;
        e["acodec"] = o.acodec;
        e["abitrate"] = o.abitrate;
        e["audio_only"] = o.audio_only;
        e["outdir"] = o.outdir;
        if (o.rng) {
            e["start"] = o.rng->first;
            e["end"] = o.rng->second;
        }
        e["suffix"] = o.name_suffix;
        if (!o.name_prefix.empty())
            e["prefix"] = o.name_prefix;
        // The source's name only: the engine reads the cookies where they are when the job runs.
        if (!o.cookies.none())
            e["cookies"] = cookie_source_json(o.cookies);
        e["output"] = output_options_json(o.output);
        e["content"] = content_json(o.content);
        e["part_dir"] = j.part_dir;
        e["pct"] = j.pct;
        e["message"] = j.message;
        e["filepath"] = j.filepath;
        list.push_back(std::move(e));
    }
    d["jobs"] = std::move(list);
    return d;
}

SavedQueue queue_from_json(const json& d) {
    SavedQueue q;
    // Clamping comes before the narrowing to int: a limit of 9 becomes 4 and a limit of 0 becomes
    // 1.
    if (auto l = whole(d, "limit"))
        q.limit = static_cast<int>(std::clamp<long long>(*l, 1, QUEUE_LIMIT_MAX));
    if (auto it = d.find("resume_on_start"); it != d.end() && it->is_boolean())
        q.resume_on_start = it->get<bool>();
    if (auto it = d.find("notify"); it != d.end() && it->is_boolean())
        q.notify = it->get<bool>();
    auto it = d.find("jobs");
    if (it == d.end())
        return q;
    // A jobs value that is not a list counts as one unreadable job, while a missing one is simply
    // an empty queue.
    if (!it->is_array()) {
        q.unreadable = 1;
        return q;
    }
    for (const json& e : *it) {
        if (auto j = job_from(e))
            q.jobs.push_back(std::move(*j));
        else
            ++q.unreadable;
    }
    return q;
}

} // namespace vorn
