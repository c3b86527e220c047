/*
 * Runs the options that need no window and gives the exit status, or nothing so that the caller
 * can go on. run_command_line() first looks for a start by the browser, then for a known option;
 * version and help answer at once, while the two engine commands first need an application object
 * and the folders. Both of those work from default_keeper_config() and a fresh engine lookup.
 */
#include "app/links/cli.h"

#include <cstdio>
#include <string>
#include <string_view>

#include <QCoreApplication>

#ifdef _WIN32
#include <windows.h>
#endif

#include "app/links/nativehost.h"
#include "app/session/enginekeeper.h"
#include "base/constants.h"
#include "base/paths.h"
#include "base/text.h"
#include "engine/upkeep/engineupdate.h"

namespace vorn {

namespace {

enum class Command { version, help, engine_info, update_engine };

// The first known option wins and other arguments are passed over: "x --help --version" gives
// help.
std::optional<Command> command_of(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--version")
            return Command::version;
        if (a == "--help" || a == "-h")
            return Command::help;
        if (a == "--engine-info")
            return Command::engine_info;
        if (a == "--update-engine")
            return Command::update_engine;
    }
    return std::nullopt;
}

void out(const std::string& line) {
    std::fputs((line + "\n").c_str(), stdout);
}

const char* const HELP = R"(Usage: vorn-downloader [option]
       vorn-downloader [LINK|FILE...]

Without an option the window opens. One link is put in the link box and loaded; several are queued with
the saved choices and the downloads list opens. A FILE is an Internet shortcut (.url), a desktop link
(.desktop), a .webloc file or a text file of links, and gives the links it holds. While the program runs,
starting it again hands the links to the open window, which comes to the front, and ends at once.

  --version         print the program's version and exit
  --help            print this help and exit
  --engine-info     print which yt-dlp and JavaScript runtime would run, with versions and paths, and exit
  --update-engine   update yt-dlp (and Deno where it is used) now, without a window; exit status 0 when
                    up to date or updated, 1 with the reason on stderr otherwise
  --native-messaging
                    serve the browser extension (native messaging on stdin and stdout); browsers start
                    the program this way through the host manifests named vornapps.vevaroziduraro

Environment: VORN_ENGINE_RELEASE_URL and VORN_DENO_RELEASE_URL name other release folders (mirrors);
VORN_RELEASE_CA_FILE names certificates to trust for them.)";

// Only reports, and exits with 0 even when no engine or runtime was found.
int engine_info() {
    const EngineKeeperConfig cfg = default_keeper_config();
    const EngineLookup l = look_up_engine(cfg.search);
    out(engine_summary(l));
    if (l.engine)
        out("  program: " + path_text(l.engine->program));
    out(runtime_summary(l));
    if (l.js)
        out("  program: " + path_text(l.js->program) +
            (l.engine && knows_js_runtimes(l.engine->version)
                 ? ""
                 : " (not passed: this yt-dlp predates --js-runtimes)"));
    out("Engine folder: " + path_text(cfg.search.engine_dir));
    out("yt-dlp releases: " + cfg.engine_url);
    out("Deno releases: " + cfg.deno_url);
    // Without a state file there is no stored choice to read, and automatic updates count as on.
    const bool automatic = cfg.state_file.empty() || read_upkeep_state(cfg.state_file).automatic;
    out(std::string("Automatic updates: ") + (automatic ? "on" : "off"));
    return 0;
}

// Updates yt-dlp, then Deno if the engine now in place can use it. The first failure prints its
// reason to stderr and ends with 1, so a failed yt-dlp step leaves Deno untouched.
int update_engine() {
    const EngineKeeperConfig cfg = default_keeper_config();
    const EngineLookup before = look_up_engine(cfg.search);
    ReleaseFetch f;
    f.engine_dir = cfg.search.engine_dir;
    f.base_url = cfg.engine_url;
    f.asset = ytdlp_asset_name();
    f.ca_file = cfg.ca_file;
    f.records = cfg.search.records;
    f.version_in_use = before.engine ? before.engine->version : "";
    out("Updating yt-dlp...");
    const UpdateResult r = update_ytdlp(f);
    const std::string text = update_message(r, "yt-dlp");
    if (r.outcome != UpdateOutcome::updated && r.outcome != UpdateOutcome::up_to_date) {
        std::fputs((text + "\n").c_str(), stderr);
        return 1;
    }
    out(text);
    // Looked up again, as the update may have changed the version that decides whether a
    // JavaScript runtime can be used. Deno is then fetched only when no runtime was found or the
    // one found is marked kept; any other is left alone.
    const EngineLookup after = look_up_engine(cfg.search);
    if (after.engine && knows_js_runtimes(after.engine->version) && (!after.js || after.js->kept)) {
        // f is used again: folder, certificate file and records stay as for yt-dlp, and only the
        // release folder, asset and version change.
        f.base_url = cfg.deno_url;
        f.asset = deno_asset_name();
        f.version_in_use = after.js ? after.js->version : "";
        const UpdateResult d = update_deno(f);
        const std::string dtext = update_message(d, "Deno");
        if (d.outcome != UpdateOutcome::updated && d.outcome != UpdateOutcome::up_to_date) {
            std::fputs((dtext + "\n").c_str(), stderr);
            return 1;
        }
        out(dtext);
    }
    if (!cfg.state_file.empty()) {
        // Read first so that the other fields, such as the automatic setting, survive the write.
        // The early returns above skip this, so the time of the last check moves only when no step
        // failed.
        UpkeepState s = read_upkeep_state(cfg.state_file);
        s.last_check = std::chrono::system_clock::now();
        write_upkeep_state(cfg.state_file, s);
    }
    return 0;
}

} // namespace

std::optional<int> run_command_line(int argc, char** argv) {
    // This check comes first because native messaging owns stdout: any other text there would
    // break the message stream.
    if (started_by_browser(argc, argv))
        return serve_native_messages(stdin, stdout, send_link_to_program);
    const auto cmd = command_of(argc, argv);
    if (!cmd)
        return std::nullopt;
#ifdef _WIN32
    // A window program has no console of its own: the text goes to the one it was started from, unless
    // a script has redirected it, in which case the handles it was given already lead there.
    if (!GetStdHandle(STD_OUTPUT_HANDLE) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        // The C streams were set up before the console was attached, so they are opened anew on
        // it.
        std::freopen("CONOUT$", "w", stdout);
        std::freopen("CONOUT$", "w", stderr);
    }
#endif
    switch (*cmd) {
    case Command::version:
        out(std::string(APP_NAME) + " " + APP_VERSION);
        return 0;
    case Command::help:
        out(HELP);
        return 0;
    case Command::engine_info:
    case Command::update_engine:
        break;
    }
    // The folders are found through the application object; a core one needs no display.
    QCoreApplication app(argc, argv);
    // The name is set before init_paths() looks for the folders, and app lives until the command
    // has returned.
    QCoreApplication::setApplicationName(QString::fromUtf8(APP_NAME));
    init_paths();
    return *cmd == Command::engine_info ? engine_info() : update_engine();
}

} // namespace vorn
