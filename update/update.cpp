/*
 * Decides whether an update manifest names a newer version of one application and, if so, returns
 * a notice to show. check_async runs check on a background worker; check fetches the manifest body
 * and hands it to read_manifest_text, which parses it and picks out the application's entry.
 * Versions are compared as lists of decimal texts, so a number's length is never limited by an
 * integer type. Failures of any kind turn into an empty optional at the two catch-all handlers, so
 * callers cannot tell an error from being up to date.
 */
#include "update/update.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "base/background.h"
#include "base/json.h"
#include "base/text.h"
#include "base/threadname.h"
#include "net/http.h"
#include "vorn/build_config.h"

namespace vorn {

namespace {

using json = nlohmann::json;

// The text form of a manifest value: a text as it stands, anything else as JSON writes it.
std::string text_form(const json& v) {
    // dump() on a text would add quotes and escapes, so texts are taken out directly.
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Both arguments must be free of leading zeros, as parse_version leaves them. Then the longer
// number is the larger, and only equal lengths need comparing digit by digit: "10" beats "9" by
// length, although plain text order would put it first.
int compare_numbers(const std::string& a, const std::string& b) {
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

// The loop has no step of its own: next_utf8 moves i past each character it accepts. An empty text
// is valid.
bool valid_utf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();)
        if (!next_utf8(s, i))
            return false;
    return true;
}

// Builds the document like the library's own parser, with one difference: an integer too long for
// 64 bits keeps its exact digits (as text) instead of becoming an inexact floating-point number. The
// nesting is bounded before the build starts, as for every document the program reads.
class ManifestBuilder : public nlohmann::json_sax<json> {
public:
    json root;

    bool null() override { return put(nullptr); }
    bool boolean(bool v) override { return put(v); }
    bool number_integer(number_integer_t v) override { return put(v); }
    bool number_unsigned(number_unsigned_t v) override { return put(v); }
    // The library reports an integer beyond 64 bits here, with its source digits in raw.
    // 18446744073709551616 has no point or exponent and is stored as text; 1.5 and 1e5 stay
    // floating-point.
    bool number_float(number_float_t v, const string_t& raw) override {
        if (raw.find_first_of(".eE") == string_t::npos)
            return put(raw);
        return put(v);
    }
    bool string(string_t& v) override { return put(std::move(v)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return open(json::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(json::array()); }
    bool end_array() override { return close(); }
    // Returning false makes sax_parse return false instead of throwing.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    // The containers still open, outermost first. The pointers lead into root's tree and stay
    // valid because a container gets no new element while one of its children is open, so no open
    // child is moved by a growing array.
    std::vector<json*> stack_;
    string_t key_;

    // Stores a value where the parse currently stands and returns its address inside the tree: the
    // root when nothing is open, otherwise the end of the innermost array or the slot of the last
    // key read.
    json* place(json v) {
        if (stack_.empty()) {
            root = std::move(v);
            return &root;
        }
        json& parent = *stack_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(v));
            return &parent.back();
        }
        // key_ still belongs to this parent: a container is placed as it opens, before its own
        // keys overwrite key_.
        json& slot = parent[key_];
        slot = std::move(v); // a repeated key keeps the last value
        return &slot;
    }
    bool put(json v) {
        place(std::move(v));
        return true;
    }
    // The empty container goes into the tree first and is filled in place, so close has only to
    // drop the pointer.
    bool open(json v) {
        stack_.push_back(place(std::move(v)));
        return true;
    }
    bool close() {
        stack_.pop_back();
        return true;
    }
};

// The checks run on the raw text before anything is built. The last argument of sax_parse makes it
// strict: text after the document's end fails the parse.
std::optional<json> parse_manifest(const std::string& body) {
    // A byte-order mark is not JSON; the library would skip it silently, so it is refused here.
    if (body.starts_with("\xEF\xBB\xBF") || !valid_utf8(body) || !json_depth_within(body))
        return std::nullopt;
    ManifestBuilder b;
    if (!json::sax_parse(body, &b, json::input_format_t::json, true))
        return std::nullopt;
    return std::move(b.root);
}

// Tells whether a version field counts as absent: null, false, zero, or an empty text, array or
// object. The text "0" is not empty and goes on to the comparison.
bool is_empty_value(const json& v) {
    switch (v.type()) {
    case json::value_t::null:
        return true;
    case json::value_t::boolean:
        return !v.get<bool>();
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
        return v == 0;
    case json::value_t::string:
    case json::value_t::array:
    case json::value_t::object:
        return v.empty();
    default:
        return false;
    }
}

// Each missing or unusable part ends the search with no notice, except the notes, which are
// optional: a single text becomes a list of one, and a value that is neither text nor array is
// ignored.
std::optional<UpdateNotice> read_manifest(const json& doc, const std::string& app_id,
                                          const std::string& current) {
    if (!doc.is_object())
        return std::nullopt;
    const auto entry_it = doc.find(app_id);
    if (entry_it == doc.end() || !entry_it->is_object())
        return std::nullopt;
    const json& entry = *entry_it;
    const auto latest = entry.find("version");
    // Wrapping current in json selects the overload that turns both sides into text, so the
    // manifest may give its version as a number.
    if (latest == entry.end() || is_empty_value(*latest) || !is_newer(*latest, json(current)))
        return std::nullopt;
    json notes = json::array();
    if (const auto n = entry.find("notes"); n != entry.end()) {
        if (n->is_string())
            notes.push_back(*n);
        else if (n->is_array())
            notes = *n;
    }
    const auto url = entry.find("url");
    if (url == entry.end() || !url->is_string() ||
        !url->get_ref<const std::string&>().starts_with("https://"))
        return std::nullopt;
    UpdateNotice notice;
    notice.version = text_form(*latest);
    for (std::size_t i = 0; i < notes.size() && i < 6; ++i)
        notice.notes.push_back(text_form(notes[i]));
    notice.url = url->get<std::string>();
    return notice;
}

} // namespace

UpdateConfig::UpdateConfig() : url(build::UPDATE_URL) {}

// Splits at dots and keeps only digits, dropping zeros until a first other digit appears.
// "v1.05.x" gives "1", "5", "0". An empty text still gives one piece, "0", so the result is never
// empty.
std::vector<std::string> parse_version(const std::string& version) {
    const std::string text(trim(version));
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const auto dot = text.find('.', start);
        const std::string_view piece(text.data() + start,
                                     (dot == std::string::npos ? text.size() : dot) - start);
        std::string digits;
        for (char c : piece)
            if (c >= '0' && c <= '9' && !(digits.empty() && c == '0'))
                digits += c;
        out.push_back(digits.empty() ? "0" : digits);
        if (dot == std::string::npos)
            return out;
        start = dot + 1;
    }
}

std::vector<std::string> parse_version(const json& version) {
    return parse_version(text_form(version));
}

// The shorter list is padded with "0", so "1.2" and "1.2.0" are equal and neither is newer. The
// first differing piece decides: "1.10" is newer than "1.9" because 10 exceeds 9.
bool is_newer(const std::string& candidate, const std::string& current) {
    auto a = parse_version(candidate);
    auto b = parse_version(current);
    const auto n = std::max(a.size(), b.size());
    a.resize(n, "0");
    b.resize(n, "0");
    for (std::size_t i = 0; i < n; ++i)
        if (int c = compare_numbers(a[i], b[i]); c != 0)
            return c > 0;
    return false;
}

bool is_newer(const json& candidate, const json& current) {
    return is_newer(text_form(candidate), text_form(current));
}

std::optional<UpdateNotice> read_manifest_text(const std::string& body, const std::string& app_id,
                                               const std::string& current) {
    try {
        const auto doc = parse_manifest(body);
        if (!doc)
            return std::nullopt;
        return read_manifest(*doc, app_id, current);
    } catch (...) {
        return std::nullopt;
    }
}

std::optional<UpdateNotice> check(const std::string& app_id, std::optional<std::string> current_version,
                                  const UpdateConfig& cfg) {
    try {
        if (cfg.url.empty())
            return std::nullopt;
        std::string current;
        if (current_version) {
            current = *current_version;
        } else {
            // An application missing from the table counts as "0.0.0", so a manifest version with
            // any nonzero number is newer.
            const auto it = VERSIONS.find(app_id);
            current = it == VERSIONS.end() ? "0.0.0" : it->second;
        }
        HttpRequest req;
        req.url = cfg.url;
        req.user_agent = "VornApps/" + current;
        req.timeout = cfg.timeout;
        // A manifest longer than the cap is cut here and then fails to parse.
        return read_manifest_text(http_get(req, MAX_MANIFEST_BYTES), app_id, current);
    } catch (...) {
        return std::nullopt;
    }
}

void check_async(QObject* receiver, const std::string& app_id, std::function<void(const UpdateNotice&)> found,
                 std::optional<std::string> current_version, const UpdateConfig& cfg) {
    run_in_background(
        receiver,
        [app_id, current_version = std::move(current_version), cfg] {
            const ScopedThreadName named(UPDATE_THREAD_NAME);
            return check(app_id, current_version, cfg);
        },
        [found = std::move(found)](const std::optional<UpdateNotice>& n) {
            if (n && found)
                found(*n);
        });
}

} // namespace vorn
