/*
 * Turns a user's file name template, such as "{uploader}/{title}", into the engine's output
 * template, and tells beforehand whether it can be used. All of it rests on parse, which splits
 * the text at slashes into folders of literal and field parts, the last folder being the file's
 * own name. check_name reports the first problem; the other public functions ignore parse's
 * verdict, so they expect a template that has passed it. engine_name and name_guard_args belong
 * together: the first refers to "vorn_" copies of fields that exist only when the second's
 * arguments go to the same run. name_example builds a preview from a metadata record without
 * running the engine.
 */
#include "engine/nametemplate.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "base/fields.h"
#include "base/text.h"

namespace vorn {

namespace {

// One piece of a folder level. parse never stores an empty literal, nor two literals side by side.
struct Part {
    bool field = false;
    std::string text; // the literal text, or the field's name
};
using Folder = std::vector<Part>;

// The fields whose copy is renamed when it is a device name; the others can never be one.
bool guarded(std::string_view field) {
    // engine_name and name_guard_args both ask here, so a field added to this list gets its copy
    // made and used together.
    return field == "title" || field == "uploader" || field == "id";
}

bool known(std::string_view field) {
    return std::find(NAME_FIELDS.begin(), NAME_FIELDS.end(), field) != NAME_FIELDS.end();
}

// Splits a template into folders of parts; the first problem found, if any.
NameCheck parse(std::string_view tpl, std::vector<Folder>& out) {
    // There is one folder from the start, even for an empty template, so back() is valid here and
    // in the callers.
    out.assign(1, Folder{});
    std::size_t i = 0;
    while (i < tpl.size()) {
        const char c = tpl[i];
        if (c == '/' || c == '\\') {
            out.emplace_back();
            ++i;
        } else if (c == '{') {
            // The brace must close before another brace or a slash: "{ti/tle}" is unclosed, not an
            // unknown field. Spaces inside are trimmed, so "{ title }" is accepted.
            const std::size_t close = tpl.find_first_of("}{/\\", i + 1);
            if (close == std::string_view::npos || tpl[close] != '}')
                return {NameProblem::unclosed, {}};
            const std::string name(trim(tpl.substr(i + 1, close - i - 1)));
            if (!known(name))
                return {NameProblem::unknown_field, name};
            out.back().push_back({true, name});
            i = close + 1;
        } else if (c == '}') {
            return {NameProblem::unclosed, {}};
        } else {
            // A literal is opened only at a folder's start or after a field; further bytes join
            // it. Going byte by byte is fine for UTF-8, as the delimiters are ASCII and never
            // occur inside a longer sequence.
            if (out.back().empty() || out.back().back().field)
                out.back().push_back({false, {}});
            out.back().back().text += c;
            ++i;
        }
    }
    return {};
}

// The field flag matters: the plain word "title" typed into a template is a literal and does not
// count.
bool has_field(const Folder& f, std::string_view name) {
    return std::any_of(f.begin(), f.end(), [&](const Part& p) { return p.field && p.text == name; });
}

// The list folder names' rule: the characters Windows refuses in a name become what reads alike.
std::string safe_text(std::string_view s) {
    // "a: b?" becomes "a - b". Bytes that next_utf8 cannot decode are left out, and control
    // characters become spaces. The loop relies on next_utf8 moving i forward even when it returns
    // nothing.
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t at = i;
        const std::optional<char32_t> c = next_utf8(s, i);
        if (!c)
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
            if (*c < 0x20 || *c == 0x7f || (*c >= 0x80 && *c < 0xa0))
                out += ' ';
            else
                out.append(s.substr(at, i - at));
        }
    }
    return out;
}

// Whether a name would open one of Windows' devices: its part before the first dot, spaces trimmed.
bool device_name(std::string_view name) {
    static const std::array<std::string_view, 22> reserved = {
        "con",  "prn",  "aux",  "nul",  "com1", "com2", "com3", "com4", "com5", "com6", "com7",
        "com8", "com9", "lpt1", "lpt2", "lpt3", "lpt4", "lpt5", "lpt6", "lpt7", "lpt8", "lpt9"};
    // "CON .txt" gives the stem "con" and is a device; "console" is not, since the whole stem has
    // to match.
    std::string stem = ascii_lower(name.substr(0, name.find('.')));
    while (!stem.empty() && stem.back() == ' ')
        stem.pop_back();
    return std::find(reserved.begin(), reserved.end(), stem) != reserved.end();
}

// A field's value as the engine makes it safe for a name with --windows-filenames: the characters Windows
// refuses become their full-width look-alikes.
std::string engine_safe_value(std::string_view s) {
    std::string out;
    std::size_t i = 0;
    while (i < s.size()) {
        const std::size_t at = i;
        const std::optional<char32_t> c = next_utf8(s, i);
        if (!c)
            continue;
        switch (*c) {
        case '/':
            out += "\u29f8";
            break;
        case '\\':
            out += "\u29f9";
            break;
        case '"':
        case '*':
        case ':':
        case '<':
        case '>':
        case '?':
        // These ASCII characters sit at a fixed distance from their wide forms: '?' is 0x3f, plus
        // 0xfee0 gives 0xff1f, written as the bytes ef bc 9f. The slashes have look-alikes of
        // their own above.
        case '|': {
            // U+FF01..U+FF5E, three bytes in UTF-8.
            const char32_t wide = *c + 0xfee0;
            out += static_cast<char>(0xe0 | (wide >> 12));
            out += static_cast<char>(0x80 | ((wide >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (wide & 0x3f));
            break;
        }
        default:
            // Control characters are dropped here, where safe_text puts a space.
            if (*c < 0x20 || *c == 0x7f)
                break;
            out.append(s.substr(at, i - at));
        }
    }
    return out;
}

// Literal for the engine: its output template expands "%" and, as a path, "$NAME" and "%NAME%".
std::string engine_literal(std::string_view s) {
    std::string out;
    for (char c : s) {
        if (c == '%')
            out += "%%";
        else if (c == '$')
            out += "$$";
        else
            out += c;
    }
    return out;
}

std::string list_index_text(int index) {
    // No list position gives no text. Three digits are a minimum, so 7 becomes "007" and 1234
    // stays whole.
    if (index <= 0)
        return {};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", index);
    return buf;
}

// A folder's literal start, kept clear of device names and of a leading dot (a hidden file).
std::string guarded_start(std::string text) {
    if (device_name(text))
        text = "_" + text;
    return text;
}

} // namespace

NameCheck check_name(std::string_view tpl) {
    const std::string_view t = trim(tpl);
    // Checked before parsing, because a leading slash would otherwise only look like an empty
    // first folder.
    if (!t.empty() && (t.front() == '/' || t.front() == '\\' || t.front() == '~'))
        return {NameProblem::outside, {}};
    // One letter and a colon count as a drive, so "a: {title}" is refused as well.
    if (t.size() >= 2 && std::isalpha(static_cast<unsigned char>(t[0])) && t[1] == ':')
        return {NameProblem::outside, {}};
    std::vector<Folder> folders;
    if (NameCheck c = parse(t, folders); c.problem != NameProblem::none)
        return c;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const Folder& f = folders[i];
        std::string literal;
        bool fields = false;
        for (const Part& p : f) {
            // Only folders without a field are judged by their text, since a field's value is not
            // known yet.
            fields = fields || p.field;
            if (!p.field)
                literal += p.text;
        }
        const std::string_view bare = trim(literal);
        if (!fields && bare.empty()) {
            if (i + 1 < folders.size())
                return {NameProblem::empty_folder, {}};
            break; // the file's own name: nameless below
        }
        // Catches "." and "..", and longer runs of dots, which would lead out of the folder or
        // name nothing.
        if (!fields && bare.find_first_not_of('.') == std::string_view::npos)
            return {NameProblem::parent, {}};
    }
    // The file itself needs a title or an id; having one in a folder above is not enough. A
    // template that ends in a slash, like "{title}/", is reported as an empty folder rather than
    // as nameless.
    const Folder& file = folders.back();
    if (!has_field(file, "title") && !has_field(file, "id"))
        return {folders.size() > 1 && file.empty() ? NameProblem::empty_folder : NameProblem::nameless, {}};
    return {};
}

// For a list titled "Mix: A" at index 7, "{playlist_title}/{playlist_index} - {title}" becomes
// "Mix - A/007 - %(title)s". List values are written in as escaped text, while the video's own
// fields are left for the engine to fill in. No extension is added here.
std::string engine_name(std::string_view tpl, const NamePlace& place) {
    std::vector<Folder> folders;
    parse(trim(tpl), folders);
    // A template that places the index itself, in whatever folder, does without the prefix.
    const bool places_index = std::any_of(folders.begin(), folders.end(),
                                          [](const Folder& f) { return has_field(f, "playlist_index"); });
    std::string out;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const bool last = i + 1 == folders.size();
        std::string name;
        if (last && !places_index)
            name = engine_literal(place.prefix);
        for (std::size_t k = 0; k < folders[i].size(); ++k) {
            const Part& p = folders[i][k];
            // Only what opens a name can make it a device name, so after a prefix or another part
            // the plain field is used.
            const bool first = k == 0 && name.empty();
            if (!p.field) {
                std::string text = safe_text(p.text);
                if (first)
                    text = guarded_start(std::move(text));
                name += engine_literal(text);
            } else if (p.text == "date") {
                name += "%(upload_date>%Y-%m-%d)s";
            } else if (p.text == "playlist_index") {
                name += list_index_text(place.list_index);
            } else if (p.text == "playlist_title") {
                name += engine_literal(guarded_start(safe_text(place.list_title)));
            } else if (first && guarded(p.text)) {
                // The renamed copy that name_guard_args sets up, so the original field keeps its
                // value.
                name += "%(vorn_" + p.text + ")s";
            } else {
                name += "%(" + p.text + ")s";
            }
        }
        if (!last) {
            // A folder's name cannot end in a space or a dot on Windows.
            while (!name.empty() && (name.back() == ' ' || name.back() == '.'))
                name.pop_back();
            out += name + "/";
        } else {
            out += name;
        }
    }
    return out;
}

// Gives each title, uploader or id that opens a folder or the file name one pair of options,
// however often it does so. The first option copies the field to "vorn_" plus its name, with (?s)
// letting the copy run across line breaks; the second puts "_" before a copy that is a device
// name, so "con.txt" becomes "_con.txt" and "console" stays.
std::vector<std::string> name_guard_args(std::string_view tpl) {
    std::vector<Folder> folders;
    parse(trim(tpl), folders);
    std::vector<std::string> fields;
    for (const Folder& f : folders)
        if (!f.empty() && f.front().field && guarded(f.front().text) &&
            std::find(fields.begin(), fields.end(), f.front().text) == fields.end())
            fields.push_back(f.front().text);
    std::vector<std::string> args;
    for (const std::string& f : fields) {
        args.insert(args.end(), {"--parse-metadata", "%(" + f + ")s:(?s)(?P<vorn_" + f + ">.*)",
                                 "--replace-in-metadata", "vorn_" + f,
                                 R"((?is)^((?:con|prn|aux|nul|com[1-9]|lpt[1-9]) *(?:\..*)?)$)", R"(_\1)"});
    }
    return args;
}

// Field values get the engine's look-alike characters and literals get safe_text's replacements,
// as they would in the real name.
std::string name_example(std::string_view tpl, const nlohmann::json& info, const NamePlace& place,
                         std::string_view ext) {
    std::vector<Folder> folders;
    parse(trim(tpl), folders);
    const bool places_index = std::any_of(folders.begin(), folders.end(),
                                          [](const Folder& f) { return has_field(f, "playlist_index"); });
    const auto value = [&](const std::string& field) -> std::string {
        if (field == "playlist_index")
            return list_index_text(place.list_index);
        if (field == "playlist_title")
            return place.list_title;
        // "20240131" is shown as "2024-01-31"; a value that is not eight characters long gives
        // "NA", the engine's own word for a missing field.
        if (field == "date") {
            const std::string d = text_field(info, "upload_date");
            return d.size() == 8 ? d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) : "NA";
        }
        if (field == "resolution") {
            const std::string r = text_field(info, "resolution");
            if (!r.empty())
                return r;
            // Without a ready text the size is put together from the numbers, as in "1920x1080",
            // and only when both are known.
            const double w = num_field(info, "width"), h = num_field(info, "height");
            return w >= 1 && h >= 1 ? std::to_string(static_cast<long long>(w)) + "x" +
                                          std::to_string(static_cast<long long>(h))
                                    : "NA";
        }
        std::string v = text_field(info, field.c_str());
        // A field may be stored as a number; it is then shown without its fraction, and zero
        // counts as missing.
        if (v.empty())
            if (const double n = num_field(info, field.c_str()); n != 0)
                v = std::to_string(static_cast<long long>(n));
        return v.empty() ? "NA" : v;
    };
    std::string out;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const bool last = i + 1 == folders.size();
        std::string name = last && !places_index ? place.prefix : std::string();
        for (const Part& p : folders[i])
            name += p.field ? engine_safe_value(value(p.text)) : safe_text(p.text);
        name = guarded_start(std::move(name));
        out += last ? name : name + "/";
    }
    return out + "." + std::string(ext);
}

} // namespace vorn
