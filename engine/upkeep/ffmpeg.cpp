#include "engine/upkeep/ffmpeg.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <system_error>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>

#include <zip.h>

#include "base/env.h"
#include "base/paths.h"
#include "base/pathsearch.h"
#include "base/text.h"
#include "net/http.h"
#include "vorn/build_config.h"

namespace vorn {

namespace fs = std::filesystem;

namespace {

// Failures inside a fetch; their text is what the user sees after "ffmpeg download failed: ".
struct FetchError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Removes the archive on every way out of a fetch, success or failure; a failed removal is ignored.
struct ArchiveGuard {
    fs::path path;
    ~ArchiveGuard() {
        std::error_code ec;
        fs::remove(path, ec);
    }
};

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
    void operator()(zip_t* z) const { zip_discard(z); }
};
struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};

std::string zip_error_text(int code) {
    zip_error_t err;
    zip_error_init_with_code(&err, code);
    std::string s = zip_error_strerror(&err);
    zip_error_fini(&err);
    return s;
}

std::string in_megabytes(std::uint64_t bytes) {
    return std::to_string(bytes / (1024 * 1024)) + " MB";
}

// Unpacked bytes counted against the cap across every entry of one archive.
struct Budget {
    std::uint64_t cap;
    std::uint64_t used = 0;
    void take(std::uint64_t n) {
        if (n > cap - used)
            throw FetchError("the archive unpacks to more than " + in_megabytes(cap) +
                             ", far more than any ffmpeg build; it was not unpacked");
        used += n;
    }
};

// Streams one entry into part, replacing what it held. The count is kept while writing, not only from
// the sizes the archive declares, because those are the archive's own claim.
void unpack_entry(zip_t* za, zip_uint64_t index, const fs::path& part, const fs::path& dest, Budget& budget) {
    std::unique_ptr<zip_file_t, ZipFileCloser> zf(zip_fopen_index(za, index, 0));
    if (!zf)
        throw FetchError(std::string("the archive is damaged: ") + zip_strerror(za));
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    if (!out)
        throw FetchError("cannot write " + path_text(dest));
    std::array<char, 64 * 1024> buf;
    while (true) {
        const zip_int64_t n = zip_fread(zf.get(), buf.data(), buf.size());
        if (n < 0)
            throw FetchError(std::string("the archive is damaged: ") +
                             zip_error_strerror(zip_file_get_error(zf.get())));
        if (n == 0)
            break;
        budget.take(static_cast<std::uint64_t>(n));
        out.write(buf.data(), static_cast<std::streamsize>(n));
        if (!out)
            throw FetchError("cannot write " + path_text(dest));
    }
    out.close();
    if (!out)
        throw FetchError("cannot write " + path_text(dest));
}

// The base name of a wanted program for an entry name, or nothing for every other entry.
std::optional<std::size_t> wanted_index(std::string_view name) {
    if (name.find("/bin/") == std::string_view::npos)
        return std::nullopt;
    const auto slash = name.rfind('/');
    const std::string_view base = slash == std::string_view::npos ? name : name.substr(slash + 1);
    if (base == FFMPEG_NAME)
        return 0;
    if (base == FFPROBE_NAME)
        return 1;
    return std::nullopt;
}

// The bytes go to neighbouring temporary files first, and both replace the programs only when the whole
// archive has been read, so a failure part-way leaves no truncated program that would later be taken for
// a usable one, and never one new program beside an old one of another build.
struct Staged {
    fs::path part, dest;
    bool written = false;
    ~Staged() {
        std::error_code ec;
        fs::remove(part, ec);
    }
};

void unpack_into(const fs::path& archive, const fs::path& dir, std::uint64_t max_bytes) {
    int code = 0;
    std::unique_ptr<zip_t, ZipCloser> za(
        zip_open(path_text(archive).c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!za)
        throw FetchError("the archive is damaged: " + zip_error_text(code));
    // The destination depends only on the wanted base name, never on the folders an entry names, so no
    // entry can choose where its bytes land.
    Staged staged[] = {{fs::path(dir / FFMPEG_NAME) += ".part", dir / FFMPEG_NAME},
                       {fs::path(dir / FFPROBE_NAME) += ".part", dir / FFPROBE_NAME}};
    std::vector<std::pair<zip_uint64_t, std::size_t>> matches; // entry, program
    Budget declared{max_bytes};
    const zip_int64_t count = zip_get_num_entries(za.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(za.get(), index, 0);
        if (!raw)
            throw FetchError(std::string("the archive is damaged: ") + zip_strerror(za.get()));
        const auto which = wanted_index(raw);
        if (!which)
            continue;
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za.get(), index, 0, &st) != 0)
            throw FetchError(std::string("the archive is damaged: ") + zip_strerror(za.get()));
        if (st.valid & ZIP_STAT_SIZE)
            declared.take(st.size);
        matches.emplace_back(index, *which);
    }
    // Nothing is written for an archive that cannot give both programs: one alone is of no use.
    const bool has[] = {std::ranges::any_of(matches, [](const auto& m) { return m.second == 0; }),
                        std::ranges::any_of(matches, [](const auto& m) { return m.second == 1; })};
    if (!has[0] || !has[1])
        throw FetchError(std::string("the archive does not contain ") +
                         (!has[0] && !has[1] ? std::string(FFMPEG_NAME) + " or " + FFPROBE_NAME
                          : !has[0]          ? FFMPEG_NAME
                                             : FFPROBE_NAME));
    // Entries that match twice are both written, in order; the later one wins.
    Budget written{max_bytes};
    for (const auto& [index, which] : matches)
        unpack_entry(za.get(), index, staged[which].part, staged[which].dest, written);
    for (auto& s : staged) {
        std::error_code ec;
        if (fs::file_size(s.part, ec) == 0 && !ec)
            throw FetchError("the archive's " + path_text(s.dest.filename()) + " is empty");
#ifndef _WIN32
        fs::permissions(s.part,
                        fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                            fs::perms::others_read | fs::perms::others_exec,
                        fs::perm_options::replace, ec);
        if (ec)
            throw FetchError("cannot make " + path_text(s.dest) + " runnable: " + ec.message());
#endif
    }
    for (auto& s : staged) {
        std::error_code ec;
        fs::rename(s.part, s.dest, ec);
        if (ec)
            throw FetchError("cannot write " + path_text(s.dest) + ": " + ec.message());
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

std::optional<std::string> unpack_ffmpeg(const fs::path& archive, const fs::path& dir,
                                         std::uint64_t max_unpacked) {
    try {
        unpack_into(archive, dir, max_unpacked);
        return std::nullopt;
    } catch (const std::exception& e) {
        return std::string(e.what());
    }
}

std::optional<fs::path> have_ffmpeg(const FfmpegConfig& cfg) {
    if (!cfg.dir.empty() && is_program(cfg.ffmpeg_exe()) && is_program(cfg.ffprobe_exe()))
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
    if (cfg.url.empty())
        return failed(
            "this build has no ffmpeg download configured; install ffmpeg with your package manager");
    if (cfg.dir.empty())
        return failed("no folder for ffmpeg is known");

    std::error_code ec;
    fs::create_directories(cfg.dir, ec);
    if (ec)
        return failed("cannot create " + path_text(cfg.dir) + ": " + ec.message());

    say("Downloading ffmpeg (one time, ~80 MB)...");
    std::string error;
    {
        ArchiveGuard guard{cfg.archive()};
        try {
            HttpRequest req;
            req.url = cfg.url;
            req.user_agent = "Mozilla/5.0";
            req.timeout = cfg.timeout;
            req.ca_file = cfg.ca_file;
            http_download(req, guard.path);

            const std::string digest = hex_digest_of(guard.path);
            if (cfg.sha256.empty() || ascii_lower(digest) != ascii_lower(cfg.sha256))
                throw FetchError("the downloaded archive's SHA-256 digest does not match the expected one");

            say("Extracting ffmpeg...");
            if (auto why = unpack_ffmpeg(guard.path, cfg.dir, cfg.max_unpacked))
                throw FetchError(*why);
        } catch (const std::exception& e) {
            error = e.what();
        }
    }
    if (!error.empty())
        return failed(error);
    if (is_program(cfg.ffmpeg_exe()) && is_program(cfg.ffprobe_exe()))
        return cfg.ffmpeg_exe();
    return std::nullopt;
}

EngineEnv engine_env_with_ffmpeg(EngineEnv env, const FfmpegConfig& cfg) {
    if (env.ffmpeg_dir.empty())
        if (auto ffmpeg = have_ffmpeg(cfg))
            env.ffmpeg_dir = ffmpeg->parent_path();
    return env;
}

} // namespace vorn
