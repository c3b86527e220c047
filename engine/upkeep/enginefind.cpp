/*
 * Collects the places where yt-dlp and a JavaScript runtime may lie, checks each file and settles
 * which ones are used. look_up_engine runs two passes: first over the yt-dlp candidates, where the
 * newest version wins, then over the runtimes, where the first accepted one ends the search. Both
 * passes get versions through answer_of, which shares one VersionRecords and writes the probe
 * count and the complete flag into the EngineLookup. The records are saved once after both passes,
 * and the finished look-up feeds env_with_engine and the two summary functions.
 */
#include "engine/upkeep/enginefind.h"

#include <array>
#include <functional>
#include <system_error>

#include <QCoreApplication>

#include "base/constants.h"
#include "base/env.h"
#include "base/paths.h"
#include "base/pathsearch.h"
#include "base/text.h"
#include "engine/upkeep/versionrecords.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

bool is_runnable(const fs::path& p) {
    std::error_code ec;
    // file_size reports failure as the largest number, which passes the > 0 test, so ec has to be
    // checked last. A file of zero bytes does not count as a program.
    return fs::is_regular_file(p, ec) && fs::file_size(p, ec) > 0 && !ec;
}

// The recorded answer, or the program's own, remembered for the next start.
std::optional<std::string>
answer_of(const fs::path& program, const std::vector<std::string>& args, VersionRecords& records,
          const EngineSearch& s, EngineLookup& l,
          const std::function<std::optional<std::string>(std::string_view)>& read) {
    // An empty record means the program was asked earlier and gave no usable version; it comes
    // back as nullopt here without running the program again.
    if (auto known = records.find(program))
        return known->empty() ? std::nullopt : std::optional(*known);
    if (s.records_only) {
        l.complete = false;
        return std::nullopt;
    }
    ++l.probes;
    const auto out = program_output(program, args, s.probe_timeout);
    const std::optional<std::string> v = out ? read(*out) : std::nullopt;
    // A failed or unreadable answer is recorded too, as an empty string, so a broken program is
    // not run again, nor its timeout waited for, while that record holds.
    records.put(program, v.value_or(""));
    return v;
}

// Debian, Fedora and the like install packages' programs here; anything else on PATH is the user's own.
bool in_system_folder(const fs::path& p) {
    // The folder text is compared whole: /usr/bin/yt-dlp matches, while a program in
    // /usr/local/lib or in a home folder does not.
    const std::string folder = path_text(p.parent_path());
    return folder == "/usr/bin" || folder == "/bin" || folder == "/usr/local/bin";
}

} // namespace

std::string ytdlp_file_name(bool windows) {
    return windows ? "yt-dlp.exe" : "yt-dlp";
}

std::string deno_file_name(bool windows) {
    return windows ? "deno.exe" : "deno";
}

bool acceptable_engine_file(const fs::path& p, bool windows) {
    if (!windows)
        return p.filename() == "yt-dlp";
    return ascii_lower(path_text(p.filename())) == "yt-dlp.exe";
}

EngineSearch default_engine_search() {
    EngineSearch s;
    s.engine_dir = paths().engine_dir;
    s.app_dir = paths().app_dir;
    s.path_value = env_value("PATH").value_or("");
    if (!paths().settings_dir.empty())
        s.records = paths().settings_dir / "engine-versions.json";
    return s;
}

EngineLookup look_up_engine(const EngineSearch& s) {
    EngineLookup l;
    VersionRecords records(s.records);
    const auto read_ytdlp = [](std::string_view out) { return ytdlp_version_of(out); };

    struct Candidate {
        fs::path program;
        EngineOrigin origin;
    };
    std::vector<Candidate> candidates;
    const std::string name = ytdlp_file_name(s.windows);
    if (!s.engine_dir.empty())
        candidates.push_back({s.engine_dir / name, EngineOrigin::kept});
    if (!s.app_dir.empty())
        candidates.push_back({s.app_dir / name, EngineOrigin::beside});
    // Looked up by its full name, so PATHEXT can never bring in a script of the same stem.
    if (auto on_path = find_on_path(name, s.path_value, s.windows ? ".EXE" : ""))
        candidates.push_back(
            {*on_path, in_system_folder(*on_path) ? EngineOrigin::system : EngineOrigin::path});

    // No candidate ends the loop early. With 2024.08.06 in the engine folder and 2025.01.15 on
    // PATH, the first is taken, then replaced by the second because it compares higher.
    for (const Candidate& c : candidates) {
        if (!acceptable_engine_file(c.program, s.windows) || !is_runnable(c.program))
            continue;
        // The engine folder or the program's own folder may also be on PATH; the winner so far is
        // then not asked twice.
        if (l.engine && c.program == l.engine->program)
            continue;
        const auto v = answer_of(c.program, {"--version"}, records, s, l, read_ytdlp);
        // Ties go to the earlier place: the engine folder, then the program's own folder.
        if (v && (!l.engine || compare_versions(*v, l.engine->version) > 0))
            l.engine = FoundEngine{c.program, *v, c.origin};
    }

    struct Runtime {
        fs::path program;
        JsKind kind;
        bool kept;
    };
    std::vector<Runtime> runtimes;
    if (!s.engine_dir.empty())
        runtimes.push_back({s.engine_dir / deno_file_name(s.windows), JsKind::deno, true});
    const std::array<std::pair<const char*, JsKind>, 3> on_path{
        {{"deno", JsKind::deno}, {"node", JsKind::node}, {"qjs", JsKind::quickjs}}};
    for (const auto& [stem, kind] : on_path)
        if (auto p = find_on_path(s.windows ? std::string(stem) + ".exe" : stem, s.path_value,
                                  s.windows ? ".EXE" : ""))
            runtimes.push_back({*p, kind, false});
    for (const Runtime& r : runtimes) {
        if (!is_runnable(r.program))
            continue;
        const JsKind kind = r.kind;
        const auto v = answer_of(r.program, {"--version"}, records, s, l,
                                 [kind](std::string_view out) { return accepted_js_version(kind, out); });
        // The first runtime with an accepted version wins and no versions are compared, so the
        // Deno in the engine folder beats a newer one on PATH, and the later ones are not run at
        // all.
        if (v) {
            l.js = FoundRuntime{r.kind, r.program, *v, r.kept};
            break;
        }
    }
    records.save();
    return l;
}

EngineEnv env_with_engine(EngineEnv base, const EngineLookup& l) {
    // Path and version are filled in together or not at all, so a yt-dlp named by base never gets
    // the version of another file. The runtime below is decided on its own.
    if (base.ytdlp.empty() && l.engine) {
        base.ytdlp = l.engine->program;
        base.ytdlp_version = l.engine->version;
    }
    if (base.js_runtime.empty() && l.js) {
        base.js_runtime = l.js->program;
        base.js_kind = js_kind_name(l.js->kind);
    }
    return base;
}

std::string engine_summary(const EngineLookup& l) {
    if (!l.engine)
        return QCoreApplication::translate("vorn::EngineFind", "yt-dlp: not found").toStdString();
    const QString version = QString::fromStdString(l.engine->version);
    QString text;
    switch (l.engine->origin) {
    case EngineOrigin::kept:
        text = QCoreApplication::translate("vorn::EngineFind", "yt-dlp %1 (kept up to date by %2)")
                   .arg(version, QString::fromUtf8(APP_NAME));
        break;
    case EngineOrigin::beside:
        text = QCoreApplication::translate("vorn::EngineFind", "yt-dlp %1 (beside the program)").arg(version);
        break;
    case EngineOrigin::system:
        text = QCoreApplication::translate("vorn::EngineFind", "yt-dlp %1 (system package)").arg(version);
        break;
    case EngineOrigin::path:
        text = QCoreApplication::translate("vorn::EngineFind", "yt-dlp %1 (found on PATH)").arg(version);
        break;
    }
    return text.toStdString();
}

std::string runtime_summary(const EngineLookup& l) {
    if (!l.js)
        return QCoreApplication::translate("vorn::EngineFind",
                                           "JavaScript runtime: none (some YouTube videos may not load)")
            .toStdString();
    const QString runtime =
        QString::fromStdString(std::string(js_kind_display(l.js->kind)) + " " + l.js->version);
    // Each variant is a whole translatable text, and the marker is filled in after the choice, so
    // both need their %1.
    return (l.js->kept
                ? QCoreApplication::translate("vorn::EngineFind", "JavaScript runtime: %1 (kept up to date)")
                : QCoreApplication::translate("vorn::EngineFind", "JavaScript runtime: %1"))
        .arg(runtime)
        .toStdString();
}

} // namespace vorn
