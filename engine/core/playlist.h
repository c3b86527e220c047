#pragma once
// Playlists, channels and uploads pages: the flat list the engine reads without extracting each entry,
// what the list says of every entry, the choice of a channel's videos tab, and the names a queued entry
// is saved under (a subfolder named after the list, the entry's index in front of its title). Pure
// functions over the engine's record, safe from any thread. The engine reads are in engine/core/load.h.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorn {

struct PlaylistEntry {
    int index = 0;     // the entry's place in the list, from 1
    std::string url;   // the page the entry's own download reads
    std::string title; // empty when the list gives none
    std::optional<double> duration;
    bool available = true; // false: the site marks it private, deleted or behind a sign-in
};

struct Playlist {
    std::string title, uploader, thumbnail;
    std::vector<PlaylistEntry> entries;
};

// Whether the engine's record is a list of entries rather than one video.
bool is_playlist(const nlohmann::json& info);

// A channel answers with a list of its tabs, each a list itself (the engine names the same extractor for
// a tab as for the channel). The link of the tab to read instead: the videos tab where there is one,
// else the first. Nothing for a list of videos.
std::optional<std::string> channel_tab(const nlohmann::json& info);

// What the list's flat record says. Entries without a web link of their own are left out, so a
// download is never handed an id or a local path; a title or length the list does not give stays empty.
Playlist read_playlist(const nlohmann::json& info);

// Whether the link names a playlist beside a video ("watch?v=...&list=..."): loading it gives the video,
// and the whole list is on offer.
bool names_playlist(std::string_view link);

// The chip's text for the picked entries: how many, and their total length where the list gives it
// ("128 videos, 9:41:05"; "3 videos, 4:10 known for 2").
std::string list_estimate_text(const Playlist& list, const std::vector<std::size_t>& picked);

// Text with the characters Windows refuses in a name replaced by what reads alike (":" by " -", '"' by "'",
// separators and "|*<>" by "_", "?" dropped, control characters by spaces); bytes that are not UTF-8 go.
std::string windows_safe_text(std::string_view text);
// Whether a name would open one of Windows' devices (CON, NUL, COM1...): its part before the first dot,
// trailing spaces ignored, in any letter case.
bool windows_device_name(std::string_view name);

// The list's title as one folder name that every file system takes: no separators or characters Windows
// refuses, no control characters, no trailing dots or spaces, no leading dots, not a name Windows reserves
// for a device, at most 150 bytes of UTF-8; "Playlist" when nothing is left. It can never name a parent,
// the folder itself or a path of its own.
std::string safe_folder_name(std::string_view title);

// "003 - ": the entry's index, padded to three digits or to the digits of the list's length, whichever
// is more, so names sort in the list's order.
std::string index_prefix(int index, std::size_t count);

} // namespace vorn
