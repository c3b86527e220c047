#pragma once
// The file name template in the program's own form: text with fields in braces ("{uploader} - {title}"),
// a "/" between folders made inside the chosen one. Checked here, turned into the engine's output
// template here, and shown as an example here; nothing in it can reach outside the chosen folder.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace vorn {

// The fields a name can hold, by the names the user types between braces.
inline constexpr std::array<const char*, 7> NAME_FIELDS = {
    "title", "uploader", "date", "id", "resolution", "playlist_index", "playlist_title"};

enum class NameProblem {
    none,
    unknown_field, // a name in braces that is no field
    unclosed,      // a "{" without its "}", or a "}" without its "{"
    outside,       // starts at the root, a drive or the home folder
    parent,        // a folder of dots, which would climb out
    empty_folder,  // "a//b", or a "/" at the end
    nameless,      // the file's own name has neither {title} nor {id}, so every file would get one name
};

struct NameCheck {
    NameProblem problem = NameProblem::none;
    std::string field; // the unknown field's name
};

NameCheck check_name(std::string_view tpl);

// Where a job's list fields come from, and the queue's own index prefix ("003 - "), which the name
// starts with unless it places {playlist_index} itself.
struct NamePlace {
    int list_index = 0;
    std::string list_title;
    std::string prefix;
};

// The engine's output template for a checked name, without the extension: text made safe as list folder
// names are (Windows' reserved characters replaced), "%" and "$" written so that the engine never expands
// them, fields as the engine's. Each folder and the name are guarded at their start: a field there reads from
// a copy that name_guard_args() renames when it is one of Windows' device names (CON, NUL, COM1...) or only
// dots and spaces, and text there that starts with "." or "~" or is a device name gets a "_" before it; a
// folder left with nothing is "_". The list fields are written in as text (the list title as the list's
// folder is named, the index as wide as the queue's prefix): a job fetches one video and the engine never
// sees its list. Nothing it makes starts at the root or the home folder or leaves the chosen folder.
std::string engine_name(std::string_view tpl, const NamePlace& place);
// The engine options that make those copies.
std::vector<std::string> name_guard_args(std::string_view tpl);
// Text that the engine's output template writes as it is: no field, no variable, no escape.
std::string engine_literal(std::string_view text);

// Whether the name places the list's title itself, so that a list's downloads need no folder of its own.
bool names_list(std::string_view tpl);

// The name a video with this record would get: the fields from the record, the list fields from place,
// then "." and ext.
std::string name_example(std::string_view tpl, const nlohmann::json& info, const NamePlace& place,
                         std::string_view ext);

} // namespace vorn
