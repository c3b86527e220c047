#include "engine/core/load.h"

#include <optional>
#include <vector>

#include "base/json.h"
#include "base/text.h"
#include "engine/core/picks.h"

namespace vorn {

const char* const NOT_A_LINK_MESSAGE =
    QT_TRANSLATE_NOOP("vorn::Failures", "That doesn't look like a link. Paste a full web address.");

bool looks_like_url(std::string_view text) {
    const std::string t = ascii_lower(trim(text));
    std::string_view rest;
    if (t.rfind("http://", 0) == 0)
        rest = std::string_view(t).substr(7);
    else if (t.rfind("https://", 0) == 0)
        rest = std::string_view(t).substr(8);
    else
        return false;
    std::string_view host = rest.substr(0, rest.find('/'));
    host = host.substr(0, host.find('?'));
    return host.find('.') != std::string_view::npos && code_points(host) > 3;
}

namespace {

nlohmann::json read_record(const std::string& url, const EngineEnv& env, const std::vector<std::string>& dump,
                           bool with_picks) {
    const PicksPlugin plugin(choice_atoms());
    EngineOutput r;
    // An engine that cannot load the post-processor one way is asked the next way, and at last without
    // it: the metadata matters more than the estimate, which then says it is unavailable. A refusal comes
    // before any request to the site, so a retry costs only the engine's start.
    using Way = PicksPlugin::Way;
    const std::optional<Way> ways[] = {Way::module_path, Way::plugin_dirs, std::nullopt};
    for (const std::optional<Way>& way : ways) {
        if (way && (!with_picks || !plugin.ready()))
            continue;
        std::vector<std::string> args = dump;
        if (way) {
            const auto more = plugin.args(*way);
            args.insert(args.end(), more.begin(), more.end());
        }
        r = run_engine(way ? plugin.env(env) : env, args, url);
        const bool failed = r.crashed || r.exit_code != 0;
        if (!way || !failed || !PicksPlugin::refused(r.err))
            break;
    }
    if (r.crashed || r.exit_code != 0)
        throw EngineError(engine_message(r.err, r.exit_code, r.crashed));
    // Measured apart from the parse so that the failure can say which of the two it was.
    if (!json_depth_within(r.out))
        throw EngineError("yt-dlp answered with video information nested too deeply to read");
    std::optional<nlohmann::json> info = parse_bounded(r.out);
    if (!info || !info->is_object())
        throw EngineError("yt-dlp answered with something that is not video information");
    return std::move(*info);
}

} // namespace

nlohmann::json extract_info(const std::string& url, const EngineEnv& env,
                            const std::vector<std::string>& extra) {
    // Flat: a link that is itself a list comes back as the list's own record in about the time of one
    // video, instead of every entry being read in turn; a single video is read in full either way.
    std::vector<std::string> dump = {"--dump-single-json", "--no-playlist", "--quiet", "--no-warnings",
                                     "--flat-playlist"};
    dump.insert(dump.end(), extra.begin(), extra.end());
    return read_record(url, env, dump, true);
}

nlohmann::json extract_playlist(const std::string& url, const EngineEnv& env) {
    // A list has no formats of its own, so there is nothing for the post-processor to resolve.
    return read_record(
        url, env, {"--dump-single-json", "--yes-playlist", "--flat-playlist", "--quiet", "--no-warnings"},
        false);
}

} // namespace vorn
