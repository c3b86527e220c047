/*
 * Translates the texts of the choice boxes into numbers and filters, and joins these into one
 * selector. Codec entries are matched by their exact text, so a changed entry silently loses its
 * filter. build_format combines the filters with the bitrate cap from abitrate_kbps and gives them
 * up step by step.
 */
#include "engine/core/format.h"

#include <charconv>
#include <vector>

namespace vorn {

namespace {

// Reads the digits at the start and ignores what follows. Empty text, a leading space or a number
// too large for int gives nothing.
std::optional<int> leading_int(std::string_view s) {
    int v = 0;
    auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || ptr == s.data())
        return std::nullopt;
    return v;
}

std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty())
            out += '/';
        out += p;
    }
    return out;
}

} // namespace

std::string_view VCODEC_SEL(std::string_view vcodec) {
    if (vcodec == "H.264 (most compatible)")
        return "[vcodec^=avc1]";
    if (vcodec == "VP9")
        return "[vcodec^=vp9]";
    if (vcodec == "AV1")
        return "[vcodec^=av01]";
    return "";
}

std::string_view ACODEC_SEL(std::string_view acodec) {
    if (acodec == "AAC (most compatible)")
        return "[acodec^=mp4a]";
    if (acodec == "Opus (best quality)")
        return "[acodec^=opus]";
    return "";
}

int quality_height(std::string_view quality) {
    return leading_int(quality.substr(0, quality.find('p'))).value_or(0);
}

std::optional<int> abitrate_kbps(std::string_view abitrate) {
    if (abitrate == BEST_AVAILABLE)
        return std::nullopt;
    return leading_int(abitrate.substr(0, abitrate.find(' ')));
}

// Looks at every entry and keeps the tallest one below height, so it does not depend on the order
// of QUALITIES.
std::optional<int> next_quality_down(int height) {
    std::optional<int> best;
    for (const char* q : QUALITIES)
        if (const int h = quality_height(q); h < height && (!best || h > *best))
            best = h;
    return best;
}

std::string build_format(int height, std::string_view vcodec, std::string_view acodec,
                         std::string_view abitrate, bool audio_only) {
    const std::string asel(ACODEC_SEL(acodec));
    std::string abr;
    if (auto kbps = abitrate_kbps(abitrate))
        abr = "[abr<=" + std::to_string(*kbps) + "]";

    std::vector<std::string> alts;
    if (audio_only) {
        // The bitrate cap is given up before the codec: AAC at 128 kbps gives
        // "bestaudio[acodec^=mp4a][abr<=128]/bestaudio[acodec^=mp4a]/bestaudio/best".
        if (!asel.empty() || !abr.empty())
            alts.push_back("bestaudio" + asel + abr);
        if (!asel.empty())
            alts.push_back("bestaudio" + asel);
        alts.push_back("bestaudio/best");
        return join(alts);
    }
    const std::string vsel(VCODEC_SEL(vcodec));
    const std::string video = "bestvideo[height<=" + std::to_string(height) + "]";
    // The wanted video codec outlasts the audio wishes: both are dropped from the sound before the
    // codec filter goes.
    if (!vsel.empty()) {
        alts.push_back(video + vsel + "+bestaudio" + asel + abr);
        alts.push_back(video + vsel + "+bestaudio");
    }
    // With no filters these repeat the one before; the selector tries the duplicate harmlessly.
    alts.push_back(video + "+bestaudio" + asel + abr);
    alts.push_back(video + "+bestaudio");
    alts.push_back("best[height<=" + std::to_string(height) + "]");
    // The last resort has no height limit, so it can pick a stream taller than the one chosen.
    alts.push_back("best");
    return join(alts);
}

} // namespace vorn
