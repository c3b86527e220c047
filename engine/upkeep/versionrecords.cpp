/*
 * Keeps a list of program files with a text for each, stored as JSON, and can run a program and
 * collect its output. The constructor loads the list once; find() and put() then work on memory,
 * and save() writes it back after a put(). Both find() and put() reduce a path to the same key and
 * the file to the same stamp of size and time, which is how a changed file is noticed.
 * program_output() touches none of the records: joining a run to a put() is left to the caller.
 */
#include "engine/upkeep/versionrecords.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include <QProcess>
#include <QString>
#include <QStringList>

#include "base/atomicfile.h"
#include "base/json.h"
#include "base/text.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

struct Stamp {
    std::uintmax_t size = 0;
    std::int64_t mtime = 0;
};

std::optional<Stamp> stamp_of(const fs::path& p) {
    std::error_code ec;
    Stamp s;
    s.size = fs::file_size(p, ec);
    if (ec)
        return std::nullopt;
    const auto t = fs::last_write_time(p, ec);
    if (ec)
        return std::nullopt;
    // The raw tick count of the file clock: its unit and epoch do not matter, as it is compared
    // for equality and nothing else.
    s.mtime = static_cast<std::int64_t>(t.time_since_epoch().count());
    return s;
}

// Works on the text of the path without asking the disk: a/./b and a/b share a key, while a link
// and its target have separate ones.
std::string key_of(const fs::path& p) {
    return path_text(p.lexically_normal());
}

} // namespace

std::optional<std::string> program_output(const fs::path& program, const std::vector<std::string>& args,
                                          std::chrono::milliseconds timeout) {
    QProcess p;
    p.setProgram(QString::fromStdU16String(program.u16string()));
    QStringList list;
    for (const auto& a : args)
        list << QString::fromStdString(a);
    p.setArguments(list);
    // A child that reads its input gets end of file at once instead of waiting.
    p.setStandardInputFile(QProcess::nullDevice());
    p.start();
    // Starting and finishing each get the whole timeout, so a call can take nearly twice as long.
    if (!p.waitForStarted(static_cast<int>(timeout.count())))
        return std::nullopt;
    if (!p.waitForFinished(static_cast<int>(timeout.count()))) {
        p.kill();
        p.waitForFinished(-1);
        return std::nullopt;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return std::nullopt;
    return p.readAllStandardOutput().toStdString();
}

VersionRecords::VersionRecords(fs::path file) : file_(std::move(file)) {
    if (file_.empty())
        return;
    std::ifstream in(file_, std::ios::binary);
    if (!in)
        return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto j = parse_bounded(text);
    if (!j || !j->is_object() || !j->contains("programs") || !(*j)["programs"].is_array())
        return;
    for (const auto& e : (*j)["programs"]) {
        if (!e.is_object())
            continue;
        try {
            // at() and get() throw on a missing key or a wrong type before anything is added, so a
            // damaged entry leaves no half-filled record.
            entries_.push_back({e.at("path").get<std::string>(), e.at("size").get<std::uintmax_t>(),
                                e.at("mtime").get<std::int64_t>(), e.at("version").get<std::string>()});
        } catch (...) {
            // A damaged entry only costs one --version run.
        }
    }
}

std::optional<std::string> VersionRecords::find(const fs::path& program) const {
    const auto st = stamp_of(program);
    if (!st)
        return std::nullopt;
    const std::string key = key_of(program);
    for (const Entry& e : entries_)
        if (e.path == key)
            return e.size == st->size && e.mtime == st->mtime ? std::optional(e.version) : std::nullopt;
    return std::nullopt;
}

void VersionRecords::put(const fs::path& program, const std::string& version) {
    const auto st = stamp_of(program);
    if (!st)
        return;
    const std::string key = key_of(program);
    // One record per path: find() stops at the first match, so an older record left in front would
    // hide the new one.
    std::erase_if(entries_, [&](const Entry& e) { return e.path == key; });
    entries_.push_back({key, st->size, st->mtime, version});
    dirty_ = true;
}

void VersionRecords::save() {
    if (!dirty_ || file_.empty())
        return;
    nlohmann::json list = nlohmann::json::array();
    for (const Entry& e : entries_)
        list.push_back({{"path", e.path}, {"size", e.size}, {"mtime", e.mtime}, {"version", e.version}});
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    // After a failed write dirty_ stays set, so a later save() tries again.
    if (write_file_atomically(file_, nlohmann::json{{"programs", list}}.dump(1)))
        dirty_ = false;
}

} // namespace vorn
