/*
 * Turns the output options into names, texts and JSON and back, and refuses values the program
 * cannot use. Two tables pair each container and audio format with its name, and the lookups in
 * both directions read them, so a stored name reads back as the same value. The checks of a typed
 * speed and a typed proxy hand back a value or a problem and change nothing. Reading JSON starts
 * from the defaults and takes a field over only when it passes its test; the file name and the
 * proxy go through check_name() and check_proxy() for that.
 */
#include "engine/output/outputoptions.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QStringList>

#include "base/text.h"
#include "engine/output/nametemplate.h"

namespace vorn {

namespace {

constexpr std::array<std::pair<Container, const char*>, 3> CONTAINERS = {
    {{Container::mp4, "mp4"}, {Container::mkv, "mkv"}, {Container::webm, "webm"}}};
// A format without a row here would get the name "" from audio_format_name(), be stored as an
// empty text and read back as from_codec, so a new format needs its row.
constexpr std::array<std::pair<AudioFormat, const char*>, 5> AUDIO_FORMATS = {
    {{AudioFormat::from_codec, ""},
     {AudioFormat::m4a, "m4a"},
     {AudioFormat::flac, "flac"},
     {AudioFormat::wav, "wav"},
     {AudioFormat::vorbis, "vorbis"}}};

// Bytes a second, both ends allowed: "10 KB/s" gives 10000 and passes, "9 KB/s" does not.
constexpr long long MIN_RATE = 10'000;
constexpr long long MAX_RATE = 10'000'000'000LL;

// The cast to unsigned char matters: toupper() is undefined for the negative values a plain char
// can hold in UTF-8 text.
std::string ascii_upper(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// substr() stops at the end of s, so a text shorter than the prefix simply compares unequal.
bool starts_with(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}

} // namespace

const char* container_name(Container c) {
    for (const auto& [k, name] : CONTAINERS)
        if (k == c)
            return name;
    // Reached only by a value outside the enum, since each container has its row.
    return "mp4";
}

const char* audio_format_name(AudioFormat a) {
    for (const auto& [k, name] : AUDIO_FORMATS)
        if (k == a)
            return name;
    return "";
}

// The match is exact, case included: "mkv" is found, "MKV" is not.
std::optional<Container> container_from_name(std::string_view name) {
    for (const auto& [k, n] : CONTAINERS)
        if (name == n)
            return k;
    return std::nullopt;
}

std::optional<AudioFormat> audio_format_from_name(std::string_view name) {
    for (const auto& [k, n] : AUDIO_FORMATS)
        if (name == n)
            return k;
    return std::nullopt;
}

bool lossless(AudioFormat a) {
    return a == AudioFormat::flac || a == AudioFormat::wav;
}

ContainerClash container_clash(Container c, std::string_view vcodec, std::string_view acodec,
                               bool audio_only) {
    if (c != Container::webm || audio_only)
        return ContainerClash::none;
    // The codecs are compared as whole texts, so a change to the wording "Opus (best quality)"
    // must be made here too. Video comes first: when neither codec fits, the answer is
    // video_codec.
    if (vcodec != "VP9" && vcodec != "AV1")
        return ContainerClash::video_codec;
    if (acodec != "Opus (best quality)")
        return ContainerClash::audio_codec;
    return ContainerClash::none;
}

// " 1,5 MB/s " is trimmed and lowered to "1,5 mb/s", split into "1.5" and "mb", and returned as
// 1.5 * 1e6 = 1500000. Only an empty text means no limit; a typed "0" falls below MIN_RATE and is
// refused.
std::optional<long long> parse_rate_limit(std::string_view text) {
    std::string s = ascii_lower(trim(text));
    if (s.empty())
        return 0;
    std::size_t digits = 0;
    while (digits < s.size() &&
           (std::isdigit(static_cast<unsigned char>(s[digits])) || s[digits] == '.' || s[digits] == ','))
        ++digits;
    std::string number = s.substr(0, digits);
    for (char& ch : number)
        if (ch == ',')
            ch = '.';
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The whole number must be consumed: "1.2.3" stops at its second point and is refused, and so
    // is a unit with no digits before it.
    if (ec != std::errc() || ptr != number.data() + number.size() || !std::isfinite(value))
        return std::nullopt;
    std::string unit(trim(std::string_view(s).substr(digits)));
    // "/s" is cut only after a unit, so "5 mb/s" reads as "mb", while "5 /s" keeps "/s" and fails
    // as an unknown unit.
    if (unit.size() > 2 && unit.compare(unit.size() - 2, 2, "/s") == 0)
        unit.resize(unit.size() - 2);
    double scale = 0;
    if (unit.empty() || unit == "m" || unit == "mb")
        scale = 1e6;
    else if (unit == "k" || unit == "kb")
        scale = 1e3;
    else if (unit == "g" || unit == "gb")
        scale = 1e9;
    else
        return std::nullopt;
    // The range is tested on the double, before llround(), so a huge number cannot overflow the
    // integer.
    const double bytes = value * scale;
    if (bytes < static_cast<double>(MIN_RATE) || bytes > static_cast<double>(MAX_RATE))
        return std::nullopt;
    return std::llround(bytes);
}

std::string rate_limit_text(long long bytes) {
    if (bytes <= 0)
        return {};
    char buf[48];
    // 2000000 gives "2 MB/s", 1500000 "1.5 MB/s" and 1250000 "1.25 MB/s"; the small tolerance
    // absorbs the rounding of the division.
    const auto fmt = [&buf](double v, const char* unit) {
        // Whole numbers without a point; otherwise as few places as say it (up to two).
        if (std::abs(v - std::round(v)) < 1e-9)
            std::snprintf(buf, sizeof buf, "%.0f %s", v, unit);
        else if (std::abs(v * 10 - std::round(v * 10)) < 1e-9)
            std::snprintf(buf, sizeof buf, "%.1f %s", v, unit);
        else
            std::snprintf(buf, sizeof buf, "%.2f %s", v, unit);
        return std::string(buf);
    };
    if (bytes >= 1'000'000'000)
        return fmt(static_cast<double>(bytes) / 1e9, "GB/s");
    if (bytes >= 1'000'000)
        return fmt(static_cast<double>(bytes) / 1e6, "MB/s");
    return fmt(static_cast<double>(bytes) / 1e3, "KB/s");
}

// The first problem found is the one returned, so the order of the tests decides which one a text
// with several gets.
ProxyProblem check_proxy(std::string_view text) {
    const std::string_view s = trim(text);
    if (s.empty())
        return ProxyProblem::none;
    // Tested ahead of the schemes below, or an https address would be reported as a merely unknown
    // scheme.
    if (starts_with(ascii_lower(s), "https://"))
        return ProxyProblem::https;
    std::string_view rest;
    for (std::string_view scheme : {"http://", "socks5://"})
        if (starts_with(ascii_lower(s), scheme))
            rest = s.substr(scheme.size());
    if (rest.data() == nullptr)
        return ProxyProblem::scheme;
    // A path after the address means nothing to a proxy; one "/" at the end is allowed.
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    // Must come before the split at the colon: "user:pw@host:80" would otherwise be reported as a
    // bad host.
    if (rest.find('@') != std::string_view::npos)
        return ProxyProblem::password;
    if (rest.empty() || rest.find_first_of("/?# \t") != std::string_view::npos)
        return ProxyProblem::host;
    std::string_view host = rest, port;
    bool has_port = false;
    // The brackets keep the address's own colons apart from the port's: "[::1]:8080" gives the
    // host "[::1]" and the port "8080". Reading front() is fine because an empty rest has already
    // returned.
    if (rest.front() == '[') { // an IPv6 address
        const auto close = rest.find(']');
        if (close == std::string_view::npos || close == 1)
            return ProxyProblem::host;
        host = rest.substr(0, close + 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':')
                return ProxyProblem::host;
            port = after.substr(1);
            has_port = true;
        }
    } else if (const auto colon = rest.rfind(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        has_port = true;
    }
    // "::1:8080" without brackets splits at its last colon into "::1" and "8080"; the colon left
    // in the host shows that the split was a guess.
    if (host.empty() || (host.front() != '[' && host.find(':') != std::string_view::npos))
        return ProxyProblem::host;
    if (!has_port || port.empty())
        return ProxyProblem::no_port;
    int n = 0;
    const auto [ptr, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
    // Refuses trailing characters ("80a"), numbers too big for an int, and 0.
    if (ec != std::errc() || ptr != port.data() + port.size() || n < 1 || n > 65535)
        return ProxyProblem::port;
    return ProxyProblem::none;
}

// MKV with a limit of 2000000 and 4 fragments gives "MKV, at most 2 MB/s, 4 fragments at once".
// The proxy's address is left out of the text.
std::string output_summary(const OutputOptions& o, bool audio_only) {
    QStringList parts;
    if (!audio_only && o.container != Container::mp4)
        parts << QString::fromStdString(ascii_upper(container_name(o.container)));
    if (o.name != DEFAULT_NAME)
        parts << QCoreApplication::translate("vorn::OutputOptions", "named %1")
                     .arg(QString::fromStdString(o.name));
    if (o.rate_limit > 0)
        parts << QCoreApplication::translate("vorn::OutputOptions", "at most %1")
                     .arg(QString::fromStdString(rate_limit_text(o.rate_limit)));
    if (!o.proxy.empty())
        parts << QCoreApplication::translate("vorn::OutputOptions", "through a proxy");
    if (o.fragments != DEFAULT_FRAGMENTS)
        parts << (o.fragments == 1
                      ? QCoreApplication::translate("vorn::OutputOptions", "1 fragment at once")
                      : QCoreApplication::translate("vorn::OutputOptions", "%n fragments at once", nullptr,
                                                    o.fragments));
    return parts.join(QStringLiteral(", ")).toStdString();
}

nlohmann::ordered_json output_options_json(const OutputOptions& o) {
    nlohmann::ordered_json j;
    j["container"] = container_name(o.container);
    j["audio_format"] = o.audio == AudioFormat::from_codec ? "codec" : audio_format_name(o.audio);
    j["name"] = o.name;
    j["rate_limit"] = o.rate_limit;
    j["proxy"] = o.proxy;
    j["fragments"] = o.fragments;
    // The list fields are written only when set, so the options of a single video carry neither
    // key.
    if (o.list_index > 0)
        j["list_index"] = o.list_index;
    if (!o.list_title.empty())
        j["list_title"] = o.list_title;
    return j;
}

// Never fails as a whole: a missing field, one of the wrong type or one out of range leaves that
// default in place and the others are still read.
OutputOptions output_options_from_json(const nlohmann::json& j) {
    OutputOptions o;
    if (!j.is_object())
        return o;
    const auto text = [&j](const char* key) -> std::optional<std::string> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_string())
            return std::nullopt;
        return it->get<std::string>();
    };
    const auto whole = [&j](const char* key) -> std::optional<long long> {
        auto it = j.find(key);
        if (it == j.end() || !it->is_number_integer())
            return std::nullopt;
        return it->get<long long>();
    };
    if (auto c = text("container"))
        o.container = container_from_name(*c).value_or(o.container);
    if (auto a = text("audio_format"); a && *a != "codec" && !a->empty())
        o.audio = audio_format_from_name(*a).value_or(o.audio);
    // Keeps the rule that OutputOptions::name is one that check_name() accepts, even when the JSON
    // was edited by hand.
    if (auto n = text("name"); n && check_name(*n).problem == NameProblem::none)
        o.name = *n;
    if (auto r = whole("rate_limit"); r && *r >= 0 && *r <= 10'000'000'000LL)
        o.rate_limit = *r;
    // check_proxy() ignores spaces around the address, so they are trimmed here before it is
    // stored.
    if (auto p = text("proxy"); p && check_proxy(*p) == ProxyProblem::none)
        o.proxy = std::string(trim(*p));
    if (auto f = whole("fragments"); f && *f >= 1 && *f <= MAX_FRAGMENTS)
        o.fragments = static_cast<int>(*f);
    if (auto i = whole("list_index"); i && *i > 0 && *i < 1'000'000)
        o.list_index = static_cast<int>(*i);
    o.list_title = text("list_title").value_or("");
    return o;
}

} // namespace vorn
