/*
 * Turns the version text that yt-dlp and the JavaScript runtimes print into decisions: whether a
 * program is accepted, which options it knows and whether it is old enough to blame for a failure.
 * Program output is first cut to one line, then split into numbers by one strict parser that the
 * comparison, the age and most acceptance checks share. Text that does not parse gives an empty
 * result or ranks lowest, so an unknown version never counts as new or as stale. The functions
 * keep no state and can be called in any order.
 */
#include "engine/core/engineversion.h"

#include <algorithm>
#include <charconv>

#include <QCoreApplication>

#include "base/text.h"

namespace vorn {

namespace {

std::string_view first_line(std::string_view s) {
    s = trim(s);
    // The trim before the cut skips leading blank lines, which would otherwise give an empty first
    // line.
    return trim(s.substr(0, s.find_first_of("\r\n")));
}

std::optional<long> leading_number(std::string_view s) {
    long v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A number too large for long also sets ec, so overflow counts as unreadable and is not
    // clamped.
    if (ec != std::errc() || end == s.data())
        return std::nullopt;
    return v;
}

} // namespace

// A returned list holds at least one number and no negatives, so callers may read element 0
// unchecked. "v2.1.0" gives {2, 1, 0}.
std::optional<std::vector<long>> version_numbers(std::string_view text) {
    text = trim(text);
    if (!text.empty() && (text.front() == 'v' || text.front() == 'V'))
        text.remove_prefix(1);
    if (text.empty() || text.size() > 40)
        return std::nullopt;
    std::vector<long> parts;
    while (true) {
        const auto dot = text.find('.');
        const std::string_view part = text.substr(0, dot);
        // Rejects "2.", "1..2" and suffixes such as "20.0.0-rc1". The digit test is also what
        // keeps out a minus sign, which from_chars would accept.
        if (part.empty() ||
            !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        const auto n = leading_number(part);
        if (!n)
            return std::nullopt;
        parts.push_back(*n);
        if (dot == std::string_view::npos)
            return parts;
        text.remove_prefix(dot + 1);
    }
}

int compare_versions(std::string_view a, std::string_view b) {
    const auto va = version_numbers(a), vb = version_numbers(b);
    // A readable version ranks above an unreadable one, and two unreadable ones are equal.
    if (!va || !vb)
        return (va ? 1 : 0) - (vb ? 1 : 0);
    // A missing part counts as zero, so "2.1" and "2.1.0" are the same.
    for (std::size_t i = 0; i < std::max(va->size(), vb->size()); ++i) {
        const long x = i < va->size() ? (*va)[i] : 0, y = i < vb->size() ? (*vb)[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

std::optional<std::string> ytdlp_version_of(std::string_view output) {
    const std::string_view line = first_line(output);
    const auto v = version_numbers(line);
    // yt-dlp numbers its releases by date: year, month, day and, for nightly builds, a time.
    if (!v || v->size() < 3 || (*v)[0] < 2000 || (*v)[1] < 1 || (*v)[1] > 12 || (*v)[2] < 1 || (*v)[2] > 31)
        return std::nullopt;
    return std::string(line);
}

bool knows_js_runtimes(std::string_view ytdlp_version) {
    // An unreadable or empty version compares as -1 here, so the option is withheld.
    return compare_versions(ytdlp_version, "2025.11.12") >= 0;
}

std::optional<int> version_age_days(std::string_view ytdlp_version, std::chrono::sys_days today) {
    const auto v = version_numbers(ytdlp_version);
    if (!v || v->size() < 3)
        return std::nullopt;
    const std::chrono::year_month_day d{std::chrono::year(static_cast<int>((*v)[0])),
                                        std::chrono::month(static_cast<unsigned>((*v)[1])),
                                        std::chrono::day(static_cast<unsigned>((*v)[2]))};
    // Catches dates that do not exist, such as 2025.2.30, before the conversion to days.
    if (!d.ok())
        return std::nullopt;
    // Negative when the version's date lies after today.
    return static_cast<int>((today - std::chrono::sys_days(d)).count());
}

// Returns either nothing or a sentence with a leading space, ready to append to the engine's
// message.
std::string stale_engine_hint(std::string_view engine_message, std::string_view ytdlp_version,
                              std::chrono::sys_days today) {
    const auto age = version_age_days(ytdlp_version, today);
    // Day 60 still gives no hint; day 61 is the first that can.
    if (!age || *age <= 60)
        return {};
    // An extractor's errors name it first ("[youtube] abc: Unable to extract ..."); the engine's own
    // (a bad link, no network) do not, and updating would not help them.
    const std::string_view m = trim(engine_message);
    const auto close = m.find("] ");
    if (!m.starts_with('[') || close == std::string_view::npos || close > 40)
        return {};
    // These words point to the video's owner or access limits, which a newer engine would not
    // change. They match anywhere in the message, in any case.
    const std::string lower = ascii_lower(m);
    for (const char* owner_side :
         {"private", "members-only", "sign in", "login", "removed", "deleted", "geo"})
        if (lower.find(owner_side) != std::string::npos)
            return {};
    return " " +
           QCoreApplication::translate("vorn::EngineVersion",
                                       "This yt-dlp is %n days old; updating it may help (Update now in "
                                       "the info panel).",
                                       nullptr, static_cast<int>(*age))
               .toStdString();
}

const char* js_kind_name(JsKind k) {
    switch (k) {
    case JsKind::deno:
        return "deno";
    case JsKind::node:
        return "node";
    case JsKind::quickjs:
        return "quickjs";
    }
    return "";
}

const char* js_kind_display(JsKind k) {
    switch (k) {
    case JsKind::deno:
        return "Deno";
    case JsKind::node:
        return "Node.js";
    case JsKind::quickjs:
        return "QuickJS";
    }
    return "";
}

std::optional<std::string> accepted_js_version(JsKind k, std::string_view output) {
    std::string_view line = first_line(output);
    switch (k) {
    case JsKind::deno: {
        if (!line.starts_with("deno "))
            return std::nullopt;
        line.remove_prefix(5);
        // "deno 2.1.4 (stable)" leaves "2.1.4"; without a further space the whole rest is taken.
        const std::string_view v = line.substr(0, line.find(' '));
        const auto n = version_numbers(v);
        if (!n || (*n)[0] < 2)
            return std::nullopt;
        return std::string(v);
    }
    case JsKind::node: {
        const auto n = version_numbers(line);
        if (!n || (*n)[0] < 20)
            return std::nullopt;
        return std::string(line.substr(line.starts_with('v') ? 1 : 0));
    }
    case JsKind::quickjs: {
        if (ascii_lower(line).find("quickjs") == std::string::npos)
            return std::nullopt;
        // Takes the last word without parsing it: "QuickJS version 2024-01-13" gives "2024-01-13",
        // whose dashes version_numbers would refuse. No minimum version applies here.
        const auto sp = line.rfind(' ');
        return std::string(sp == std::string_view::npos ? line : line.substr(sp + 1));
    }
    }
    return std::nullopt;
}

} // namespace vorn
