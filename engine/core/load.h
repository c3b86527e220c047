#pragma once
// Loading a link: the cheap link test, the engine's metadata read, and one plain sentence for a failure.
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/failures.h"
#include "engine/core/runner.h"

namespace vorn {

// "That doesn't look like a link. Paste a full web address."; also the load failure for an invalid link.
extern const char* const NOT_A_LINK_MESSAGE;

// True for text that looks like a web link: http or https (any letter case) and a host that holds a
// dot and is longer than three characters.
bool looks_like_url(std::string_view text);

// The link's MediaInfo, read without downloading: quietly, without warnings, one video even inside a
// playlist, by the engine env describes. A link that is itself a playlist, a channel or an uploads page
// gives the list's flat record (engine/core/playlist.h): its entries as the list states them, none read. In
// the same run the engine resolves every format choice in the site's own order; the picks come in the record
// under PICKS_KEY (engine/core/picks.h), or are missing when the engine could not load the post-processor.
// Throws EngineError (what() = the engine's message) on every failure, an unusable engine included. `extra`
// are further options of the read (SponsorBlock's segments, engine/output/contentoptions.h).
nlohmann::json extract_info(const std::string& url, const EngineEnv& env = {},
                            const std::vector<std::string>& extra = {});

// The flat record of the playlist the link names, even where the link also names one video in it (a
// channel's tab or a list given by its own link reads the same). Throws as extract_info does.
nlohmann::json extract_playlist(const std::string& url, const EngineEnv& env = {});

} // namespace vorn
