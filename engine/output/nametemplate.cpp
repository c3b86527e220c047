#include "engine/output/nametemplate.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "base/fields.h"
#include "base/text.h"
#include "engine/core/playlist.h"

namespace vorn {

namespace {

struct Part {
    bool field = false;
    std::string text; // the literal text, or the field's name
};
using Folder = std::vector<Part>;

// The fields of the site's own text, read from a copy that is renamed when it is a device name or only dots
// where it starts a name; the engine makes the others (a date, a resolution), which can be neither.
bool guarded(std::string_view field) {
    return field == "title" || field == "uploader" || field == "id";
}

bool known(std::string_view field) {
    return std::find(NAME_FIELDS.begin(), NAME_FIELDS.end(), field) != NAME_FIELDS.end();
}

// Splits a template into folders of parts; the first problem found, if any.
NameCheck parse(std::string_view tpl, std::vector<Folder>& out) {
    out.assign(1, Folder{});
    std::size_t i = 0;
    while (i < tpl.size()) {
        const char c = tpl[i];
        if (c == '/' || c == '\\') {
            out.emplace_back();
            ++i;
        } else if (c == '{') {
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
            if (out.back().empty() || out.back().back().field)
                out.back().push_back({false, {}});
            out.back().back().text += c;
            ++i;
        }
    }
    return {};
}

bool has_field(const Folder& f, std::string_view name) {
    return std::any_of(f.begin(), f.end(), [&](const Part& p) { return p.field && p.text == name; });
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
        case '|': {
            // U+FF01..U+FF5E, three bytes in UTF-8.
            const char32_t wide = *c + 0xfee0;
            out += static_cast<char>(0xe0 | (wide >> 12));
            out += static_cast<char>(0x80 | ((wide >> 6) & 0x3f));
            out += static_cast<char>(0x80 | (wide & 0x3f));
            break;
        }
        default:
            if (*c < 0x20 || *c == 0x7f)
                break;
            out.append(s.substr(at, i - at));
        }
    }
    return out;
}

bool only_dots_and_spaces(std::string_view s) {
    return !s.empty() && s.find_first_not_of(". ") == std::string_view::npos;
}

// What a guarded field's copy holds, as name_guard_args() makes it from the value the engine made safe.
std::string guarded_value(std::string v) {
    if (windows_device_name(v))
        return "_" + v;
    return only_dots_and_spaces(v) ? "_" : v;
}

std::string list_index_text(const NamePlace& place) {
    if (place.list_index <= 0)
        return {};
    // As wide as the queue's own index prefix ("0042 - " in a list of thousands), so names sort alike.
    std::size_t digits = place.prefix.find_first_not_of("0123456789");
    if (digits == std::string::npos)
        digits = place.prefix.size();
    const int width = static_cast<int>(std::clamp<std::size_t>(digits, 3, 9));
    char buf[16];
    std::snprintf(buf, sizeof buf, "%0*d", width, place.list_index);
    return buf;
}

// The list's title as the list's folder is named; nothing for a video fetched on its own.
std::string list_title_text(const NamePlace& place) {
    if (place.list_index <= 0 && place.list_title.empty())
        return {};
    return safe_folder_name(place.list_title);
}

// A piece of a folder's name once the list fields are known: text as it is written, or a field the engine
// fills in, read from the guarded copy where it starts the name.
struct Piece {
    bool field = false;
    std::string text; // the text, or the field's name
    bool guard = false;
};
using Pieces = std::vector<Piece>;

void add_text(Pieces& out, const std::string& text) {
    if (text.empty())
        return;
    if (!out.empty() && !out.back().field)
        out.back().text += text;
    else
        out.push_back({false, text});
}

// The folders' names as pieces, each made safe to stand on its own: nothing can start at the root, the home
// folder or a parent, open a device, or hide the folder behind a leading dot. A folder that yields nothing
// at all (list fields of a video fetched alone, a "?" that Windows refuses) is "_"; a name is guarded at
// its first piece that yields more than spaces.
std::vector<Pieces> resolve(std::string_view tpl, const NamePlace& place) {
    std::vector<Folder> folders;
    parse(trim(tpl), folders);
    const bool places_index = std::any_of(folders.begin(), folders.end(),
                                          [](const Folder& f) { return has_field(f, "playlist_index"); });
    std::vector<Pieces> out;
    for (std::size_t i = 0; i < folders.size(); ++i) {
        const bool last = i + 1 == folders.size();
        Pieces pieces;
        if (last && !places_index)
            add_text(pieces, windows_safe_text(place.prefix));
        for (const Part& p : folders[i]) {
            if (!p.field)
                add_text(pieces, windows_safe_text(p.text));
            else if (p.text == "playlist_index")
                add_text(pieces, list_index_text(place));
            else if (p.text == "playlist_title")
                add_text(pieces, list_title_text(place));
            else
                pieces.push_back({true, p.text});
        }
        if (!last) {
            // A folder's name cannot end in a space or a dot on Windows.
            while (!pieces.empty() && !pieces.back().field) {
                std::string& t = pieces.back().text;
                while (!t.empty() && (t.back() == ' ' || t.back() == '.'))
                    t.pop_back();
                if (!t.empty())
                    break;
                pieces.pop_back();
            }
            if (pieces.empty())
                pieces.push_back({false, "_"});
        }
        for (Piece& p : pieces) {
            if (p.field) {
                p.guard = guarded(p.text);
                break;
            }
            const auto at = p.text.find_first_not_of(' ');
            if (at == std::string::npos)
                continue;
            const std::string_view start = std::string_view(p.text).substr(at);
            if (start.front() == '.' || start.front() == '~' || windows_device_name(start))
                p.text.insert(at, "_");
            break;
        }
        out.push_back(std::move(pieces));
    }
    return out;
}

} // namespace

std::string engine_literal(std::string_view s) {
    // The engine expands "$NAME", "${NAME}" and, on Windows, "%NAME%" in the whole template before it fills
    // in the fields, and its escapes "$$" and "%%" do not survive that ("$$HOME" becomes "$" and the home
    // folder). A field that is never set, with the character as its default, is the one form that comes
    // out as the character itself: nothing in it reads as a variable's name.
    std::string out;
    for (char c : s) {
        if (c == '%')
            out += "%(vorn_literal|%)s";
        else if (c == '$')
            out += "%(vorn_literal|$)s";
        else
            out += c;
    }
    return out;
}

NameCheck check_name(std::string_view tpl) {
    const std::string_view t = trim(tpl);
    if (!t.empty() && (t.front() == '/' || t.front() == '\\' || t.front() == '~'))
        return {NameProblem::outside, {}};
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
        if (!fields && bare.find_first_not_of('.') == std::string_view::npos)
            return {NameProblem::parent, {}};
    }
    const Folder& file = folders.back();
    if (!has_field(file, "title") && !has_field(file, "id"))
        return {folders.size() > 1 && file.empty() ? NameProblem::empty_folder : NameProblem::nameless, {}};
    return {};
}

std::string engine_name(std::string_view tpl, const NamePlace& place) {
    std::string out;
    for (const Pieces& folder : resolve(tpl, place)) {
        if (!out.empty())
            out += "/";
        for (const Piece& p : folder) {
            if (!p.field)
                out += engine_literal(p.text);
            else if (p.text == "date")
                out += "%(upload_date>%Y-%m-%d)s";
            else
                out += "%(" + std::string(p.guard ? "vorn_" : "") + p.text + ")s";
        }
    }
    return out;
}

bool names_list(std::string_view tpl) {
    std::vector<Folder> folders;
    parse(trim(tpl), folders);
    return std::any_of(folders.begin(), folders.end(),
                       [](const Folder& f) { return has_field(f, "playlist_title"); });
}

std::vector<std::string> name_guard_args(std::string_view tpl) {
    std::vector<Folder> folders;
    parse(trim(tpl), folders);
    std::vector<std::string> fields;
    for (const Folder& f : folders)
        for (const Part& p : f)
            if (p.field && guarded(p.text) && std::find(fields.begin(), fields.end(), p.text) == fields.end())
                fields.push_back(p.text);
    std::vector<std::string> args;
    for (const std::string& f : fields) {
        // The copy is taken as the engine makes the value safe for a name ("S"), so the rules below see
        // what would be written: a title "..\n" is ".." by then.
        args.insert(args.end(),
                    {"--parse-metadata", "%(" + f + ")S:(?s)(?P<vorn_" + f + ">.*)", "--replace-in-metadata",
                     "vorn_" + f, R"((?is)^((?:con|prn|aux|nul|com[1-9]|lpt[1-9]) *(?:\..*)?)$)", R"(_\1)",
                     // A name of dots would be this folder or climb out of it.
                     "--replace-in-metadata", "vorn_" + f, R"(^[. ]+$)", "_"});
    }
    return args;
}

std::string name_example(std::string_view tpl, const nlohmann::json& info, const NamePlace& place,
                         std::string_view ext) {
    const auto value = [&](const std::string& field) -> std::string {
        if (field == "date") {
            const std::string d = text_field(info, "upload_date");
            return d.size() == 8 ? d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) : "NA";
        }
        if (field == "resolution") {
            const std::string r = text_field(info, "resolution");
            if (!r.empty())
                return r;
            const double w = num_field(info, "width"), h = num_field(info, "height");
            return w >= 1 && h >= 1 ? std::to_string(static_cast<long long>(w)) + "x" +
                                          std::to_string(static_cast<long long>(h))
                                    : "NA";
        }
        std::string v = text_field(info, field.c_str());
        if (v.empty())
            if (const double n = num_field(info, field.c_str()); n != 0)
                v = std::to_string(static_cast<long long>(n));
        return v.empty() ? "NA" : v;
    };
    std::string out;
    for (const Pieces& folder : resolve(tpl, place)) {
        if (!out.empty())
            out += "/";
        for (const Piece& p : folder) {
            if (!p.field)
                out += p.text;
            else if (p.guard)
                out += guarded_value(engine_safe_value(value(p.text)));
            else
                out += engine_safe_value(value(p.text));
        }
    }
    return out + "." + std::string(ext);
}

} // namespace vorn
