/*
 * Finds an ffmpeg and ffprobe pair to use, or downloads one. have_ffmpeg looks in the configured
 * folder and then on PATH, while fetch_ffmpeg fills that same folder, so a fetched pair is found
 * first from then on. A fetch downloads the archive, compares its digest and only then unpacks the
 * two programs. Helpers report trouble by throwing, and fetch_ffmpeg turns that into a status text
 * and an empty result. engine_env_with_ffmpeg passes the found folder on to the engine and never
 * downloads.
 */
#include "engine/ffmpeg.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#ifndef _WIN32
#include <unistd.h>
#endif

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <zip.h>

#include "base/env.h"
#include "base/paths.h"
#include "net/http.h"
#include "vorn/build_config.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

#ifdef _WIN32
constexpr char PATH_SEP = ';';
#else
constexpr char PATH_SEP = ':';
#endif

// Failures inside a fetch; their text is what the user sees after "ffmpeg download failed: ".
struct FetchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps empty parts: "a::b" split at ':' gives "a", "" and "b", and an empty string gives one
// empty part. Callers that must not act on empty parts skip them themselves.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        auto pos = s.find(sep, start);
        out.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            return out;
        start = pos + 1;
    }
}

// Folds only A to Z, so the result does not depend on the locale. It serves both file extensions
// and hex digests.
bool iequals_ascii(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lo = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lo(a[i]) != lo(b[i]))
            return false;
    }
    return true;
}

// Errors while looking at the path count as "not a program" instead of throwing. On Windows being
// a regular file is enough, since find_on_path already chooses names by extension; elsewhere the
// user must also have execute permission.
bool is_program(const fs::path& p) {
    std::error_code ec;
    if (!fs::is_regular_file(p, ec))
        return false;
#ifdef _WIN32
    return true;
#else
    return ::access(p.c_str(), X_OK) == 0;
#endif
}

// Removes the archive on every way out of a fetch, success or failure; a failed removal is ignored.
struct ArchiveGuard {
    fs::path path;
    ~ArchiveGuard() {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

// Gives the digest as 64 lowercase hex characters. The path goes through UTF-16 so that names
// outside ASCII reach QFile intact.
std::string hex_digest_of(const fs::path& file) {
    QFile f(QString::fromStdU16String(file.u16string()));
    if (!f.open(QIODevice::ReadOnly))
        throw FetchError("cannot read the archive: " + f.errorString().toStdString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // Streamed in chunks: the archive is never held in memory as a whole.
    if (!hash.addData(&f))
        throw FetchError("cannot read the archive: " + f.errorString().toStdString());
    return hash.result().toHex().toStdString();
}

struct ZipCloser {
    // The archive is only read, so it is discarded rather than closed: there are no changes to
    // write back.
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string zip_error_text(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    // The text belongs to err, so it is copied into a string before zip_error_fini releases it.
    std::string s = zip_error_strerror(&err);
    zip_error_fini(&err);
    return s;
}

// Streams one entry into dest. The bytes go to a neighbouring temporary file first and replace dest
// only when complete, so a failure part-way never leaves a truncated program that would later be
// taken for a usable one.
void unpack_entry(zip_t* za, zip_uint64_t index, const fs::path& dest) {
    std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za, index, 0));
    if (!zf)
        throw FetchError(std::string("the archive is damaged: ") + zip_strerror(za));
    const fs::path part = fs::path(dest) += ".part";
    // Declared outside the stream's block, so on a throw the stream closes first and the file is
    // removed after; Windows refuses to delete a file that is still open.
    struct PartGuard {
        const fs::path& p;
        bool keep = false;
        ~PartGuard() {
            std::error_code ec;
            if (!keep)
                fs::remove(p, ec);
        }
    } guard{part};
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out)
            throw FetchError("cannot write " + dest.string());
        std::array<char, 64 * 1024> buf;
        while (true) {
            const zip_int64_t n = zip_fread(zf.get(), buf.data(), buf.size());
            // A negative count is a read or decompression error, while zero is the normal end of
            // the entry.
            if (n < 0)
                throw FetchError(std::string("the archive is damaged: ") +
                                 zip_error_strerror(zip_file_get_error(zf.get())));
            if (n == 0)
                break;
            out.write(buf.data(), static_cast<std::streamsize>(n));
            if (!out)
                throw FetchError("cannot write " + dest.string());
        }
        // Closing flushes the last buffered bytes, so a full disk may show only here. The
        // destructor would close the file too, but would drop the error.
        out.close();
        if (!out)
            throw FetchError("cannot write " + dest.string());
    }
    std::error_code ec;
#ifndef _WIN32
    // Set before the rename, so the program is already runnable when it appears under its final
    // name. A newly written file has no execute permission of its own.
    fs::permissions(part,
                    fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::replace, ec);
    if (ec)
        throw FetchError("cannot make " + dest.string() + " runnable: " + ec.message());
#endif
    fs::rename(part, dest, ec);
    if (ec)
        throw FetchError("cannot write " + dest.string() + ": " + ec.message());
    // After the rename nothing is left under the temporary name, so the guard has nothing to
    // remove.
    guard.keep = true;
}

// Takes only entries with "/bin/" in their path whose last part is exactly a wanted name. An
// archive lacking one of the programs raises no error here; fetch_ffmpeg looks for both files
// afterwards.
void unpack(const fs::path& archive, const FfmpegConfig& cfg) {
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> za(
        zip_open(archive.string().c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!za)
        throw FetchError("the archive is damaged: " + zip_error_text(code));
    // The destination depends only on the wanted base name, never on the folders an entry names, so no
    // entry can choose where its bytes land.
    const std::pair<std::string, fs::path> wanted[] = {{FFMPEG_NAME, cfg.ffmpeg_exe()},
                                                       {FFPROBE_NAME, cfg.ffprobe_exe()}};
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(za.get(), static_cast<zip_uint64_t>(i), 0);
        if (!raw)
            throw FetchError(std::string("the archive is damaged: ") + zip_strerror(za.get()));
        const std::string_view name(raw);
        if (name.find("/bin/") == std::string_view::npos)
            continue;
        const auto slash = name.rfind('/');
        const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
        for (const auto& [want, dest] : wanted)
            if (base == want)
                unpack_entry(za.get(), static_cast<zip_uint64_t>(i), dest);
    }
}

} // namespace

FfmpegConfig::FfmpegConfig()
    : dir(paths().ffmpeg_dir), url(build::FFMPEG_URL), sha256(build::FFMPEG_SHA256) {}

fs::path FfmpegConfig::ffmpeg_exe() const {
    return dir / FFMPEG_NAME;
}
fs::path FfmpegConfig::ffprobe_exe() const {
    return dir / FFPROBE_NAME;
}
fs::path FfmpegConfig::archive() const {
    return dir / "ffmpeg.zip";
}

// Folders are tried in PATH order, and within a folder the names in extension order, so an earlier
// folder wins whatever the extension. Both variables come in as arguments, which lets a caller
// search any list without touching the environment.
std::optional<fs::path> find_on_path(const std::string& name, const std::string& path_value,
                                     const std::string& pathext_value) {
    std::vector<std::string> names;
#ifdef _WIN32
    std::string exts = pathext_value.empty() ? std::string(".COM;.EXE;.BAT;.CMD") : pathext_value;
    bool has_ext = false;
    // With ".COM;.EXE", the name "ffprobe.exe" already ends in a listed extension and is searched
    // as it stands, while "ffprobe" becomes "ffprobe.COM" and then "ffprobe.EXE".
    for (const auto& e : split(exts, ';'))
        if (!e.empty() && name.size() >= e.size() && iequals_ascii(name.substr(name.size() - e.size()), e))
            has_ext = true;
    if (has_ext)
        names.push_back(name);
    else
        for (const auto& e : split(exts, ';'))
            if (!e.empty())
                names.push_back(name + e);
#else
    (void)pathext_value;
    names.push_back(name);
#endif
    // An empty entry would mean the current folder; programs are never picked up from there.
    for (const auto& folder : split(path_value, PATH_SEP)) {
        if (folder.empty())
            continue;
        for (const auto& n : names) {
            fs::path candidate = fs::path(folder) / n;
            if (is_program(candidate))
                return candidate;
        }
    }
    return std::nullopt;
}

std::optional<fs::path> have_ffmpeg(const FfmpegConfig& cfg) {
    std::error_code ec;
    // Both programs must be present; a folder holding just one is passed over and PATH is searched
    // instead.
    if (!cfg.dir.empty() && fs::is_regular_file(cfg.ffmpeg_exe(), ec) &&
        fs::is_regular_file(cfg.ffprobe_exe(), ec))
        return cfg.ffmpeg_exe();
    const std::string path_value = env_value("PATH").value_or("");
    const std::string pathext_value = env_value("PATHEXT").value_or("");
    auto ffmpeg = find_on_path("ffmpeg", path_value, pathext_value);
    if (ffmpeg && find_on_path("ffprobe", path_value, pathext_value))
        return ffmpeg;
    return std::nullopt;
}

std::optional<fs::path> fetch_ffmpeg(const StatusFn& status, const FfmpegConfig& cfg) {
    auto say = [&](const std::string& text) {
        if (status)
            status(text);
    };
    auto failed = [&](const std::string& why) -> std::optional<fs::path> {
        say("ffmpeg download failed: " + why);
        return std::nullopt;
    };
    // The configuration is checked before anything touches the disk or the network.
    if (cfg.url.empty())
        return failed(
            "this build has no ffmpeg download configured; install ffmpeg with your package manager");
    if (cfg.dir.empty())
        return failed("no folder for ffmpeg is known");

    std::error_code ec;
    fs::create_directories(cfg.dir, ec);
    if (ec)
        return failed("cannot create " + cfg.dir.string() + ": " + ec.message());

    say("Downloading ffmpeg (one time, ~80 MB)...");
    std::string error;
    {
        // The guard exists before the download starts, so a partial archive is removed as well.
        // Its block ends before the error is reported, so the archive is already gone by then.
        ArchiveGuard guard{cfg.archive()};
        try {
            HttpRequest req;
            req.url = cfg.url;
            req.user_agent = "Mozilla/5.0";
            req.timeout = cfg.timeout;
            req.ca_file = cfg.ca_file;
            http_download(req, guard.path);

            const std::string digest = hex_digest_of(guard.path);
            // An empty expected digest counts as a mismatch, so a build without one unpacks
            // nothing. This test must stay ahead of unpack, which writes the programs to where
            // have_ffmpeg looks. Letter case is ignored because the configured digest may be in
            // capitals.
            if (cfg.sha256.empty() || !iequals_ascii(digest, cfg.sha256))
                throw FetchError("the downloaded archive's SHA-256 digest does not match the expected one");

            say("Extracting ffmpeg...");
            unpack(guard.path, cfg);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty())
        return failed(error);
    // unpack can finish without having met both names, so success is judged by the files
    // themselves.
    if (fs::is_regular_file(cfg.ffmpeg_exe(), ec) && fs::is_regular_file(cfg.ffprobe_exe(), ec))
        return cfg.ffmpeg_exe();
    return std::nullopt;
}

// A folder the caller already set is kept. env is taken by value, so the caller's own copy stays
// as it was, and it comes back unchanged when no pair is found.
EngineEnv engine_env_with_ffmpeg(EngineEnv env, const FfmpegConfig& cfg) {
    if (env.ffmpeg_dir.empty())
        if (auto ffmpeg = have_ffmpeg(cfg))
            env.ffmpeg_dir = ffmpeg->parent_path();
    return env;
}

} // namespace vorn
