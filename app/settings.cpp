/*
 * Reads the settings JSON, turns it into the values the main window takes, and writes it back in a
 * fixed text form. load_settings reduces its failures to an empty object, and stored_choices fills
 * an empty object with defaults, so the two chain without a check in between. On the way out,
 * settings_text walks the value recursively through write_value and write_string, and
 * save_settings puts that text in a temporary sibling which is then renamed over the real file. No
 * state is kept between calls.
 */
#include "app/settings.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#ifdef _WIN32
#include <process.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace vorn {

namespace {

// Decodes one UTF-8 sequence at s[i]; malformed bytes become U+FFFD so nothing unwritable is emitted.
char32_t next_code_point(const std::string& s, std::size_t& i) {
    auto b = static_cast<unsigned char>(s[i]);
    // The leading bits give the sequence length: 0xC3 >> 5 is 6, so two bytes follow this pattern,
    // while a continuation byte such as 0xA9 matches no case and gives 0. The unsigned cast above
    // matters, since a negative char would pass the test b < 0x80.
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte, or a sequence cut off by the end of the text, uses up one byte.
    // The index must move on every path, or the loop in write_string would never end.
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The mask strips the length bits from the lead byte. For two bytes it is 0xFF >> 3, or 0x1F,
    // so 0xC3 0xA9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    char32_t cp = len == 1 ? b : b & (0xFF >> (len + 1));
    for (int k = 1; k < len; ++k) {
        auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Steps over the lead byte alone, so the byte that broke the sequence is decoded
            // afresh and a valid character there survives.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += len;
    return cp;
}

// The mask limits v to four hex digits, so the escape takes six characters and a terminator, which
// fits the buffer.
void put_u(std::string& out, unsigned v) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "\\u%04x", v & 0xFFFF);
    out += buf;
}

void write_string(std::string& out, const std::string& s) {
    out += '"';
    for (std::size_t i = 0; i < s.size();) {
        char32_t cp = next_code_point(s, i);
        // Each continue belongs to the for loop and skips the general output below; the break in
        // the default case leads to it.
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
            // JSON escapes hold 16 bits, so higher code points become a surrogate pair. U+1F600
            // minus 0x10000 is 0xF600; its upper ten bits, 0x3D, give d83d and its lower ten,
            // 0x200, give de00.
            char32_t v = cp - 0x10000;
            put_u(out, 0xD800 + (v >> 10));
            put_u(out, 0xDC00 + (v & 0x3FF));
        } else {
            put_u(out, cp);
        }
    }
    out += '"';
}

// Indents by one space per level: at depth 0 the members get one space and the closing brace none.
// Members come out in insertion order, because ordered_json keeps it. The separator is written
// before each element except the first, so no trailing comma can appear.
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

// Judges by emptiness and zero, not by meaning: 0, "" and [] are false, while the text "false" is
// true because it is not empty.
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

nlohmann::json load_settings(const std::filesystem::path& file) {
    std::string text;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in)
            return nlohmann::json::object();
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad())
            return nlohmann::json::object();
    } catch (...) {
        return nlohmann::json::object(); // a folder in its place, a read error
    }
    // With position 0, rfind tests just the start of the text for the three-byte UTF-8 mark
    // instead of searching all of it.
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    // With exceptions off, a parse error yields a discarded value, for which is_object() is false,
    // so broken JSON and valid JSON of another kind leave through the same return.
    auto j = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!j.is_object())
        return nlohmann::json::object();
    return j;
}

std::string settings_text(const nlohmann::ordered_json& d) {
    std::string out;
    write_value(out, d, 0);
    return out;
}

namespace {

// Writes all bytes and makes them durable before the caller renames the file into place.
bool write_whole_file(const std::filesystem::path& p, const std::string& bytes) {
#ifdef _WIN32
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    const bool ok = out.good();
    out.close();
    // Closing can fail too, so the stream is asked again after close().
    return ok && !out.fail();
#else
    const int fd = ::open(p.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    std::size_t done = 0;
    // One write may take fewer bytes than asked, so done tracks the progress and the rest is sent
    // again. A call interrupted by a signal before it wrote anything is simply repeated.
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ::close(fd);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    // The sync result is stored first so that close() runs whether or not the sync worked; both
    // must succeed before the caller may rename.
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
#endif
}

} // namespace

void save_settings(const std::filesystem::path& file, const nlohmann::ordered_json& d) {
    // The old file is replaced only by a complete new one, so an interrupted save loses nothing.
    std::error_code ec;
    try {
        // For process 4711, settings.json is written as settings.json.4711.tmp. The process id
        // keeps two running instances off each other's temporary file, and staying in the same
        // folder keeps the rename within one directory.
        std::filesystem::path tmp = file;
        tmp += "." +
               std::to_string(static_cast<long long>(
#ifdef _WIN32
                   _getpid()
#else
                   ::getpid()
#endif
                       )) +
               ".tmp";
        if (!write_whole_file(tmp, settings_text(d))) {
            std::filesystem::remove(tmp, ec);
            return;
        }
        // The error_code form does not throw on failure, so the leftover temporary file can be
        // removed here.
        std::filesystem::rename(tmp, file, ec);
        if (ec)
            std::filesystem::remove(tmp, ec);
    } catch (...) {
        // A failed save is never reported.
    }
}

// Each key is looked up on its own, so one missing or odd value leaves the others as stored. A
// value that is not an object yields the defaults with default_folder.
StoredChoices stored_choices(const nlohmann::json& s, const std::string& default_folder) {
    StoredChoices c;
    c.folder = default_folder;
    if (!s.is_object())
        return c;
    if (auto it = s.find("theme"); it != s.end())
        c.theme = (it->is_string() && (*it == "light" || *it == "dark")) ? it->get<std::string>() : "light";
    if (auto it = s.find("quality"); it != s.end()) {
        // "1080p 60" becomes "1080p". Without a space, find returns npos and substr keeps the
        // whole text; a stored number 720 becomes "720".
        std::string q = text_of(*it);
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
