/*
 * Reads the settings file, moves a broken one out of the way, and writes settings back in a fixed
 * text form. read_settings does the reading and records what it found in a SettingsRead, from
 * which settings_notice makes the sentence for the user and stored_choices can take the values.
 * Saving goes through settings_text, which builds the whole text in memory before the atomic write
 * replaces the file. Setting a broken file aside has to happen before the next save, which would
 * otherwise overwrite it.
 */
#include "app/settings/settings.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>

#include <QCoreApplication>

#include "base/atomicfile.h"
#include "base/json.h"
#include "base/text.h"

namespace vorn {

namespace {

// Masked to 16 bits, v fills exactly four hex digits; with the prefix and the terminator that
// makes seven of the buffer's eight bytes.
void put_u(std::string& out, unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", v & 0xFFFF);
    out += buf;
}

// Emits pure ASCII: whatever lies outside the printable range becomes an escape, so the file reads
// the same under any ASCII-compatible encoding. next_utf8 moves i forward, which is why the loop
// header has no increment.
void write_string(std::string& out, const std::string& s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        // What JSON cannot carry becomes U+FFFD and costs one byte, so the file always reads back and no
        // valid character after the fault is swallowed.
        const char32_t cp = next_utf8(s, i).value_or(0xFFFD);
        switch (cp) {
        case '"':
            out += "\\\"";
            continue;
        case '\\':
            out += "\\\\";
            continue;
        case '\n':
            out += "\\n";
            continue;
        case '\r':
            out += "\\r";
            continue;
        case '\t':
            out += "\\t";
            continue;
        case '\b':
            out += "\\b";
            continue;
        case '\f':
            out += "\\f";
            continue;
        default:
            break;
        }
        if (cp >= 0x20 && cp < 0x7F) {
            out += static_cast<char>(cp);
        } else if (cp >= 0x10000) {
            // Code points past U+FFFF need two escapes. U+1F3B5 minus 0x10000 is 0xF3B5; shifting
            // right by ten gives 0x3C and so d83c, and the low ten bits, 0x3B5, give dfb5.
            char32_t v = cp - 0x10000;
            put_u(out, 0xD800 + (v >> 10));
            put_u(out, 0xDC00 + (v & 0x3FF));
        } else {
            put_u(out, cp);
        }
    }
    out += '"';
}

// depth counts the enclosing containers and sets the indent, one space for each. Empty containers
// stay on one line as {} or [], and the text ends without a newline, since the closing brace is
// the last thing added.
void write_value(std::string& out, const nlohmann::ordered_json& v, int depth) {
    const std::string pad(depth + 1, ' ');
    const std::string closing(depth, ' ');
    if (v.is_object()) {
        if (v.empty()) {
            out += "{}";
            return;
        }
        out += "{\n";
        bool first = true;
        for (auto it = v.begin(); it != v.end(); ++it) {
            if (!first)
                out += ",\n";
            first = false;
            out += pad;
            write_string(out, it.key());
            out += ": ";
            write_value(out, it.value(), depth + 1);
        }
        out += '\n';
        out += closing;
        out += '}';
    } else if (v.is_array()) {
        if (v.empty()) {
            out += "[]";
            return;
        }
        out += "[\n";
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i)
                out += ",\n";
            out += pad;
            write_value(out, v[i], depth + 1);
        }
        out += '\n';
        out += closing;
        out += ']';
    } else if (v.is_string()) {
        write_string(out, v.get_ref<const std::string&>());
    } else {
        out += v.dump(); // numbers, true, false, null
    }
}

// Accepts values of any type for a yes-or-no setting: 1, "no" and [0] count as true, while null,
// 0.0, "" and {} count as false.
bool truthy(const nlohmann::json& v) {
    if (v.is_null())
        return false;
    if (v.is_boolean())
        return v.get<bool>();
    if (v.is_number())
        return v.get<double>() != 0.0;
    if (v.is_string())
        return !v.get_ref<const std::string&>().empty();
    if (v.is_array() || v.is_object())
        return !v.empty();
    return true;
}

// The value's text as the choice boxes see it; a non-text value can never match a box entry.
std::string text_of(const nlohmann::json& v) {
    return v.is_string() ? v.get<std::string>() : v.dump();
}

} // namespace

namespace {

// The first free name of settings.bad.json, settings.bad-2.json, ... beside file; empty when all are taken.
std::filesystem::path free_set_aside_name(const std::filesystem::path& file) {
    const std::string stem = path_text(file.stem()) + ".bad";
    const std::string ext = path_text(file.extension());
    // The first candidate carries no number and the second is "-2". The limit of 999 ends the
    // search in a folder full of set-aside files.
    for (int n = 1; n <= 999; ++n) {
        const std::filesystem::path candidate =
            file.parent_path() / utf8_path(stem + (n == 1 ? "" : "-" + std::to_string(n)) + ext);
        std::error_code ec;
        // symlink_status: a dangling link is a name in use as well.
        if (std::filesystem::symlink_status(candidate, ec).type() == std::filesystem::file_type::not_found)
            return candidate;
    }
    return {};
}

} // namespace

// The result starts as an empty object that is not broken, so each early return reports a missing
// or unreadable file without touching it. Broken is set once the bytes have been read and found
// unusable.
SettingsRead read_settings(const std::filesystem::path& file) {
    SettingsRead r;
    std::error_code ec;
    // Only a file's bytes can be judged; a folder or device in its place is left alone.
    if (!std::filesystem::is_regular_file(file, ec))
        return r;
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return r;
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return r;
    } catch (...) {
        return r; // a folder in its place, a read error
    }
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    if (std::optional<nlohmann::json> j = parse_bounded(text); j && j->is_object()) {
        r.values = std::move(*j);
        return r;
    }
    r.broken = true;
    // The stream was closed at the end of the try block, which matters on Windows, where an open
    // file usually cannot be renamed. If no name is free, the file stays where it is.
    if (std::filesystem::path to = free_set_aside_name(file); !to.empty()) {
        std::filesystem::rename(file, to, ec);
        // After a failed rename set_aside stays empty while broken stays true, and settings_notice
        // chooses its sentence by that difference.
        if (!ec)
            r.set_aside = std::move(to);
    }
    return r;
}

// This moves a broken file as well, but drops the report of it. A later read_settings would then
// find no file and have nothing to tell, so a caller that wants the notice must keep the first
// result.
nlohmann::json load_settings(const std::filesystem::path& file) {
    return read_settings(file).values;
}

std::string settings_notice(const SettingsRead& r) {
    if (!r.broken)
        return {};
    if (r.set_aside.empty())
        return QCoreApplication::translate("vorn::Settings",
                                           "Your settings could not be read; defaults are in use.")
            .toStdString();
    // The name is filled in after translation, so each language can place %1 where its sentence
    // needs it. Just the file name is shown, not the folder.
    return QCoreApplication::translate(
               "vorn::Settings",
               "Your settings could not be read and were set aside as %1; defaults are in use.")
        .arg(QString::fromStdString(path_text(r.set_aside.filename())))
        .toStdString();
}

std::string settings_text(const nlohmann::ordered_json& d) {
    std::string out;
    write_value(out, d, 0);
    return out;
}

void save_settings(const std::filesystem::path& file, const nlohmann::ordered_json& d) {
    // The old file is replaced only by a complete new one, so an interrupted save loses nothing. A failed
    // save is never reported.
    try {
        // An exception from building the text is swallowed below as well; since the text is
        // complete before the write begins, the old file is then untouched.
        write_file_atomically(file, settings_text(d));
    } catch (...) {
    }
}

// Values are taken key by key over the defaults, so a file with just "theme" still gives a full
// set. A theme of the wrong type or an unknown name becomes "light".
StoredChoices stored_choices(const nlohmann::json& s, const std::string& default_folder) {
    StoredChoices c;
    c.folder = default_folder;
    if (!s.is_object())
        return c;
    if (auto it = s.find("theme"); it != s.end())
        c.theme = (it->is_string() && (*it == "light" || *it == "dark")) ? it->get<std::string>() : "light";
    if (auto it = s.find("quality"); it != s.end()) {
        std::string q = text_of(*it);
        // Cuts at the first space: "720p HD" gives "720p", and text without a space is kept whole
        // because find returns npos.
        c.quality = q.substr(0, q.find(' '));
    }
    if (auto it = s.find("vcodec"); it != s.end())
        c.vcodec = text_of(*it);
    if (auto it = s.find("acodec"); it != s.end())
        c.acodec = text_of(*it);
    if (auto it = s.find("abitrate"); it != s.end())
        c.abitrate = text_of(*it);
    if (auto it = s.find("audio_only"); it != s.end())
        c.audio_only = truthy(*it);
    if (auto it = s.find("folder"); it != s.end())
        c.folder = text_of(*it);
    return c;
}

} // namespace vorn
