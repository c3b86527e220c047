/*
 * Sorts an engine's error message into a failure kind and a translated sentence by searching it
 * for known phrases. explain_failure makes a lower-case copy, walks FAILURE_ROWS from the top and
 * lets the first row that matches() accepts decide, so a row's place in the table matters as much
 * as its words. A message that no row accepts is quoted by its last line instead.
 * cookies_could_help then works from the kind alone. Nothing here changes state between calls.
 */
#include "engine/core/failures.h"

#include <array>
#include <vector>

#include <QCoreApplication>

#include "base/text.h"
#include "engine/core/load.h"

namespace vorn {

namespace {

// Needles are compared with the lower-cased message, so one written with a capital letter would
// never match. Specific phrases need a row above the general ones: "sign in to confirm you're not
// a bot" holds both "not a bot" and "sign in", and "unavailable in your country" holds both a geo
// needle and "unavailable".
struct FailureRow {
    std::vector<std::string_view> needles;
    bool all; // every needle must occur, not just one
    FailureKind kind;
    // The untranslated source text. It is translated at each lookup because the table is built
    // during static initialisation, before the program can have installed a translator.
    const char* message;
};

using K = FailureKind;

// Matched in order against the message in lower case. The cookie store's own failures come first: the
// engine names cookies in them, and in its advice on signing in too.
const std::array<FailureRow, 15> FAILURE_ROWS = {{
    {{"database is locked", "could not copy chrome cookie database", "used by another process"},
     false,
     K::store_locked,
     QT_TRANSLATE_NOOP(
         "vorn::Failures",
         "The browser keeps its cookies locked while it runs - close the browser and try again.")},
    {{"dpapi", "app-bound", "app bound", "v20 cookies", "decrypt", "keyring", "secretstorage", "kwallet",
      "local state file"},
     false,
     K::store_key,
     QT_TRANSLATE_NOOP(
         "vorn::Failures",
         "The browser's cookies are locked with a key this program can't reach - use Firefox or a cookies "
         "file instead.")},
    {{"could not find", "cookies database"},
     true,
     K::store_gone,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "That browser profile isn't there any more - choose another in Options.")},
    {{"netscape format cookies file", "invalid length", "cookies file"},
     false,
     K::cookie_file,
     QT_TRANSLATE_NOOP(
         "vorn::Failures",
         "The cookies file can't be read as one - export it again or choose another in Options.")},
    {{"not a bot"},
     false,
     K::sign_in,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "The site wants to be sure you're not a bot, which a signed-in browser shows.")},
    {{"confirm your age", "age-restricted", "age restricted", "inappropriate for some users",
      "age verification"},
     false,
     K::sign_in,
     QT_TRANSLATE_NOOP("vorn::Failures", "That video is age-restricted, so it needs a signed-in browser.")},
    {{"members-only", "members only", "join this channel"},
     false,
     K::sign_in,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "That video is for the channel's members, so it needs their signed-in browser.")},
    {{"private"},
     false,
     K::sign_in,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "That video is private, so only an account allowed to see it can load it.")},
    {{"available in your country", "from your location", "geo restrict", "geo-restrict", "geoblock",
      "geo-block", "geo block"},
     false,
     K::geo_blocked,
     QT_TRANSLATE_NOOP("vorn::Failures", "That video is blocked in this country.")},
    {{"requested format is not available", "requested format not available"},
     false,
     K::format_unavailable,
     QT_TRANSLATE_NOOP("vorn::Failures", "That quality isn't offered for this video.")},
    {{"unsupported url", "no suitable extractor"},
     false,
     K::unsupported,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "Couldn't find a video there - this engine version doesn't support that site.")},
    {{"is not a valid url", "invalid url"}, false, K::not_a_link, NOT_A_LINK_MESSAGE},
    {{"sign in", "sign-in", "login", "log in", "logged in", "logged-in", "registered users", "authentication",
      "--cookies"},
     false,
     K::sign_in,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "That video needs a sign-in, so it can't be read without a signed-in browser.")},
    {{"unavailable", "removed", "deleted", "404"},
     false,
     K::unavailable,
     QT_TRANSLATE_NOOP("vorn::Failures", "That video isn't available any more.")},
    {{"urlopen", "timed out", "connection", "resolve"},
     false,
     K::offline,
     QT_TRANSLATE_NOOP("vorn::Failures",
                       "Couldn't reach the site. Check your internet connection and try again.")},
}};

// One loop serves both kinds of row: a missing needle settles an "all" row at once, and a found
// needle settles an "any" row.
bool matches(const FailureRow& row, const std::string& lower) {
    for (std::string_view n : row.needles) {
        const bool found = lower.find(n) != std::string::npos;
        if (row.all && !found)
            return false;
        if (!row.all && found)
            return true;
    }
    // Getting here means no needle settled the matter: an "all" row has found every one, an "any"
    // row none. An "all" row without needles would therefore match every message and hide the rows
    // below it.
    return row.all;
}

} // namespace

FailureText explain_failure(std::string_view message) {
    // Only the search uses this copy; the fallback below quotes the original message with its
    // capitals.
    const std::string lower = ascii_lower(message);
    for (const FailureRow& row : FAILURE_ROWS)
        if (matches(row, lower))
            return {row.kind, QCoreApplication::translate("vorn::Failures", row.message).toStdString()};
    // Trimming comes before the search for the last line, so that a final line break does not
    // leave an empty detail: "WARNING: a\nERROR: b\n" gives "ERROR: b".
    std::string_view detail = trim(message);
    if (auto nl = detail.find_last_of("\n\r\v\f"); nl != std::string_view::npos)
        detail = detail.substr(nl + 1);
    // The cut counts code points, not bytes, so it does not split a multi-byte character before
    // the conversion to QString. A translation has to keep the %1, or the detail is lost.
    return {K::other, QCoreApplication::translate("vorn::Failures", "Couldn't load that link: %1")
                          .arg(QString::fromStdString(first_code_points(detail, 120)))
                          .toStdString()};
}

std::string explain_load_failure(std::string_view message) {
    return explain_failure(message).sentence;
}

// True for the sign-in kind and for the four kinds where the cookie source itself failed. A kind
// added to the enum gives false until it is listed here.
bool cookies_could_help(FailureKind k) {
    return k == K::sign_in || k == K::store_locked || k == K::store_key || k == K::store_gone ||
           k == K::cookie_file;
}

} // namespace vorn
