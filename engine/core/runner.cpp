#include "engine/core/runner.h"
#include <algorithm>

#include <map>
#include <mutex>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#ifdef _WIN32
#include <windows.h>

#include "engine/core/winjob.h"
#else
#include <cerrno>
#include <csignal>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif
#endif

#include "base/env.h"
#include "base/pathsearch.h"
#include "base/text.h"
#include "engine/core/engineversion.h"
#include "engine/core/groups.h"

namespace vorn {

namespace fs = std::filesystem;

// Short enough to show whole after "Couldn't load that link: ".
const char* const ENGINE_MISSING_MESSAGE =
#ifdef _WIN32
    QT_TRANSLATE_NOOP("vorn::Runner",
                      "yt-dlp is not installed. Put yt-dlp.exe beside this program, or install "
                      "it with \"pip install yt-dlp\".");
#else
    QT_TRANSLATE_NOOP("vorn::Runner", "yt-dlp is not installed. Install it with your package manager (for "
                                      "example \"apt install yt-dlp\").");
#endif

namespace {

#ifdef _WIN32
constexpr const char* ENGINE_NAME = "yt-dlp.exe";
#else
constexpr const char* ENGINE_NAME = "yt-dlp";
#endif

// Running children by a key of their own: the process group id on POSIX, a job object on Windows.
class Registry {
public:
    std::uint64_t add(long long group) {
        std::lock_guard<std::mutex> lock(m_);
        const std::uint64_t key = next_++;
        groups_[key] = group;
        note_running_group(group, true);
        return key;
    }
    void remove(std::uint64_t key) {
        std::lock_guard<std::mutex> lock(m_);
        if (auto it = groups_.find(key); it != groups_.end()) {
            note_running_group(it->second, false);
            groups_.erase(it);
        }
    }
    void kill_all() {
        std::lock_guard<std::mutex> lock(m_);
        for (const auto& [key, group] : groups_)
            kill_group(group);
    }
    std::vector<long long> groups() {
        std::lock_guard<std::mutex> lock(m_);
        std::vector<long long> out;
        for (const auto& [key, group] : groups_)
            out.push_back(group);
        return out;
    }
    static void kill_group(long long group) {
#ifdef _WIN32
        winjob::terminate(reinterpret_cast<winjob::Handle>(static_cast<std::intptr_t>(group)));
#else
        if (group > 1)
            ::kill(static_cast<pid_t>(-group), SIGKILL);
#endif
    }

private:
    std::mutex m_;
    std::uint64_t next_ = 1;
    std::map<std::uint64_t, long long> groups_;
};

Registry& registry() {
    // Never destroyed: a worker may still unregister while the program shuts down.
    static Registry* r = new Registry();
    return *r;
}

// Registers a started child for the time it runs; on Windows it also owns the child's job object.
class GroupGuard {
public:
    explicit GroupGuard(QProcess& p) {
#ifdef _WIN32
        // The child was created suspended; it runs only once it is inside its job. Closing the job's
        // handle (when the child has ended, or with the program) also ends whatever it left running.
        job_ = winjob::make_job();
        if (job_)
            key_ = registry().add(static_cast<long long>(reinterpret_cast<std::intptr_t>(job_)));
        winjob::adopt_suspended(job_, static_cast<std::uint32_t>(p.processId()));
#else
        // The child called setsid() before running yt-dlp, so its pid is its group id.
        group_ = static_cast<long long>(p.processId());
        key_ = registry().add(group_);
#endif
    }
    void stop() {
#ifdef _WIN32
        winjob::terminate(job_);
#else
        Registry::kill_group(group_);
#endif
    }
    // The child has been reaped. One that died abruptly may have left its ffmpeg running; the group
    // outlives it only through them.
    void ended(bool crashed) {
        ended_ = true;
#ifndef _WIN32
        if (crashed)
            Registry::kill_group(group_);
#else
        (void)crashed;
#endif
    }
    ~GroupGuard() {
        // Leaving while the child still runs (an exception on the way) must not leave it behind.
        if (!ended_) {
#ifdef _WIN32
            winjob::terminate(job_);
#else
            Registry::kill_group(group_);
#endif
        }
        if (key_)
            registry().remove(key_);
#ifdef _WIN32
        winjob::close(job_);
#endif
    }
    GroupGuard(const GroupGuard&) = delete;
    GroupGuard& operator=(const GroupGuard&) = delete;

private:
    std::uint64_t key_ = 0;
    bool ended_ = false;
#ifdef _WIN32
    winjob::Handle job_ = nullptr;
#else
    long long group_ = 0;
#endif
};

bool starts_with(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

std::vector<std::string_view> split_lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        auto nl = text.find('\n');
        std::string_view line = text.substr(0, nl);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(line);
        if (nl == std::string_view::npos)
            break;
        text.remove_prefix(nl + 1);
    }
    return lines;
}

// yt-dlp appends a request to file a bug report to many messages; it tells the user nothing.
std::string without_bug_report(std::string_view msg) {
    const std::string lower = ascii_lower(msg);
    const auto at = lower.find("please report this issue on");
    if (at == std::string::npos)
        return std::string(trim(msg));
    std::string_view head = msg.substr(0, at);
    while (!head.empty() && (head.back() == ' ' || head.back() == ';' || head.back() == ','))
        head.remove_suffix(1);
    return std::string(trim(head));
}

// Starts program in a process group of its own, registered while it runs, and waits for it as
// run_engine describes.
EngineOutput run_child(const fs::path& program, const QStringList& args,
                       const std::vector<std::pair<std::string, std::string>>& extra_env,
                       const LineFn& on_line, const fs::path& workdir, const StopSignal* stop) {
    QProcess p;
    p.setProgram(QString::fromStdU16String(program.u16string()));
    p.setArguments(args);
    p.setStandardInputFile(QProcess::nullDevice());
    if (!extra_env.empty()) {
        QProcessEnvironment child = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : extra_env)
            child.insert(qstr(name), qstr(value));
        p.setProcessEnvironment(child);
    }
    if (!workdir.empty())
        p.setWorkingDirectory(QString::fromStdU16String(workdir.u16string()));
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.setReadChannel(QProcess::StandardOutput);
#ifdef _WIN32
    p.setCreateProcessArgumentsModifier(
        [](QProcess::CreateProcessArguments* a) { a->flags |= CREATE_NO_WINDOW | CREATE_SUSPENDED; });
#else
    // A group of its own, so that stopping the engine also stops the ffmpeg it runs. On Linux the child
    // is also killed when this thread's process dies, however it dies; the ffmpeg it leaves is stopped
    // at the next start through the recorded groups.
    const pid_t parent = ::getpid();
    p.setChildProcessModifier([parent] {
        ::setsid();
#ifdef __linux__
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent)
            ::_exit(127); // the parent died before the signal was armed
#else
        (void)parent;
#endif
    });
#endif
    p.start();
    if (!p.waitForStarted(-1))
        throw EngineError(path_text(program.filename()) +
                          " could not be started: " + p.errorString().toStdString());
    GroupGuard guard(p);

    EngineOutput res;
    std::string pending;
    const auto drain = [&] {
        const QByteArray chunk = p.readAllStandardOutput();
        if (chunk.isEmpty())
            return;
        if (!on_line) {
            res.out.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
            return;
        }
        pending.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
        std::size_t start = 0;
        for (auto nl = pending.find('\n'); nl != std::string::npos; nl = pending.find('\n', start)) {
            std::string_view line(pending.data() + start, nl - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            on_line(line);
            start = nl + 1;
        }
        pending.erase(0, start);
    };
    // Without a stop to watch, the worker sleeps until the child writes; with one, it looks every tenth
    // of a second.
    const int wait_ms = stop ? 100 : -1;
    while (p.state() != QProcess::NotRunning) {
        if (stop && stop->requested()) {
            guard.stop();
            res.stopped = true;
            p.waitForFinished(-1);
            break;
        }
        if (!p.waitForReadyRead(wait_ms) && p.state() != QProcess::NotRunning)
            p.waitForFinished(stop ? 10 : 100);
        drain();
    }
    p.waitForFinished(-1);
    drain();
    if (on_line && !pending.empty())
        on_line(pending);

    const QByteArray err = p.readAllStandardError();
    res.err.assign(err.constData(), static_cast<std::size_t>(err.size()));
    res.crashed = p.exitStatus() == QProcess::CrashExit;
#ifdef _WIN32
    // A child stopped through its job ends with the job's code, which must not read as the engine's
    // own exit status.
    res.crashed = res.crashed || static_cast<std::uint32_t>(p.exitCode()) == winjob::STOPPED_EXIT_CODE;
#endif
    res.exit_code = res.crashed ? -1 : p.exitCode();
    guard.ended(res.crashed || res.stopped);
    return res;
}

} // namespace

std::optional<fs::path> find_engine() {
    if (QCoreApplication::instance()) {
        const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(ENGINE_NAME);
        const QFileInfo fi(beside);
        if (fi.isFile() && fi.isExecutable())
            return fs::path(beside.toStdU16String());
    }
    // By its full name: on Windows a yt-dlp.cmd or .bat found through PATHEXT would run through cmd.exe,
    // which acts on the "&" of an ordinary link.
    return find_on_path(ENGINE_NAME, env_value("PATH").value_or(""), ".EXE");
}

std::optional<fs::path> engine_program(const EngineEnv& env) {
    if (env.ytdlp.empty())
        return find_engine();
    std::error_code ec;
    if (!fs::is_regular_file(env.ytdlp, ec))
        return std::nullopt;
    return env.ytdlp;
}

std::vector<std::string> engine_base_args() {
    return {"--ignore-config", "--encoding", "utf-8", "--no-colors"};
}

EngineOutput run_engine(const EngineEnv& env, const std::vector<std::string>& args,
                        const std::optional<std::string>& link, const LineFn& on_line,
                        const fs::path& workdir, const StopSignal* stop) {
    const auto exe = engine_program(env);
    if (!exe)
        throw EngineError(QCoreApplication::translate("vorn::Runner", ENGINE_MISSING_MESSAGE).toStdString());

    QStringList list;
    for (const auto& a : engine_base_args())
        list << qstr(a);
    bool names_ffmpeg = false;
    for (const auto& a : args)
        names_ffmpeg = names_ffmpeg || a == "--ffmpeg-location";
    if (!names_ffmpeg && !env.ffmpeg_dir.empty())
        list << "--ffmpeg-location" << qstr(path_text(env.ffmpeg_dir));
    if (!env.js_runtime.empty() && !env.js_kind.empty() && knows_js_runtimes(env.ytdlp_version))
        list << "--js-runtimes" << qstr(env.js_kind + ":" + path_text(env.js_runtime));
    bool names_cookies = false;
    for (const auto& a : args)
        names_cookies =
            names_cookies || a == "--cookies" || a == "--cookies-from-browser" || a == "--no-cookies";
    if (!names_cookies)
        for (const auto& a : cookie_args(env.cookies))
            list << qstr(a);
    if (!env.proxy.empty() && std::find(args.begin(), args.end(), "--proxy") == args.end())
        list << "--proxy" << qstr(env.proxy);
    for (const auto& a : args)
        list << qstr(a);
    if (link)
        list << "--" << qstr(*link);

    return run_child(*exe, list, env.extra_env, on_line, workdir, stop);
}

EngineOutput run_tool(const fs::path& program, const std::vector<std::string>& args, const LineFn& on_line,
                      const fs::path& workdir, const StopSignal* stop) {
    QStringList list;
    for (const auto& a : args)
        list << qstr(a);
    return run_child(program, list, {}, on_line, workdir, stop);
}

std::string engine_message(std::string_view err, int exit_code, bool crashed) {
    const auto lines = split_lines(err);
    std::string msg;
    for (std::string_view line : lines) {
        if (!starts_with(line, "ERROR: "))
            continue;
        if (!msg.empty())
            msg += "\n";
        msg += without_bug_report(line.substr(7));
    }
    if (!msg.empty())
        return msg;
    if (err.find("Traceback (most recent call last):") != std::string_view::npos) {
        for (auto it = lines.rbegin(); it != lines.rend(); ++it)
            if (!trim(*it).empty())
                return std::string(trim(*it));
    }
    if (crashed)
        return "yt-dlp stopped before it finished";
    if (exit_code != 0)
        return "yt-dlp stopped with exit status " + std::to_string(exit_code);
    return "yt-dlp gave no answer";
}

void kill_all_engine_children() {
    registry().kill_all();
}

std::vector<long long> running_engine_groups() {
#ifdef _WIN32
    return {};
#else
    return registry().groups();
#endif
}

} // namespace vorn
