/*
 * Brings the yt-dlp or Deno of the engine folder up to the release at a given address.
 * update_ytdlp and update_deno both run inside guarded, which checks address and folder, holds the
 * lock and turns exceptions into an UpdateResult. The published digest is read first; the download
 * then goes to a temporary file, which must match the digest, and the program must run and report
 * a version not older than the one in use before install moves it into place. Helpers stop the
 * work by throwing Refusal or Unreachable. The version record is written after the install, for
 * the file at its final path.
 */
#include "engine/upkeep/engineupdate.h"

#include <array>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

#include <QCryptographicHash>
#include <QFile>
#include <QLockFile>
#include <QString>

#include <zip.h>

#include <QCoreApplication>

#include "base/atomicfile.h"
#include "base/env.h"
#include "base/text.h"
#include "engine/core/engineversion.h"
#include "engine/upkeep/versionrecords.h"
#include "net/http.h"
#include "vorn/build_config.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// A reason the update stops; its text is what the status line shows.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// No network at all: fetch_text throws it, and guarded reports it as offline, apart from the other
// failures.
struct Unreachable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool is_hex64(std::string_view s) {
    return s.size() == 64 && std::all_of(s.begin(), s.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::string megabytes(std::uint64_t n) {
    return std::to_string(n >> 20) + " MB";
}

// Removes a temporary file on every way out.
struct TempFile {
    fs::path path;
    ~TempFile() {
        // The overload with ec does not throw, as a destructor must not. After install has renamed
        // the file away there is nothing left to remove, which is no error.
        std::error_code ec;
        fs::remove(path, ec);
    }
};

HttpRequest request_for(const ReleaseFetch& f, const std::string& url) {
    HttpRequest req;
    req.url = url;
    req.user_agent = std::string("VornDownloader/") + build::VERSION;
    req.timeout = f.stall;
    req.ca_file = f.ca_file;
    req.https_only = true;
    return req;
}

std::string network_reason(const HttpError& e, std::chrono::milliseconds stall) {
    const std::string what = e.what();
    if (e.status() != 0)
        return "the release server answered " + what;
    // These tests compare the start of HttpError's own text; if that wording changes, the message
    // falls through to the general one at the end. A stall of 30000 gives "30 seconds", 1500 gives
    // "1500 milliseconds".
    if (what.starts_with("Operation timed out: no data received"))
        return "the download stalled: nothing arrived for " +
               (stall.count() % 1000 == 0 ? std::to_string(stall.count() / 1000) + " seconds"
                                          : std::to_string(stall.count()) + " milliseconds");
    if (what.starts_with("refused an address that is not https"))
        return "the release server sent the download to an address that is not https";
    return "the download failed (" + what + ")";
}

// Whether a failure of the first request means there is no network at all; at start that stays silent.
bool looks_offline(const HttpError& e) {
    const std::string lower = ascii_lower(e.what());
    if (e.status() != 0)
        return false;
    // A refused certificate is not "offline": that one is always said.
    for (const char* words : {"could not resolve", "couldn't resolve", "failed to connect",
                              "couldn't connect", "network is unreachable"})
        if (lower.find(words) != std::string::npos)
            return true;
    return false;
}

// Reads a small file of the release (the digests) whole; over max is an error, not a cut.
std::string fetch_text(const ReleaseFetch& f, const std::string& url, std::size_t max) {
    std::string body;
    try {
        http_stream(request_for(f, url), [&](std::string_view chunk) {
            // Tested before appending, so body never grows past max. Refusal is not an HttpError,
            // so the catch below does not reword it.
            if (body.size() + chunk.size() > max)
                throw Refusal("the release's checksum file is larger than any checksum file could be");
            body.append(chunk);
            return true;
        });
    } catch (const HttpError& e) {
        // The digests are the first request of an update, so a missing network shows here;
        // fetch_file reports its own network failures as plain refusals.
        if (looks_offline(e))
            throw Unreachable(e.what());
        throw Refusal(network_reason(e, f.stall));
    }
    return body;
}

void fetch_file(const ReleaseFetch& f, const std::string& url, const fs::path& dest) {
    std::ofstream out(dest, std::ios::binary | std::ios::trunc);
    if (!out)
        throw Refusal("cannot write in " + path_text(dest.parent_path()));
    std::uint64_t got = 0;
    try {
        http_stream(request_for(f, url), [&](std::string_view chunk) {
            got += chunk.size();
            if (got > f.max_bytes)
                throw Refusal("the download is larger than " + megabytes(f.max_bytes) +
                              ", more than any release of it could be");
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            if (!out)
                throw Refusal("cannot write in " + path_text(dest.parent_path()));
            return true;
        });
    } catch (const HttpError& e) {
        throw Refusal(network_reason(e, f.stall));
    }
    // Closing flushes the last buffered bytes, so a full disk may show itself only here.
    out.close();
    if (!out)
        throw Refusal("cannot write in " + path_text(dest.parent_path()));
}

std::string sha256_of(const fs::path& file) {
    QFile in(QString::fromStdU16String(file.u16string()));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // An unreadable file gives an empty string. That never equals a digest, because both update
    // functions have refused an empty one before they compare. The hex is lower case, as
    // digest_for returns it.
    if (!in.open(QIODevice::ReadOnly) || !hash.addData(&in))
        return {};
    return hash.result().toHex().toStdString();
}

void make_runnable(const fs::path& p) {
    std::error_code ec;
    // A file made by ofstream has no execute permission on Linux and macOS, and the --version run
    // that follows needs it. replace sets the mode to exactly 0755, whatever the umask left.
    fs::permissions(p,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, ec);
    if (ec)
        throw Refusal("cannot make the download runnable: " + ec.message());
}

// The folder exists and takes files; checked before anything is fetched.
void prepare_folder(const fs::path& dir) {
    if (dir.empty())
        throw Refusal("no engine folder is known");
    std::error_code ec;
    fs::create_directories(dir, ec);
    if (ec || !fs::is_directory(dir, ec))
        throw Refusal("the engine folder " + path_text(dir) + " cannot be created");
    // Existing is not enough: a folder may be read-only, so a small file is really written. The
    // inner block closes it before the removal, which Windows may refuse for an open file.
    const fs::path probe = dir / ".write-test";
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        if (!out)
            throw Refusal("the engine folder " + path_text(dir) + " cannot be written");
    }
    fs::remove(probe, ec);
}

// Puts staged in dest's place, keeping the current one as "*.previous". Renaming works on a program that
// runs (Windows refuses only to overwrite or delete it), so the current one is moved aside first.
void install(const fs::path& staged, const fs::path& dest) {
    std::error_code ec;
    fs::path previous = dest;
    previous += ".previous";
    const bool had = fs::exists(dest, ec);
    if (had) {
        fs::remove(previous, ec);
        if (fs::exists(previous, ec)) {
            // The older one may still run somewhere (Windows); it goes aside under a name of its own.
            fs::path aside = previous;
            aside += "." + std::to_string(std::chrono::system_clock::now().time_since_epoch().count());
            fs::rename(previous, aside, ec);
        }
        fs::rename(dest, previous, ec);
        if (ec)
            throw Refusal("cannot move the current " + path_text(dest.filename()) +
                          " aside: " + ec.message());
    }
    fs::rename(staged, dest, ec);
    if (ec) {
        // The text is taken before the way back, because that rename overwrites ec. When there was
        // a current program, it is moved from its ".previous" name back to dest.
        const std::string why = ec.message();
        if (had)
            fs::rename(previous, dest, ec);
        throw Refusal("cannot put the new " + path_text(dest.filename()) + " in place: " + why);
    }
}

// A single lock file per engine folder, shared with every other process of the program.
std::unique_ptr<QLockFile> take_lock(const fs::path& dir) {
    auto lock = std::make_unique<QLockFile>(QString::fromStdU16String((dir / ".update.lock").u16string()));
    // Zero means no waiting: a second process gets null at once, and guarded reports it as busy.
    // The lock is released when the returned pointer is destroyed.
    if (!lock->tryLock(0))
        return nullptr;
    return lock;
}

template <typename Body> UpdateResult guarded(const ReleaseFetch& f, Body body) {
    UpdateResult r;
    try {
        if (!f.base_url.starts_with("https://"))
            throw Refusal("the release address " + f.base_url + " is not https");
        prepare_folder(f.engine_dir);
        // The lock file lives in the engine folder, so prepare_folder has to come first. lock
        // stays alive until body has returned and so covers the whole update.
        const auto lock = take_lock(f.engine_dir);
        if (!lock) {
            r.outcome = UpdateOutcome::busy;
            r.reason = "another update is already running";
            return r;
        }
        return body();
    } catch (const Unreachable& e) {
        // Unreachable is a runtime_error too, so its handler has to stand before the one for
        // std::exception.
        r.outcome = UpdateOutcome::offline;
        r.reason = "the release server could not be reached (" + std::string(e.what()) + ")";
    } catch (const std::exception& e) {
        r.outcome = UpdateOutcome::failed;
        r.reason = e.what();
    }
    return r;
}

std::string join_url(const std::string& base, const std::string& name) {
    return (base.ends_with('/') ? base : base + "/") + name;
}

// Refuses a release older than what runs; the same version counts as current.
void check_not_older(const std::string& offered, const std::string& in_use, std::string_view what) {
    // An empty in_use means nothing is in use, and any release passes. With 2.2.0 in use, an offer
    // of 2.1.4 throws and one of 2.2.0 goes on.
    if (!in_use.empty() && compare_versions(offered, in_use) < 0)
        throw Refusal("the release offers " + std::string(what) + " " + offered + ", older than " + in_use +
                      " in use");
}

// The "deno" entry of a Deno release zip into dest, within max bytes. Entries that climb out of the
// folder or start at the root mark an archive built to write elsewhere: it is refused whole.
void unpack_deno(const fs::path& zip_path, const fs::path& dest, const std::string& name, std::uint64_t max) {
    int code = 0;
    // libzip takes UTF-8 names on Windows too; string() would give the ANSI code page's, or throw.
    std::unique_ptr<zip_t, decltype(&zip_discard)> za(
        zip_open(path_text(zip_path).c_str(), ZIP_RDONLY, &code), &zip_discard);
    if (!za)
        throw Refusal("the Deno archive is damaged");
    std::optional<zip_uint64_t> found;
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    // All names are looked at before anything is unpacked, so a bad entry behind the wanted one
    // still refuses the archive.
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), 0);
        if (!raw)
            throw Refusal("the Deno archive is damaged");
        const std::string_view entry(raw);
        // Any ".." in the name refuses it, even inside a word as in "a..b", and the colon covers
        // drive names such as "C:x".
        if (entry.starts_with('/') || entry.starts_with('\\') || entry.find("..") != std::string_view::npos ||
            entry.find(':') != std::string_view::npos)
            throw Refusal("the Deno archive holds an entry outside its own folder (" + std::string(entry) +
                          ")");
        // The whole name must match, so "bin/deno" is not taken; of two equal names the later one
        // would be.
        if (entry == name)
            found = static_cast<zip_uint64_t>(i);
    }
    if (!found)
        throw Refusal("the Deno archive does not contain " + name);
    std::unique_ptr<zip_file_t, decltype(&zip_fclose)> zf(zip_fopen_index(za.get(), *found, 0), &zip_fclose);
    if (!zf)
        throw Refusal("the Deno archive is damaged");
    std::ofstream out(dest, std::ios::binary | std::ios::trunc);
    std::array<char, 64 * 1024> buf;
    std::uint64_t total = 0;
    while (true) {
        const zip_int64_t n = zip_fread(zf.get(), buf.data(), buf.size());
        if (n < 0)
            throw Refusal("the Deno archive is damaged");
        if (n == 0)
            break;
        // The bytes really unpacked are counted, not a size stated in the archive, and the sum is
        // tested before they are written.
        total += static_cast<std::uint64_t>(n);
        if (total > max)
            throw Refusal("the Deno archive unpacks to more than " + megabytes(max));
        out.write(buf.data(), static_cast<std::streamsize>(n));
        if (!out)
            throw Refusal("cannot write in " + path_text(dest.parent_path()));
    }
    out.close();
    if (!out)
        throw Refusal("cannot write in " + path_text(dest.parent_path()));
}

} // namespace

std::string ytdlp_asset_name() {
#if defined(_WIN32)
    return "yt-dlp.exe";
#elif defined(__APPLE__)
    return "yt-dlp_macos";
#elif defined(__aarch64__)
    return "yt-dlp_linux_aarch64";
#else
    return "yt-dlp_linux";
#endif
}

// The pair test for ARM Macs comes before the plain __APPLE__ one, which would match them first;
// platforms not named fall to the x86_64 Linux archive.
std::string deno_asset_name() {
#if defined(_WIN32)
    return "deno-x86_64-pc-windows-msvc.zip";
#elif defined(__APPLE__) && defined(__aarch64__)
    return "deno-aarch64-apple-darwin.zip";
#elif defined(__APPLE__)
    return "deno-x86_64-apple-darwin.zip";
#elif defined(__aarch64__)
    return "deno-aarch64-unknown-linux-gnu.zip";
#else
    return "deno-x86_64-unknown-linux-gnu.zip";
#endif
}

std::string engine_release_url() {
    const auto v = env_value("VORN_ENGINE_RELEASE_URL");
    // A variable set to nothing counts as unset, so the built-in address stays in use.
    return v && !v->empty() ? *v : std::string(build::ENGINE_RELEASE_URL);
}

std::string deno_release_url() {
    const auto v = env_value("VORN_DENO_RELEASE_URL");
    return v && !v->empty() ? *v : std::string(build::DENO_RELEASE_URL);
}

std::string digest_for(std::string_view sums, std::string_view asset, std::string& why) {
    std::vector<std::pair<std::string_view, std::string_view>> rows; // digest, name
    while (!sums.empty()) {
        const auto nl = sums.find('\n');
        const std::string_view line = trim(sums.substr(0, nl));
        sums = nl == std::string_view::npos ? std::string_view{} : sums.substr(nl + 1);
        if (line.empty())
            continue;
        const auto sp = line.find_first_of(" \t");
        const std::string_view digest = line.substr(0, sp);
        // A line with a bare digest has no blank in it, so its name stays empty. A digest followed
        // by " *deno.zip" gives "*deno.zip" here and "deno.zip" once the mark is gone.
        std::string_view name = sp == std::string_view::npos ? std::string_view{} : trim(line.substr(sp));
        if (name.starts_with('*')) // sha256sum's mark for a file read in binary mode
            name.remove_prefix(1);
        // One malformed line refuses the whole file; it is not passed over.
        if (!is_hex64(digest)) {
            why = "the release's checksum file could not be read";
            return {};
        }
        rows.emplace_back(digest, name);
    }
    // A file of a single bare digest is taken to be for the asset; otherwise a row must carry the
    // asset's exact name.
    if (rows.size() == 1 && rows[0].second.empty())
        return ascii_lower(rows[0].first);
    for (const auto& [digest, name] : rows)
        if (name == asset)
            return ascii_lower(digest);
    why = rows.empty() ? "the release's checksum file is empty"
                       : "the release's checksum file has no entry for " + std::string(asset);
    return {};
}

UpdateResult update_ytdlp(const ReleaseFetch& f) {
    return guarded(f, [&] {
        std::string why;
        const std::string sums = fetch_text(f, join_url(f.base_url, "SHA2-256SUMS"), 1 << 20);
        const std::string digest = digest_for(sums, f.asset, why);
        if (digest.empty())
            throw Refusal(why);

        VersionRecords records(f.records);
        UpdateResult r;
        const fs::path dest = f.engine_dir / (f.windows ? "yt-dlp.exe" : "yt-dlp");
        std::error_code ec;
        // What is installed is the release itself: nothing to fetch.
        if (fs::exists(dest, ec) && sha256_of(dest) == digest) {
            r.outcome = UpdateOutcome::up_to_date;
            auto v = records.find(dest);
            // An empty record is asked again here, while a look-up takes it as the answer. If the
            // program still gives no version, the outcome stays up_to_date with an empty version.
            if (!v || v->empty()) {
                const auto out = program_output(dest, {"--version"}, f.run_timeout);
                v = out ? ytdlp_version_of(*out) : std::nullopt;
                records.put(dest, v.value_or(""));
                records.save();
            }
            r.version = v.value_or("");
            return r;
        }

        // For "yt-dlp" this is ".yt-dlp.download". It lies beside dest, so install can rename it
        // within one folder.
        TempFile staged{f.engine_dir / ("." + path_text(dest.filename()) + ".download")};
        fetch_file(f, join_url(f.base_url, f.asset), staged.path);
        // Compared before the file is made runnable and started, so bytes that differ from the
        // published digest are not run.
        if (sha256_of(staged.path) != digest)
            throw Refusal("the download does not match the SHA-256 digest the release publishes for it");
        make_runnable(staged.path);
        // Run under its temporary name: a program that cannot start on this machine is refused
        // while the installed one is still untouched.
        const auto out = program_output(staged.path, {"--version"}, f.run_timeout);
        const auto version = out ? ytdlp_version_of(*out) : std::nullopt;
        if (!version)
            throw Refusal("the download is not a working yt-dlp: it did not answer with its version");
        check_not_older(*version, f.version_in_use, "yt-dlp");

        install(staged.path, dest);
        records.put(dest, *version);
        records.save();
        r.version = *version;
        // A file can be installed without being news: with 2025.01.15 in use from another folder
        // and the same version offered, it is put in place but reported as up_to_date. With
        // nothing in use it counts as updated.
        r.outcome = compare_versions(*version, f.version_in_use) > 0 || f.version_in_use.empty()
                        ? UpdateOutcome::updated
                        : UpdateOutcome::up_to_date;
        return r;
    });
}

UpdateResult update_deno(const ReleaseFetch& f) {
    return guarded(f, [&] {
        std::string why;
        const std::string sums = fetch_text(f, join_url(f.base_url, f.asset + ".sha256sum"), 1 << 16);
        const std::string digest = digest_for(sums, f.asset, why);
        if (digest.empty())
            throw Refusal(why);

        UpdateResult r;
        const std::string name = f.windows ? "deno.exe" : "deno";
        const fs::path dest = f.engine_dir / name;
        // Deno's digest is of the zip, so the installed program remembers which zip it came from.
        const fs::path origin = f.engine_dir / (name + ".sha256");
        VersionRecords records(f.records);
        std::error_code ec;
        // The remembered digest counts only while the program itself exists. A missing or empty
        // file leaves had empty, which never equals the digest, so the download goes on.
        if (fs::exists(dest, ec)) {
            std::ifstream in(origin);
            std::string had;
            in >> had;
            if (had == digest) {
                r.outcome = UpdateOutcome::up_to_date;
                r.version = f.version_in_use;
                return r;
            }
        }

        TempFile zip{f.engine_dir / ("." + f.asset + ".download")};
        fetch_file(f, join_url(f.base_url, f.asset), zip.path);
        if (sha256_of(zip.path) != digest)
            throw Refusal("the download does not match the SHA-256 digest the release publishes for it");
        TempFile staged{f.engine_dir / ("." + name + ".download")};
        unpack_deno(zip.path, staged.path, name, f.max_bytes);
        make_runnable(staged.path);
        const auto out = program_output(staged.path, {"--version"}, f.run_timeout);
        const auto version = out ? accepted_js_version(JsKind::deno, *out) : std::nullopt;
        if (!version)
            throw Refusal("the download is not a working Deno: it did not answer with its version");
        check_not_older(*version, f.version_in_use, "Deno");

        install(staged.path, dest);
        // Written after install: if that throws, the file still names the archive of the old
        // program. A stop between the two steps leaves a digest that does not match, so the next
        // update fetches again.
        write_file_atomically(origin, digest + "\n");
        records.put(dest, *version);
        records.save();
        r.version = *version;
        r.outcome = UpdateOutcome::updated;
        return r;
    });
}

std::string update_message(const UpdateResult& r, std::string_view what) {
    const QString w = QString::fromUtf8(what.data(), static_cast<qsizetype>(what.size()));
    const QString version = QString::fromStdString(r.version);
    switch (r.outcome) {
    case UpdateOutcome::updated:
        return QCoreApplication::translate("vorn::EngineUpdate", "%1 updated to %2")
            .arg(w, version)
            .toStdString();
    case UpdateOutcome::up_to_date:
        // update_ytdlp leaves the version empty when the installed program does not answer with
        // one; the brackets are then dropped.
        return (r.version.empty()
                    ? QCoreApplication::translate("vorn::EngineUpdate", "%1 is up to date").arg(w)
                    : QCoreApplication::translate("vorn::EngineUpdate", "%1 is up to date (%2)")
                          .arg(w, version))
            .toStdString();
    case UpdateOutcome::offline:
    case UpdateOutcome::busy:
    case UpdateOutcome::failed:
        break;
    }
    // Both values go in with one arg call, so a "%2" inside the reason, as in an escaped address,
    // is not taken for a marker.
    return QCoreApplication::translate("vorn::EngineUpdate", "%1 was not updated: %2")
        .arg(w, QString::fromStdString(r.reason))
        .toStdString();
}

} // namespace vorn
