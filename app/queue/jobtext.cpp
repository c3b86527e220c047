/*
 * Turns a job's options, state and transfer rate into short texts, and turns stored state names
 * back into states. Two parallel tables, indexed by the state's numeric value, separate the fixed
 * English names from the translated words. The summaries are built piece by piece, with a
 * separator added when there is something to separate.
 */
#include "app/queue/jobtext.h"

#include <array>
#include <cstdio>

#include <QCoreApplication>
#include <QLocale>

#include "base/timefmt.h"
#include "engine/job/job.h"
#include "engine/job/outputargs.h"

namespace vorn {

namespace {

// The order must follow JobState, since the enum value is the index. Renaming an entry would make
// state_from_name reject names already stored in a queue file.
constexpr std::array<const char*, 6> STATE_NAMES = {"queued", "running", "paused",
                                                    "done",   "failed",  "cancelled"};
// The same words as shown: the file keeps the English names above whatever the language.
constexpr std::array<const char*, 6> STATE_TEXTS = {
    QT_TRANSLATE_NOOP("vorn::JobText", "queued"), QT_TRANSLATE_NOOP("vorn::JobText", "running"),
    QT_TRANSLATE_NOOP("vorn::JobText", "paused"), QT_TRANSLATE_NOOP("vorn::JobText", "done"),
    QT_TRANSLATE_NOOP("vorn::JobText", "failed"), QT_TRANSLATE_NOOP("vorn::JobText", "cancelled")};

// The codec entry's own name without its note: "H.264 (most compatible)" -> "H.264"; "Any" -> "best".
std::string short_codec(const std::string& entry) {
    // Without " (" find gives npos and substr keeps the whole entry, so "AAC" stays "AAC".
    std::string s = entry.substr(0, entry.find(" ("));
    return s == "Any" ? "best" : s;
}

} // namespace

std::string what_text(const DownloadOptions& o) {
    // Audio jobs name their format; video jobs give height and both codecs, as in "720p H.264 +
    // AAC".
    std::string s = o.audio_only ? QCoreApplication::translate("vorn::JobText", "audio %1")
                                       .arg(QString::fromStdString(audio_format_for(o)))
                                       .toStdString()
                                 : std::to_string(o.height) + "p " + short_codec(o.vcodec) + " + " +
                                       short_codec(o.acodec);
    // A section from 10 to 20 seconds adds ", cut 0:10-0:20".
    if (o.rng)
        s += ", " + QCoreApplication::translate("vorn::JobText", "cut %1-%2")
                        .arg(QString::fromStdString(fmt_time(static_cast<double>(o.rng->first))),
                             QString::fromStdString(fmt_time(static_cast<double>(o.rng->second))))
                        .toStdString();
    if (const std::string more = output_summary(o.output, o.audio_only); !more.empty())
        s += ", " + more;
    if (const std::string more = content_summary(o.content, o.audio_only); !more.empty())
        s += ", " + more;
    return s;
}

const char* state_name(JobState s) {
    return STATE_NAMES[static_cast<std::size_t>(s)];
}

QString state_text(JobState s) {
    return QCoreApplication::translate("vorn::JobText", STATE_TEXTS[static_cast<std::size_t>(s)]);
}

std::optional<JobState> state_from_name(const std::string& name) {
    // The match is exact, including case: "paused" is found, "Paused" gives nullopt, leaving the
    // caller to decide about an unknown name.
    for (std::size_t i = 0; i < STATE_NAMES.size(); ++i)
        if (name == STATE_NAMES[i])
            return static_cast<JobState>(i);
    return std::nullopt;
}

std::string rate_text(std::optional<double> speed, std::optional<double> eta) {
    std::string s;
    if (speed) {
        char buf[32];
        // Units are decimal: 1,340,000 bytes per second gives "1.3 MB/s" and 850,000 gives "850
        // KB/s". The unit is chosen before rounding, so 999,600 shows as "1000 KB/s".
        const bool mb = *speed >= 1e6;
        std::snprintf(buf, sizeof buf, mb ? "%.1f" : "%.0f", mb ? *speed / 1e6 : *speed / 1e3);
        // printf's digits with the locale's decimal separator, and the unit as the language writes it.
        const QString amount = QString::fromLatin1(buf).replace(QLatin1Char('.'), QLocale().decimalPoint());
        s = (mb ? QCoreApplication::translate("vorn::JobText", "%1 MB/s")
                : QCoreApplication::translate("vorn::JobText", "%1 KB/s"))
                .arg(amount)
                .toStdString();
    }
    if (eta) {
        // The comma is needed only after a speed; a time left on its own stands without it.
        if (!s.empty())
            s += ", ";
        s += QCoreApplication::translate("vorn::JobText", "%1 left")
                 .arg(QString::fromStdString(fmt_time(*eta)))
                 .toStdString();
    }
    return s;
}

} // namespace vorn
