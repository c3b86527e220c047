#pragma once
// Which streams a download would take, by the engine's own format selection on the loaded format list,
// and the size chip's text for them.
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/engineenv.h"

namespace vorn {

// The picked video and audio streams, records of the loaded info's 'formats'; null when absent.
struct Streams {
    nlohmann::json video, audio;
};

// Resolves spec with the engine's selector against the loaded info (no network), takes the first pick,
// its 'requested_formats' when present, and splits it into video and audio; a muxed stream is the video
// stream only. A selector that picks nothing, or an info without formats, gives two nulls. The engine is
// the one env describes. Throws EngineError when the engine cannot be used or fails otherwise.
Streams select_streams(const nlohmann::json& info, const std::string& spec, const EngineEnv& env = {});

// The split of step "video = first stream with a video codec, audio = first other stream with an audio
// codec", over picked streams in order. Exposed for tests.
Streams split_streams(const nlohmann::json& picked);

inline constexpr const char* ESTIMATE_UNAVAILABLE = "Estimated size: unavailable";
inline constexpr const char* ESTIMATE_NO_VIDEO = "Estimated size: load a video first";

// The chip text for the streams, the media's duration, the cut range and the audio choices.
// A size, bitrate or length that is negative or too large to be real counts as missing.
std::string estimate_text(const Streams& s, double duration,
                          std::optional<std::pair<long long, long long>> rng, bool audio_only,
                          std::string_view abitrate);

} // namespace vorn
