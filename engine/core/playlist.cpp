/*
 * Turns the engine's flat list record into a Playlist, picks which tab of a channel to read, and
 * makes the texts and names used for a list and its entries. read_playlist and channel_tab both
 * take links through entry_url, so a link they hand out has passed looks_like_url.
 * safe_folder_name chains the Windows helpers: it replaces characters first, then shortens, trims
 * and finally checks for device names. The functions keep no changing state between calls.
 */
#include "engine/core/playlist.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include <QCoreApplication>

#include "base/fields.h"
#include "base/text.h"
#include "base/timefmt.h"
#include "engine/core/load.h"

namespace vorn {

using nlohmann::json;

namespace {

// What the engine's sites say of an entry that cannot be fetched: the availability field, or the
// placeholder title a list shows in place of a video that has gone.
bool unavailable(const json& e) {
    // Both tables are compared whole and case-sensitively, so a video whose title merely contains
    // "[Private video]" stays available.
    static const std::array<std::string_view, 4> closed = {"private", "premium_only", "subscriber_only",
                                                           "needs_auth"};
    static const std::array<std::string_view, 3> placeholders = {"[Private video]", "[Deleted video]",
                                                                 "[Unavailable video]"};
    const std::string availability = text_field(e, "availability");
    for (std::string_view a : closed)
        if (availability == a)
            return true;
    const std::string title = text_field(e, "title");
    for (std::string_view t : placeholders)
        if (title == t)
            return true;
    return false;
}

// An entry that is itself a list: read flat, the engine hands it to the extractor that read the list.
bool is_list_entry(const json& e, const std::string& list_extractor) {
    if (!e.is_object())
        return false;
    const std::string type = text_field(e, "_type");
    if (type == "playlist" || type == "multi_video")
        return true;
    // The empty check matters: without it, a list with no extractor name would match each entry
    // that has no ie_key either.
    return !list_extractor.empty() && text_field(e, "ie_key") == list_extractor;
}

// The entry's own page. Some sites list an entry by a bare id that only their extractor understands; a
// download is given a web link, so the page's address is taken where the id is not one.
std::string entry_url(const json& e) {
    for (const char* key : {"url", "webpage_url", "original_url"})
        if (std::string u = text_field(e, key); looks_like_url(u))
            return u;
    return {};
}

bool ends_with(std::string_view s, std::string_view tail) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the tail.
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

std::string count_text(std::size_t n) {
    return (n == 1 ? QCoreApplication::translate("vorn::Playlist", "1 video")
                   : QCoreApplication::translate("vorn::Playlist", "%n videos", nullptr, static_cast<int>(n)))
        .toStdString();
}

} // namespace

bool is_playlist(const json& info) {
    const std::string type = text_field(info, "_type");
    return type == "playlist" || type == "multi_video";
}

// Works in two passes. The first requires every entry to be a list with a web link, so a single
// plain video among them gives nothing. The second looks for the videos tab by link or by title.
std::optional<std::string> channel_tab(const json& info) {
    auto it = info.find("entries");
    if (it == info.end() || !it->is_array() || it->empty())
        return std::nullopt;
    const std::string extractor = text_field(info, "extractor_key");
    for (const json& e : *it)
        if (!is_list_entry(e, extractor) || entry_url(e).empty())
            return std::nullopt;
    for (const json& e : *it) {
        // A link ending in "/Videos/?view=0" is lowered, cut at the "?" and stripped of its last
        // slash, so it ends in "/videos". Only this copy is changed; the link returned keeps its
        // own letter case.
        std::string path = ascii_lower(entry_url(e));
        path = path.substr(0, path.find_first_of("?#"));
        while (ends_with(path, "/"))
            path.pop_back();
        if (ends_with(path, "/videos") || ends_with(ascii_lower(text_field(e, "title")), "videos"))
            return entry_url(e);
    }
    // Safe to take the first entry: the list is not empty and the first pass found a link in each
    // entry.
    return entry_url(it->front());
}

Playlist read_playlist(const json& info) {
    Playlist p;
    p.title = text_field(info, "title");
    p.uploader = text_field(info, "uploader");
    if (p.uploader.empty())
        p.uploader = text_field(info, "channel");
    p.thumbnail = text_field(info, "thumbnail");
    // Used only when the record has no single thumbnail. Each non-empty address overwrites the one
    // before, so the last, best one stays.
    if (auto t = info.find("thumbnails"); p.thumbnail.empty() && t != info.end() && t->is_array())
        for (const json& th : *t) // the engine lists them from worst to best
            if (const std::string u = text_field(th, "url"); !u.empty())
                p.thumbnail = u;
    auto it = info.find("entries");
    if (it == info.end() || !it->is_array())
        return p;
    p.entries.reserve(it->size());
    int index = 0;
    for (const json& e : *it) {
        // Counted before anything is skipped, so an entry keeps its place in the site's list: if
        // the second of three is left out, the others have index 1 and 3. The index is therefore
        // not a position in p.entries.
        ++index;
        if (!e.is_object())
            continue;
        PlaylistEntry pe;
        pe.url = entry_url(e);
        if (pe.url.empty())
            continue;
        pe.index = index;
        pe.title = text_field(e, "title");
        // A length the list states as zero, negative or not a number is no length.
        if (const double d = num_field(e, "duration"); d > 0 && d < 1e9)
            pe.duration = d;
        pe.available = !unavailable(e);
        p.entries.push_back(std::move(pe));
    }
    return p;
}

bool names_playlist(std::string_view link) {
    // A named copy, because query and pair below are views into it.
    const std::string l(trim(link));
    const auto q = l.find('?');
    if (q == std::string::npos)
        return false;
    std::string_view query = std::string_view(l).substr(q + 1);
    // A "list=" after the "#" is not part of the query and does not count.
    query = query.substr(0, query.find('#'));
    while (!query.empty()) {
        const auto amp = query.find('&');
        const std::string_view pair = query.substr(0, amp);
        // The key must start the pair and have a value: "list=A" counts, while "list=" and
        // "playlist=A" do not.
        if (pair.size() > 5 && pair.substr(0, 5) == "list=")
            return true;
        if (amp == std::string_view::npos)
            break;
        query.remove_prefix(amp + 1);
    }
    return false;
}

// picked holds positions in list.entries, counted from 0, not PlaylistEntry::index values.
// Positions past the end and unavailable entries are passed over and do not count.
std::string list_estimate_text(const Playlist& list, const std::vector<std::size_t>& picked) {
    std::size_t n = 0, timed = 0;
    double total = 0;
    for (std::size_t i : picked) {
        if (i >= list.entries.size() || !list.entries[i].available)
            continue;
        ++n;
        if (const auto& d = list.entries[i].duration) {
            ++timed;
            total += *d;
        }
    }
    if (n == 0)
        return QCoreApplication::translate("vorn::Playlist", "No videos picked").toStdString();
    std::string text = count_text(n);
    // Three videos of 60 s, 190 s and unknown length give n = 3, timed = 2 and total = 250, so the
    // text reads "3 videos, 4:10 known for 2". With no known length the count stands alone.
    if (timed == n)
        text += ", " + fmt_time(total);
    else if (timed > 0)
        text += ", " + QCoreApplication::translate("vorn::Playlist", "%1 known for %2")
                           .arg(QString::fromStdString(fmt_time(total)))
                           .arg(timed)
                           .toStdString();
    return text;
}

std::string windows_safe_text(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // next_utf8 moves i past the character, so at and i bound its bytes and the default case
        // can copy a multi-byte character whole.
        const std::size_t at = i;
        const std::optional<char32_t> c = next_utf8(text, i);
        if (!c) // not UTF-8: that byte goes
            continue;
        switch (*c) {
        case ':':
            out += " -";
            break;
        case '"':
            out += '\'';
            break;
        case '/':
        case '\\':
        case '|':
        case '*':
        case '<':
        case '>':
            out += '_';
            break;
        case '?':
            break;
        default:
            // Tested on the decoded character, not on bytes: 0x80 to 0x9f are control characters
            // here, but the same values occur as bytes inside ordinary UTF-8 letters.
            if (*c < 0x20 || *c == 0x7f || (*c >= 0x80 && *c < 0xa0))
                out += ' ';
            else
                out.append(text.substr(at, i - at));
        }
    }
    return out;
}

bool windows_device_name(std::string_view name) {
    // Windows keeps these names for devices, with any extension after them.
    static const std::array<std::string_view, 22> reserved = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    // Both "con.txt" and "CON .txt" come down to "con" and match; "console" does not, since the
    // whole stem is compared.
    std::string stem = ascii_lower(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    return std::find(reserved.begin(), reserved.end(), stem) != reserved.end();
}

std::string safe_folder_name(std::string_view title) {
    // Replacement has to come before the cut because it can lengthen the text: ":" becomes two
    // bytes.
    std::string out = windows_safe_text(title);
    // Cut at a whole character, then tidy both ends: the cut can leave a trailing space or dot.
    constexpr std::size_t MAX_BYTES = 150;
    if (out.size() > MAX_BYTES) {
        // keep moves forward one whole character at a time. With 149 single-byte characters
        // followed by a three-byte one, k reaches 152, so the cut falls at 149.
        std::size_t keep = 0, j = 0;
        while (j < out.size()) {
            std::size_t k = j;
            next_utf8(out, k);
            if (k > MAX_BYTES)
                break;
            keep = j = k;
        }
        out.resize(keep);
    }
    // Titles such as "." and ".." are used up here and end as "Playlist", so the name cannot point
    // at the folder itself or its parent.
    const auto first = out.find_first_not_of(" .");
    out = first == std::string::npos ? std::string() : out.substr(first);
    while (!out.empty() && (out.back() == ' ' || out.back() == '.'))
        out.pop_back();
    if (out.empty())
        return "Playlist";
    // Checked last because trimming can uncover a device name: " nul.txt" becomes "nul.txt" and is
    // returned as "_nul.txt".
    return windows_device_name(out) ? "_" + out : out;
}

std::string index_prefix(int index, std::size_t count) {
    // A list of 50 gives "007 - " for index 7, and a list of 1200 gives "0007 - ".
    const int width = std::max<int>(3, static_cast<int>(std::to_string(count).size()));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d - ", width, index);
    return buf;
}

} // namespace vorn
