#pragma once
// The format choices resolved in the engine run that reads a link's metadata. yt-dlp sorts a link's
// formats by the extractor's own fields in that run only (a record written out and read back is
// re-sorted in the default order), so the load asks it, through a small post-processor shipped with the
// program, which formats each single-stream selector of the choices picks. Every selector the choices
// make is a "/" list of alternatives of such selectors joined by "+", so any estimate afterwards is a
// look-up in that table (engine/core/estimate.h, select_streams).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include <QTemporaryDir>

#include "engine/core/engineenv.h"

namespace vorn {

// The key of the loaded record under which the engine run lists its picks: selector -> format ids.
inline constexpr const char* PICKS_KEY = "vorn_format_picks";

// Every selector build_format makes from the choice tables and the audio-only switch.
const std::vector<std::string>& choice_selectors();

// A selector's alternatives in their order, each its single-stream selectors in the order "+" joins
// them. Brackets are kept whole. Meant for the selectors build_format writes: no groups, no commas.
std::vector<std::vector<std::string>> selector_alternatives(std::string_view spec);

// The single-stream selectors the choice selectors are made of, each once: what a load resolves.
const std::vector<std::string>& choice_atoms();

// The post-processor written into a folder of its own for one engine run, and what loads it. The folder
// goes when the object does.
class PicksPlugin {
public:
    // How the engine is told where the post-processor is: a yt-dlp run by a Python of the system reads
    // the module path; the standalone builds ignore it and, from 2025 on, take --plugin-dirs.
    enum class Way { module_path, plugin_dirs };

    explicit PicksPlugin(const std::vector<std::string>& selectors);
    // False when the folder could not be made; the run then goes without.
    bool ready() const { return ready_; }
    std::vector<std::string> args(Way way) const;
    // base with the selectors and, in front of any module path base or the program has, the plugin's.
    EngineEnv env(const EngineEnv& base) const;
    // Whether a failed run's error output says that the engine could not load or run the post-processor
    // this way, as opposed to a failure of the link itself.
    static bool refused(std::string_view err);

private:
    QTemporaryDir dir_;
    std::filesystem::path package_; // holds yt_dlp_plugins/
    std::string selectors_;         // JSON list
    bool ready_ = false;
};

} // namespace vorn
