#pragma once
// Which streams a download would take, by the engine's own format selection on the loaded format list,
// and the size chip's text for them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include <QtGlobal>

namespace vorn {

// The picked video and audio streams, records of the loaded info's 'formats'; null when absent.
struct Streams {
    nlohmann::json video, audio;
};

// The streams the engine's own selection of spec takes for the loaded info, looked up in the picks the
// load's engine run resolved (engine/core/picks.h): the first alternative whose every part picked something,
// its streams split into video and audio; a muxed stream is the video stream only. A selector that picks
// nothing, or an info without formats, gives two nulls. No engine runs; cheap enough for every step of a
// drag. Throws EngineError when the load resolved no picks or none for a part that had to be looked at.
Streams select_streams(const nlohmann::json& info, const std::string& spec);

// The split of step "video = first stream with a video codec, audio = first other stream with an audio
// codec", over picked streams in order. Exposed for tests.
Streams split_streams(const nlohmann::json& picked);

inline constexpr const char* ESTIMATE_UNAVAILABLE =
    QT_TRANSLATE_NOOP("vorn::Estimate", "Estimated size: unavailable");
inline constexpr const char* ESTIMATE_NO_VIDEO =
    QT_TRANSLATE_NOOP("vorn::Estimate", "Estimated size: load a video first");

// The chip text for the streams, the media's duration, the cut range and the audio choices.
// A size, bitrate or length that is negative or too large to be real counts as missing. `removed`: seconds
// a SponsorBlock removal takes out of the whole video, which the size and the length shown leave out.
std::string estimate_text(const Streams& s, double duration,
                          std::optional<std::pair<long long, long long>> rng, bool audio_only,
                          std::string_view abitrate, double removed = 0);

} // namespace vorn
