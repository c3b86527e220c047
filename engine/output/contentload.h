#pragma once
// Loading a link with its SponsorBlock segments when SponsorBlock is on, so the estimate can leave out
// what a removal cuts. The segments are a nicety of the estimate: a SponsorBlock server that cannot be
// reached must not cost the load, which then comes without them.
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/runner.h"
#include "engine/output/contentoptions.h"

namespace vorn {

// extract_info with c's SponsorBlock categories asked of c's server, or without them when c has
// SponsorBlock off or the server failed. Throws as extract_info does.
nlohmann::json extract_info_with_segments(const std::string& url, const EngineEnv& env,
                                          const ContentOptions& c);

} // namespace vorn
