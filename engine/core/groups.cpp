/*
 * Keeps a JSON list of the running engine process groups on disk and kills those an earlier run
 * left behind. Recording goes through a single Record, whose mutex guards the path, the map and
 * the rewriting of the file. stop_recorded_groups reads the file directly and has to run before
 * record_engine_groups, which overwrites it with an empty list. The boot id and process start
 * times from /proc tell whether a recorded number still means the same processes.
 */
#include "engine/core/groups.h"

#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>

#include <QSaveFile>
#include <nlohmann/json.hpp>

#include "base/json.h"

#ifndef _WIN32
#include <csignal>
#include <dirent.h>
#endif

namespace vorn {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Reads to the end of the stream instead of asking for the size, which /proc files report as zero.
// A file that cannot be opened gives an empty string.
std::string read_small(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string boot_id() {
    std::string id = read_small("/proc/sys/kernel/random/boot_id");
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

// Process ids are reused, so only the id together with the start time identifies a process within
// one boot.
struct ProcStat {
    long long pgrp = 0;
    unsigned long long start = 0; // clock ticks after boot
};

// Fields 5 (process group) and 22 (start time) of /proc/PID/stat; the command name before them may hold
// spaces and parentheses, so counting starts after its last ')'.
std::optional<ProcStat> proc_stat(long long pid) {
    const std::string s = read_small("/proc/" + std::to_string(pid) + "/stat");
    const auto close = s.rfind(')');
    if (close == std::string::npos)
        return std::nullopt;
    std::istringstream in(s.substr(close + 1));
    std::string field;
    ProcStat st;
    // The first word after the command name is field 3, the state, which is why i starts there.
    for (int i = 3; i <= 22 && (in >> field); ++i) {
        try {
            if (i == 5)
                st.pgrp = std::stoll(field);
            if (i == 22)
                st.start = std::stoull(field);
        } catch (...) {
            return std::nullopt;
        }
    }
    return st;
}

#ifndef _WIN32
bool group_has_members(long long group) {
    DIR* d = ::opendir("/proc");
    if (!d)
        return false;
    bool found = false;
    while (dirent* e = ::readdir(d)) {
        char* end = nullptr;
        const long long pid = std::strtoll(e->d_name, &end, 10);
        // Skips entries that are not processes: "self" parses as 0, and a name with anything after
        // its digits leaves *end set.
        if (pid <= 0 || *end)
            continue;
        // A process may end between the listing and this read; it then has no stat and is passed
        // over.
        if (auto st = proc_stat(pid); st && st->pgrp == group) {
            found = true;
            break;
        }
    }
    ::closedir(d);
    return found;
}
#endif

class Record {
public:
    void set_file(fs::path f) {
        std::lock_guard<std::mutex> lock(m_);
        file_ = std::move(f);
        groups_.clear();
        write();
    }
    void note(long long group, bool running) {
        std::lock_guard<std::mutex> lock(m_);
        if (file_.empty())
            return;
        if (running) {
            const auto st = proc_stat(group);
            // A group's number is its leader's process id, so this reads the leader's start time.
            // If it cannot be read, the 0 stored will not match a living leader later, and that
            // group is left alone.
            groups_[group] = st ? st->start : 0;
        } else {
            groups_.erase(group);
        }
        write();
    }

private:
    // Call with m_ held, so that the file follows the map in the order of the changes.
    void write() {
        if (file_.empty())
            return;
        json groups = json::array();
        for (const auto& [g, start] : groups_)
            groups.push_back({{"group", g}, {"start", start}});
        const std::string bytes = json{{"boot", boot_id()}, {"groups", groups}}.dump();
        QSaveFile f(QString::fromStdU16String(file_.u16string()));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(bytes.data(), static_cast<qint64>(bytes.size()));
            f.commit();
        }
    }

    std::mutex m_;
    fs::path file_;
    std::map<long long, unsigned long long> groups_;
};

Record& record() {
    // Never destroyed: a worker may still end a child while the program shuts down.
    static Record* r = new Record();
    return *r;
}

} // namespace

void record_engine_groups(const fs::path& file) {
    record().set_file(file);
}

void note_running_group(long long group, bool running) {
#ifdef _WIN32
    (void)group;
    (void)running;
#else
    record().note(group, running);
#endif
}

int stop_recorded_groups(const fs::path& file) {
    int stopped = 0;
#ifndef _WIN32
    std::error_code ec;
    if (!fs::exists(file, ec))
        return 0;
    const json rec = parse_bounded(read_small(file)).value_or(json());
    // After a reboot the numbers belong to other processes, so a record from another boot is
    // ignored whole. An unreadable record arrives here as null and stops at the first test.
    if (!rec.is_object() || rec.value("boot", "") != boot_id() || !rec.contains("groups") ||
        !rec["groups"].is_array())
        return 0;
    for (const json& g : rec["groups"]) {
        if (!g.is_object() || !g.value("group", json()).is_number_integer())
            continue;
        const long long group = g["group"].get<long long>();
        const unsigned long long start = g.value("start", 0ULL);
        // The number is negated for kill below, where 1 would become -1 and signal every process
        // allowed, 0 would mean the program's own group, and a negative number a single process.
        if (group <= 1 || !group_has_members(group))
            continue;
        // A living leader must be the process recorded; a group without its leader can only be ours.
        if (auto leader = proc_stat(group); leader && leader->pgrp == group && leader->start != start)
            continue;
        // A negative id addresses the whole group, so children such as ffmpeg end even when their
        // leader is gone.
        if (::kill(static_cast<pid_t>(-group), SIGKILL) == 0)
            ++stopped;
    }
#else
    (void)file;
#endif
    return stopped;
}

} // namespace vorn
