/*
 * Builds the distinct format selectors the choice tables can produce, splits them into
 * single-stream pieces, and prepares a yt-dlp run that loads the bundled post-processor. Both
 * lists are built on first use and then shared for the life of the program. A PicksPlugin writes
 * the plugin into a temporary folder; args and env then describe a run that finds it there, and
 * refused reads the error output if that run fails. Check ready() before using args or env, and
 * keep the object alive until the run has ended, since its folder is removed with it.
 */
#include "engine/core/picks.h"

#include <algorithm>
#include <fstream>
#include <set>

#include <QDir>
#include <nlohmann/json.hpp>

#include "base/qtext.h"
#include "base/text.h"
#include "engine/core/format.h"
#include "vorn/picks_plugin.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

std::vector<std::string> all_choice_selectors() {
    std::set<std::string> seen;
    std::vector<std::string> out;
    // Different choices can build the same selector; the set drops repeats while the vector keeps
    // the order of first appearance.
    const auto add = [&](std::string spec) {
        if (seen.insert(spec).second)
            out.push_back(std::move(spec));
    };
    for (const char* quality : QUALITIES)
        for (const char* vcodec : VCODECS)
            for (const char* acodec : ACODECS)
                for (const char* abitrate : ABITRATES) {
                    add(build_format(quality_height(quality), vcodec, acodec, abitrate, false));
                    add(build_format(quality_height(quality), vcodec, acodec, abitrate, true));
                }
    return out;
}

// The set removes pieces shared between selectors, so the result comes out sorted by text, not in
// selector order.
std::vector<std::string> atoms_of(const std::vector<std::string>& specs) {
    std::set<std::string> atoms;
    for (const std::string& spec : specs)
        for (const auto& alternative : selector_alternatives(spec))
            atoms.insert(alternative.begin(), alternative.end());
    return {atoms.begin(), atoms.end()};
}

} // namespace

const std::vector<std::string>& choice_selectors() {
    static const std::vector<std::string> specs = all_choice_selectors();
    return specs;
}

const std::vector<std::string>& choice_atoms() {
    static const std::vector<std::string> atoms = atoms_of(choice_selectors());
    return atoms;
}

std::vector<std::vector<std::string>> selector_alternatives(std::string_view spec) {
    // Starting with one open alternative means an empty spec gives one alternative holding one
    // empty piece, never an empty list.
    std::vector<std::vector<std::string>> out(1);
    std::string part;
    int depth = 0;
    // For example "bv[height<=720]+ba/b" gives {"bv[height<=720]", "ba"} and {"b"}. A "/" or "+"
    // inside brackets belongs to the filter and does not split.
    for (char c : spec) {
        if (c == '[')
            ++depth;
        else if (c == ']' && depth > 0)
            --depth;
        if (depth == 0 && (c == '/' || c == '+')) {
            out.back().push_back(std::move(part));
            part.clear();
            if (c == '/')
                out.emplace_back();
            continue;
        }
        part += c;
    }
    // No separator follows the last piece, so it is added here.
    out.back().push_back(std::move(part));
    return out;
}

// Each early return leaves ready_ false.
PicksPlugin::PicksPlugin(const std::vector<std::string>& selectors)
    : selectors_(nlohmann::json(selectors).dump()) {
    if (!dir_.isValid())
        return;
    // The package folder is named for the program: --plugin-dirs takes the folder that holds packages.
    package_ = fs::path(dir_.path().toStdU16String()) / "vorn";
    const fs::path where = package_ / "yt_dlp_plugins" / "postprocessor";
    std::error_code ec;
    fs::create_directories(where, ec);
    if (ec)
        return;
    std::ofstream out(where / build::PICKS_PLUGIN_FILE, std::ios::binary);
    out << build::PICKS_PLUGIN_SOURCE;
    out.close();
    // Tested after close, so a write that fails only when the buffer is flushed also counts.
    ready_ = static_cast<bool>(out);
}

std::vector<std::string> PicksPlugin::args(Way way) const {
    std::vector<std::string> a;
    if (way == Way::plugin_dirs)
        a = {"--plugin-dirs", path_text(package_.parent_path())};
    // after_filter: the formats are sorted and filtered exactly as the run's own selection sees them.
    a.insert(a.end(), {"--use-postprocessor", "VornFormatPicks:when=after_filter"});
    return a;
}

EngineEnv PicksPlugin::env(const EngineEnv& base) const {
    EngineEnv e = base;
    // The environment the child would get: the last PYTHONPATH of extra_env wins over the program's own.
    QString pythonpath = qEnvironmentVariable("PYTHONPATH");
    auto given = std::find_if(e.extra_env.rbegin(), e.extra_env.rend(),
                              [](const auto& kv) { return kv.first == "PYTHONPATH"; });
    if (given != e.extra_env.rend())
        pythonpath = qstr(given->second);
    QString ours = QString::fromStdU16String(package_.u16string());
    // The separator is added only when there is an older path to keep behind the plugin's.
    if (!pythonpath.isEmpty())
        ours += QDir::listSeparator() + pythonpath;
    // Appended last because run_child inserts the pairs in order, so this value replaces an
    // earlier PYTHONPATH in the list.
    e.extra_env.emplace_back("PYTHONPATH", utf8(ours));
    e.extra_env.emplace_back("VORN_FORMAT_SELECTORS", selectors_);
    return e;
}

bool PicksPlugin::refused(std::string_view err) {
    // An engine without the post-processor fails before reaching the link: it does not know the name
    // (a KeyError naming the class) or the options that load it.
    for (std::string_view sign :
         {"VornFormatPicksPP", "no such option: --plugin-dirs", "no such option: --use-postprocessor"})
        if (err.find(sign) != std::string_view::npos)
            return true;
    return false;
}

} // namespace vorn
