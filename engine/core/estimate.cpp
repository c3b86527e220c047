#include "engine/core/estimate.h"

#include <cstdio>
#include <vector>

#include <QCoreApplication>
#include <QLocale>

#include "base/fields.h"
#include "base/numeric.h"
#include "base/timefmt.h"
#include "engine/core/format.h"
#include "engine/core/picks.h"
#include "engine/core/runner.h"

namespace vorn {

using nlohmann::json;

namespace {

bool has_codec(const json& f, const char* key) {
    const std::string c = text_field(f, key);
    return !c.empty() && c != "none";
}

const json* format_by_id(const json& formats, const std::string& id) {
    for (const json& f : formats)
        if (f.is_object() && text_field(f, "format_id") == id)
            return &f;
    return nullptr;
}

// mb is at most MAX_SIZE, so the text has 16 digits at most and the buffer always holds it.
std::string mb_text(double mb) {
    char buf[32];
    // printf rounds the exact binary value to nearest, a tie going to the even digit.
    std::snprintf(buf, sizeof buf, mb < 100 ? "%.1f" : "%.0f", mb);
    // The locale's decimal separator; the digits stay printf's.
    return QString::fromLatin1(buf).replace(QLatin1Char('.'), QLocale().decimalPoint()).toStdString();
}

constexpr double MB = 1048576.0;

} // namespace

Streams split_streams(const json& picked) {
    Streams s;
    if (!picked.is_array())
        return s;
    std::size_t video_at = picked.size();
    for (std::size_t i = 0; i < picked.size(); ++i)
        if (has_codec(picked[i], "vcodec")) {
            s.video = picked[i];
            video_at = i;
            break;
        }
    for (std::size_t i = 0; i < picked.size(); ++i)
        if (i != video_at && has_codec(picked[i], "acodec")) {
            s.audio = picked[i];
            break;
        }
    return s;
}

Streams select_streams(const json& info, const std::string& spec) {
    const json* formats = info.is_object() && info.contains("formats") ? &info["formats"] : nullptr;
    if (!formats || !formats->is_array() || formats->empty())
        return {};
    const auto picks = info.find(PICKS_KEY);
    if (picks == info.end() || !picks->is_object())
        throw EngineError("yt-dlp resolved no format choices for this link");
    // yt-dlp tries the alternatives in order and takes the first whose every part picks a format; a "+"
    // of a video-only and an audio-only part takes both.
    for (const std::vector<std::string>& alternative : selector_alternatives(spec)) {
        json streams = json::array();
        bool complete = true;
        for (const std::string& part : alternative) {
            const auto picked = picks->find(part);
            if (picked == picks->end() || !picked->is_array())
                throw EngineError("yt-dlp did not resolve " + part);
            if (picked->empty()) {
                complete = false;
                break;
            }
            for (const json& id : *picked) {
                const json* f =
                    id.is_string() ? format_by_id(*formats, id.get_ref<const std::string&>()) : nullptr;
                if (!f)
                    throw EngineError("yt-dlp picked a format the record does not list");
                streams.push_back(*f);
            }
        }
        if (complete)
            return split_streams(streams);
    }
    return {};
}

std::string estimate_text(const Streams& s, double duration,
                          std::optional<std::pair<long long, long long>> rng, bool audio_only,
                          std::string_view abitrate, double removed) {
    std::vector<const json*> parts;
    if (!s.video.is_null())
        parts.push_back(&s.video);
    if (!s.audio.is_null())
        parts.push_back(&s.audio);
    // In doubles: the range's ends may be anything a caller made, and their difference must not overflow.
    // A negative length can only come from a bad range, an absurd one only from a bad record; neither
    // has a size.
    const double secs =
        to_size(rng ? static_cast<double>(rng->second) - static_cast<double>(rng->first) : duration)
            .value_or(0);
    if (parts.empty() || secs == 0)
        return QCoreApplication::translate("vorn::Estimate", ESTIMATE_UNAVAILABLE).toStdString();
    // What is left of the whole video once the segments are cut out; the file shrinks in proportion.
    const double kept = !rng && removed > 0 && removed < secs ? (secs - removed) / secs : 1;

    // A size or bitrate that is negative or too large to be real counts as missing, like a zero.
    const auto amount = [](const json& p, const char* key) { return to_size(num_field(p, key)).value_or(0); };
    bool all_sized = true;
    double bytes = 0;
    for (const json* p : parts) {
        double size = amount(*p, "filesize");
        if (size == 0)
            size = amount(*p, "filesize_approx");
        all_sized = all_sized && size != 0;
        bytes += size;
    }
    double mb = 0;
    if (!rng && all_sized) {
        mb = bytes / MB * kept;
    } else {
        double kbps = 0;
        for (const json* p : parts) {
            double k = amount(*p, "tbr");
            if (k == 0)
                k = amount(*p, "abr");
            kbps += k;
        }
        if (kbps == 0)
            return QCoreApplication::translate("vorn::Estimate", ESTIMATE_UNAVAILABLE).toStdString();
        mb = kbps * 1000 * secs * kept / 8 / MB;
    }
    if (audio_only && abitrate != BEST_AVAILABLE) {
        if (auto q = abitrate_kbps(abitrate))
            mb = *q * 1000.0 * secs * kept / 8 / MB;
    }
    // Each amount was real, yet a huge rate over a huge length can still make a size nobody downloads.
    if (!to_size(mb))
        return QCoreApplication::translate("vorn::Estimate", ESTIMATE_UNAVAILABLE).toStdString();

    std::string what = "?";
    if (audio_only)
        what = QCoreApplication::translate("vorn::Estimate", "audio only").toStdString();
    else if (const std::optional<int> h = height_field(s.video))
        what = std::to_string(*h) + "p";

    if (rng)
        return QCoreApplication::translate("vorn::Estimate",
                                           "Download size: roughly %1 MB     (%2, %3 section)")
            .arg(QString::fromStdString(mb_text(mb)), QString::fromStdString(what),
                 QString::fromStdString(fmt_time(secs)))
            .toStdString();
    if (kept < 1)
        return QCoreApplication::translate("vorn::Estimate",
                                           "Download size: ~%1 MB     (%2, %3 without SponsorBlock segments)")
            .arg(QString::fromStdString(mb_text(mb)), QString::fromStdString(what),
                 QString::fromStdString(fmt_time(secs * kept)))
            .toStdString();
    return QCoreApplication::translate("vorn::Estimate", "Download size: ~%1 MB     (%2, whole video)")
        .arg(QString::fromStdString(mb_text(mb)), QString::fromStdString(what))
        .toStdString();
}

} // namespace vorn
