#include "tests/support/fake_release.h"

#include <QByteArray>
#include <QCryptographicHash>

#include <zip.h>

#include "base/text.h"
#include "tests/support/tempdir.h"

namespace vorn::test {

namespace fs = std::filesystem;

// Callers should run the returned path, since on Windows it can differ from the one passed in.
fs::path write_program(const fs::path& file, const std::string& body) {
    fs::create_directories(file.parent_path());
#ifdef _WIN32
    // Windows runs programs, not scripts: the program is the stand-in that runs the script of its name
    // beside it on this machine (tests/windows/forward). A .cmd or .bat stays the script it names.
    if (file.extension() != ".cmd" && file.extension() != ".bat") {
        // An .exe ending is taken off first so that program_path does not double it.
        const fs::path exe =
            program_path(file.extension() == ".exe" ? fs::path(file).replace_extension() : file);
        write_file(fs::path(exe).replace_extension(), "#!/bin/sh\n" + body + "\n");
        fs::copy_file(VORN_FORWARD_EXE, exe, fs::copy_options::overwrite_existing);
        return exe;
    }
#endif
    write_file(file, "#!/bin/sh\n" + body + "\n");
    // Sets the mode to exactly 755, because the script cannot be started by its path without
    // execute permission.
    fs::permissions(file, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    return file;
}

fs::path program_path(const fs::path& file) {
#ifdef _WIN32
    // Appended, not replaced, so a name with a dot keeps it: tool-1.2 becomes tool-1.2.exe.
    fs::path exe = file;
    exe += ".exe";
    return exe;
#else
    return file;
#endif
}

std::string version_script(const std::string& version) {
    return "if [ \"$1\" = --version ]; then echo " + version + "; fi\nexit 0";
}

std::string ytdlp_wrapper(const std::string& version, const fs::path& log) {
    // Version queries exit before the log line, so the log gets one line for each real run. The
    // exec then replaces the shell, making output and exit status those of yt-dlp itself.
    return "if [ \"$1\" = --version ]; then echo " + version + "; exit 0; fi\necho \"$0\" >> '" +
           log.string() + "'\nexec /usr/bin/yt-dlp \"$@\"";
}

std::string deno_script(const std::string& version) {
    return "if [ \"$1\" = --version ]; then echo 'deno " + version +
           " (stable, release, x86_64-unknown-linux-gnu)'; echo 'v8 13.0'; fi\nexit 0";
}

std::string sha256_hex(std::string_view bytes) {
    return QCryptographicHash::hash(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())),
                                    QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

std::string zip_bytes(const std::vector<std::pair<std::string, std::string>>& entries) {
    TempDir dir;
    const fs::path file = dir / "a.zip";
    int err = 0;
    zip_t* z = zip_open(path_text(file).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const auto& [name, contents] : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so
        // entries must outlive that call.
        zip_source_t* src = zip_source_buffer(z, contents.data(), contents.size(), 0);
        zip_file_add(z, name.c_str(), src, ZIP_FL_ENC_UTF_8);
    }
    // The archive is written out here, so the file can be read back only afterwards.
    zip_close(z);
    return read_file(file);
}

void FakeRelease::publish_ytdlp(const std::string& asset, const std::string& bytes) {
    srv_.serve(path(asset), bytes);
    // The asset's line sits between lines for other names with other digests, so a reader must
    // pick it by name, not by position.
    srv_.serve(path("SHA2-256SUMS"), sha256_hex("other") + "  yt-dlp\n" + sha256_hex(bytes) + "  " + asset +
                                         "\n" + sha256_hex("zip") + "  yt-dlp.tar.gz\n");
}

void FakeRelease::publish_deno(const std::string& asset, const std::string& zip) {
    srv_.serve(path(asset), zip);
    srv_.serve(path(asset + ".sha256sum"), sha256_hex(zip) + "  " + asset + "\n");
}

} // namespace vorn::test
