#include "engine/output/contentload.h"

#include "base/text.h"
#include "engine/core/load.h"

namespace vorn {

nlohmann::json extract_info_with_segments(const std::string& url, const EngineEnv& env,
                                          const ContentOptions& c) {
    const std::vector<std::string> extra = sponsor_load_args(c);
    if (extra.empty())
        return extract_info(url, env);
    try {
        return extract_info(url, env, extra);
    } catch (const EngineError& e) {
        // yt-dlp's own words when its SponsorBlock query fails: "Unable to communicate with SponsorBlock
        // API".
        if (ascii_lower(e.what()).find("sponsorblock") == std::string::npos)
            throw;
    }
    return extract_info(url, env);
}

} // namespace vorn
