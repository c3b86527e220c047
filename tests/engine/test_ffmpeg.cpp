/*
 * Checks how ffmpeg is fetched from a local HTTP server and how installed programs are found. The
 * fetch tests build a real ZIP, publish it with its SHA-256 digest, run the fetch, then compare
 * the returned path, the status texts in order and the contents of the ffmpeg folder. For a failed
 * fetch the number of statuses tells how far it got: one before the download, two at the download
 * or digest check, three while unpacking. The search tests lay out small files in temporary
 * folders and set PATH. Each case starts from a clean layout, so none depends on an earlier one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QCryptographicHash>

#include <zip.h>

#include "base/paths.h"
#include "base/text.h"
#include "engine/upkeep/ffmpeg.h"
#include "tests/support/http_server.h"
#include "tests/support/scoped_env.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::HttpServer;
using test::TempDir;

const std::string ARCHIVE_PATH = "/ffmpeg/builds/ffmpeg-release-essentials.zip";
const std::string DOWNLOADING = "Downloading ffmpeg (one time, ~80 MB)...";
const std::string EXTRACTING = "Extracting ffmpeg...";
const std::string FAILED = "ffmpeg download failed: ";

using Entries = std::vector<std::pair<std::string, std::string>>; // name, contents

// A real ZIP made with libzip; stored entries keep the contents visible in the bytes for damage tests.
std::string make_zip(const fs::path& file, const Entries& entries, bool store = false) {
    int err = 0;
    zip_t* za = zip_open(path_text(file).c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    if (!za)
        throw std::runtime_error("zip_open failed");
    for (const auto& [name, data] : entries) {
        // The last argument tells libzip not to free the buffer, and the bytes are not copied:
        // entries must stay alive until zip_close has read them.
        zip_source_t* src = zip_source_buffer(za, data.data(), data.size(), 0);
        const zip_int64_t idx = zip_file_add(za, name.c_str(), src, ZIP_FL_ENC_UTF_8);
        if (idx < 0)
            throw std::runtime_error("zip_file_add failed for " + name + ": " + zip_strerror(za));
        if (store)
            zip_set_file_compression(za, static_cast<zip_uint64_t>(idx), ZIP_CM_STORE, 0);
    }
    // libzip writes the archive on close, so the file can be read back only after this succeeds.
    if (zip_close(za) != 0)
        throw std::runtime_error("zip_close failed");
    return test::read_file(file);
}

std::string sha256_hex(const std::string& bytes) {
    return QCryptographicHash::hash(QByteArray::fromStdString(bytes), QCryptographicHash::Sha256)
        .toHex()
        .toStdString();
}

// b("build") gives "build/bin/", the kind of path under which the fetch accepts a program.
std::string b(const char* prefix) {
    return std::string(prefix) + "/bin/";
}

// A folder layout for one fetch: the ffmpeg folder under a temporary root, an archive server and the
// status texts the fetch reported.
struct Fetch {
    // Declared first and so destroyed last: the server is gone before the folder is removed.
    TempDir root;
    HttpServer srv;
    FfmpegConfig cfg;
    std::vector<std::string> statuses;

    Fetch() {
        cfg.dir = root / "app" / "ffmpeg";
        cfg.url = srv.url(ARCHIVE_PATH);
        cfg.timeout = 5s;
    }
    // Serves `bytes` as the archive and configures the matching digest.
    void publish(const std::string& bytes) {
        srv.serve(ARCHIVE_PATH, bytes);
        cfg.sha256 = sha256_hex(bytes);
    }
    void publish(const Entries& entries, bool store = false) {
        // The archive is built beside the ffmpeg folder and removed again, so that whatever a test
        // later finds under the root came from the fetch.
        publish(make_zip(root / "made.zip", entries, store));
        fs::remove(root / "made.zip");
    }
    std::optional<fs::path> run() {
        return fetch_ffmpeg([this](const std::string& s) { statuses.push_back(s); }, cfg);
    }
    std::optional<std::string> program(const char* name) const {
        const fs::path p = cfg.dir / name;
        if (!fs::exists(p))
            return std::nullopt;
        return test::read_file(p);
    }
    // Everything the folder holds, so a test can see that nothing stray was written.
    std::vector<std::string> folder() const {
        std::vector<std::string> out;
        // A folder that was not created counts as empty, so an empty result does not prove that it
        // exists.
        if (fs::exists(cfg.dir))
            for (const auto& e : fs::directory_iterator(cfg.dir))
                out.push_back(e.path().filename().string());
        // Directory iteration has no set order; sorting makes the list comparable with
        // both_names().
        std::sort(out.begin(), out.end());
        return out;
    }
};

std::vector<std::string> both_names() {
    std::vector<std::string> v{FFMPEG_NAME, FFPROBE_NAME};
    std::sort(v.begin(), v.end());
    return v;
}

TEST(FetchFfmpeg, UnpacksBothProgramsOnlyAndRemovesTheArchive) {
    Fetch f;
    // The decoys are a program outside bin and a different program inside it; neither may be
    // written.
    f.publish({{"ffmpeg-7.0-essentials_build/README.txt", "readme"},
               {b("ffmpeg-7.0-essentials_build") + FFMPEG_NAME, "FFMPEG BYTES"},
               {b("ffmpeg-7.0-essentials_build") + "ffplay", "player"},
               {"ffmpeg-7.0-essentials_build/doc/" + std::string(FFMPEG_NAME), "not in bin"},
               {b("ffmpeg-7.0-essentials_build") + FFPROBE_NAME, "FFPROBE BYTES"}});
    // The digest is compared without regard to letter case.
    for (auto& c : f.cfg.sha256)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));

    const auto got = f.run();
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, f.cfg.dir / FFMPEG_NAME);
    EXPECT_EQ(f.statuses, (std::vector<std::string>{DOWNLOADING, EXTRACTING}));
    EXPECT_EQ(f.program(FFMPEG_NAME), "FFMPEG BYTES");
    EXPECT_EQ(f.program(FFPROBE_NAME), "FFPROBE BYTES");
    EXPECT_EQ(f.folder(), both_names()); // no archive, no ffplay, no partial files
    // On POSIX have_ffmpeg passes over files without the run bit, so unpacking has to set it.
    const auto perms = fs::status(f.cfg.dir / FFMPEG_NAME).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none);
    EXPECT_NE(fs::status(f.cfg.dir / FFPROBE_NAME).permissions() & fs::perms::owner_exec, fs::perms::none);
    ASSERT_EQ(f.srv.requests().size(), 1u);
    EXPECT_EQ(f.srv.requests()[0].user_agent, "Mozilla/5.0");
    // What was unpacked is found next time without any fetch.
    EXPECT_EQ(have_ffmpeg(f.cfg), f.cfg.dir / FFMPEG_NAME);
}

TEST(FetchFfmpeg, EntryNamesNeverChooseWhereBytesGo) {
    // A good ffprobe goes into every archive, so the outcome depends on the ffmpeg entry alone.
    const std::string probe = b("x") + FFPROBE_NAME;
    // The match is case-sensitive, needs "/bin/" somewhere in the entry name and compares the last
    // part whole, so myffmpeg fails and x/bin/y/ffmpeg passes. The entry's folders only decide
    // whether it matches; the target is fixed to the ffmpeg folder.
    struct Case {
        std::string entry;
        bool unpacked;
    } cases[] = {
        {"../../bin/" + std::string(FFMPEG_NAME), true}, // lands in the ffmpeg folder, not two levels up
        {"/abs/bin/" + std::string(FFMPEG_NAME), true},  // lands in the ffmpeg folder, not in /abs
        {b("x") + "FFmpeg" + (std::string(FFMPEG_NAME).ends_with(".exe") ? ".exe" : ""), false},
        {"bin/" + std::string(FFMPEG_NAME), false},    // no "/" before bin
        {"x/bin/y/" + std::string(FFMPEG_NAME), true}, // the name holds "/bin/"
        {"x/binary/" + std::string(FFMPEG_NAME), false},
        {b("x") + FFMPEG_NAME + "/", false}, // a folder entry
        {b("x") + "my" + FFMPEG_NAME, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Fetch f;
        f.publish({{c.entry, "PROGRAM"}, {probe, "PROBE"}});
        const auto got = f.run();
        EXPECT_EQ(got.has_value(), c.unpacked);
        EXPECT_EQ(f.program(FFMPEG_NAME), c.unpacked ? std::optional<std::string>("PROGRAM") : std::nullopt);
        // Without its ffmpeg the archive is refused whole: ffprobe alone is not written.
        EXPECT_EQ(f.program(FFPROBE_NAME), c.unpacked ? std::optional<std::string>("PROBE") : std::nullopt);
        // Nothing was written beside or above the ffmpeg folder.
        std::vector<std::string> above;
        // Walks the whole root and drops paths inside the ffmpeg folder. The one left should be
        // its parent app, so a stray file next to it would fail the comparison.
        for (const auto& e : fs::recursive_directory_iterator(f.root.path()))
            if (!e.path().string().starts_with(f.cfg.dir.string()))
                above.push_back(e.path().string());
        EXPECT_EQ(above, std::vector<std::string>{(f.root / "app").string()});
        EXPECT_FALSE(fs::exists("/abs"));
        std::vector<std::string> want{DOWNLOADING, EXTRACTING};
        if (!c.unpacked)
            want.push_back(FAILED + "the archive does not contain " + FFMPEG_NAME);
        EXPECT_EQ(f.statuses, want);
    }
}

TEST(FetchFfmpeg, LaterMatchWinsAndOldProgramsAreReplaced) {
    Fetch f;
    fs::create_directories(f.cfg.dir);
    test::write_file(f.cfg.dir / FFMPEG_NAME, "old ffmpeg");
    // The second build lists ffprobe first, so the rule is tested for each program by itself and
    // not only for the last entry.
    f.publish({{b("first") + FFMPEG_NAME, "first ffmpeg"},
               {b("first") + FFPROBE_NAME, "first ffprobe"},
               {b("second") + FFPROBE_NAME, "second ffprobe"},
               {b("second") + FFMPEG_NAME, "second ffmpeg"}});
    ASSERT_TRUE(f.run());
    EXPECT_EQ(f.program(FFMPEG_NAME), "second ffmpeg");
    EXPECT_EQ(f.program(FFPROBE_NAME), "second ffprobe");
}

TEST(FetchFfmpeg, ArchiveWithoutAProgramNamesItAndWritesNothing) {
    const std::string p = FFMPEG_NAME, q = FFPROBE_NAME;
    // An entry with no bytes is reported as empty, separately from a missing one, since its name
    // was found.
    struct Case {
        const char* what;
        Entries entries;
        std::string why;
    } cases[] = {
        {"no ffprobe",
         {{"build/doc/readme.txt", "docs"}, {b("build") + p, "ffmpeg"}, {"build/" + q, "not in bin"}},
         "the archive does not contain " + q},
        {"no ffmpeg",
         {{b("build") + q, "ffprobe"}, {b("build") + "ffplay", "player"}},
         "the archive does not contain " + p},
        {"neither", {{"build/doc/readme.txt", "docs"}}, "the archive does not contain " + p + " or " + q},
        {"an empty ffprobe",
         {{b("build") + p, "ffmpeg"}, {b("build") + q, ""}},
         "the archive's " + q + " is empty"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fetch f;
        fs::create_directories(f.cfg.dir);
        test::write_file(f.cfg.dir / FFMPEG_NAME, "old ffmpeg");
        f.publish(c.entries);
        EXPECT_EQ(f.run(), std::nullopt);
        EXPECT_EQ(f.statuses, (std::vector<std::string>{DOWNLOADING, EXTRACTING, FAILED + c.why}));
        // The old program is neither replaced nor joined by a new one of another build; the archive goes.
        EXPECT_EQ(f.folder(), std::vector<std::string>{FFMPEG_NAME});
        EXPECT_EQ(f.program(FFMPEG_NAME), "old ffmpeg");
    }
}

// Sets the uncompressed size every header of a one-entry-per-name ZIP declares for entries of `from`
// bytes to `to`, as an archive that lies about its sizes would.
std::string declare_size(std::string zip, std::uint32_t from, std::uint32_t to) {
    // ZIP numbers are stored low byte first, so reading starts at the highest index: 5000 is
    // 0x1388 and lies in the file as 88 13 00 00.
    auto le32 = [](const std::string& s, std::size_t at) {
        std::uint32_t v = 0;
        // The cast to unsigned char keeps a byte such as 0x88 from being sign-extended and filling
        // the upper bits.
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | static_cast<unsigned char>(s[at + i]);
        return v;
    };
    int patched = 0;
    // The size stands in two places: 22 bytes into the local file header (PK 03 04) and 24 bytes
    // into the central directory record (PK 01 02). Both are changed so that neither gives away
    // the true size.
    for (const auto& [sig, offset] :
         {std::pair{std::string("PK\x03\x04"), 22}, {std::string("PK\x01\x02"), 24}})
        for (auto at = zip.find(sig); at != std::string::npos; at = zip.find(sig, at + 1))
            if (le32(zip, at + offset) == from) {
                // Written low byte first as well: 10 becomes 0A 00 00 00.
                for (int i = 0; i < 4; ++i)
                    zip[at + offset + i] = static_cast<char>((to >> (8 * i)) & 0xFF);
                ++patched;
            }
    // Stops a test that would otherwise run on an unchanged archive and prove nothing about false
    // sizes.
    if (patched == 0)
        throw std::runtime_error("no size to patch");
    return zip;
}

TEST(FetchFfmpeg, UnpackedSizeIsCappedAndNothingIsLeftBehind) {
    const std::string p = FFMPEG_NAME, q = FFPROBE_NAME;
    TempDir scratch;
    // Stored without compression and declared as 10 bytes, the ffmpeg entry still holds 5000; the
    // 5-byte ffprobe keeps its true size.
    const std::string liar =
        declare_size(make_zip(scratch / "liar.zip",
                              {{b("build") + p, std::string(5000, 'F')}, {b("build") + q, "probe"}}, true),
                     5000, 10);
    // Against the 4096 cap the cases come to 5000 + 5, 2500 + 2500, 2500 + 2500 + 5, and a
    // declared 10 + 5 that is really 5005. The third counts the earlier match too, although the
    // later one would replace it.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"one program over the cap", make_zip(scratch / "one.zip", {{b("build") + p, std::string(5000, 'F')},
                                                                    {b("build") + q, "probe"}})},
        {"together over the cap", make_zip(scratch / "two.zip", {{b("b") + p, std::string(2500, 'F')},
                                                                 {b("b") + q, std::string(2500, 'P')}})},
        {"a program matched twice counts twice",
         make_zip(scratch / "twice.zip", {{b("a") + p, std::string(2500, 'F')},
                                          {b("b") + p, std::string(2500, 'F')},
                                          {b("b") + q, "probe"}})},
        // The headers claim 10 bytes; only counting while writing sees the 5000.
        {"sizes declared falsely small", liar},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fetch f;
        f.cfg.max_unpacked = 4096;
        f.publish(c.bytes);
        EXPECT_EQ(f.run(), std::nullopt);
        ASSERT_EQ(f.statuses.size(), 3u);
        // The limit is printed in whole MB, and 4096 bytes come to 0.
        EXPECT_EQ(f.statuses[2], FAILED + "the archive unpacks to more than 0 MB, far more than any ffmpeg "
                                          "build; it was not unpacked");
        EXPECT_EQ(f.folder(), std::vector<std::string>{});
    }
    // At the cap exactly is still a build.
    Fetch f;
    // 5000 bytes of ffmpeg plus the 5 of "probe": the sum equals the cap, so the limit itself is
    // allowed.
    f.cfg.max_unpacked = 5005;
    f.publish({{b("build") + p, std::string(5000, 'F')}, {b("build") + q, "probe"}});
    EXPECT_EQ(f.run(), f.cfg.dir / FFMPEG_NAME);
    EXPECT_EQ(MAX_FFMPEG_UNPACKED, std::uint64_t{1} << 30);
    EXPECT_EQ(FfmpegConfig().max_unpacked, MAX_FFMPEG_UNPACKED);
}

TEST(FetchFfmpeg, DigestMismatchNeverOpensTheArchive) {
    for (const std::string& digest : {std::string(64, '0'), std::string()}) {
        SCOPED_TRACE("digest '" + digest + "'");
        Fetch f;
        f.publish({{b("build") + FFMPEG_NAME, "evil"}, {b("build") + FFPROBE_NAME, "evil"}});
        // Set after publish, which had stored the matching digest; the archive is otherwise
        // complete, so only this check can stop the fetch.
        f.cfg.sha256 = digest;
        EXPECT_EQ(f.run(), std::nullopt);
        // There is no extracting status between the two: the digest is checked before the archive
        // is opened.
        EXPECT_EQ(f.statuses,
                  (std::vector<std::string>{
                      DOWNLOADING,
                      FAILED + "the downloaded archive's SHA-256 digest does not match the expected one"}));
        EXPECT_EQ(f.folder(), std::vector<std::string>{}); // no archive, no programs
    }
}

TEST(FetchFfmpeg, DamagedArchivesFailAndLeaveNoHalfProgram) {
    const Entries entries = {{b("build") + FFMPEG_NAME, std::string(200000, 'F')},
                             {b("build") + FFPROBE_NAME, std::string(200000, 'P')}};
    TempDir scratch;
    const std::string good = make_zip(scratch / "good.zip", entries, true);
    // The same archive with one byte of the stored ffprobe changed: its checksum no longer matches.
    std::string bad_crc = good;
    // Searching for a long run of P skips the single P in the ZIP signatures and lands at the
    // start of the ffprobe data. The changed byte is the 501st of 200000, and as the data is
    // stored uncompressed, the rest of the archive's structure stays intact.
    bad_crc[bad_crc.find(std::string(1000, 'P')) + 500] = 'X';
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"not a zip at all", std::string(5000, 'j')},
        {"empty", ""},
        {"entry data damaged", bad_crc},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fetch f;
        // publish hashes the damaged bytes themselves, so the digest matches and the failure has
        // to come from reading the archive.
        f.publish(c.bytes);
        EXPECT_EQ(f.run(), std::nullopt);
        ASSERT_EQ(f.statuses.size(), 3u);
        EXPECT_EQ(f.statuses[1], EXTRACTING);
        EXPECT_TRUE(f.statuses[2].starts_with(FAILED + "the archive is damaged: ")) << f.statuses[2];
        // ffmpeg may have been unpacked before the damage was met; ffprobe must not exist half-written.
        EXPECT_FALSE(f.program(FFPROBE_NAME));
        for (const auto& name : f.folder())
            EXPECT_TRUE(name == FFMPEG_NAME) << name;
    }
}

TEST(FetchFfmpeg, NetworkFailuresTakeTheFailurePath) {
    // setup runs on a fresh Fetch in each round, after the defaults, so a case can change both the
    // server and the configuration.
    struct Case {
        const char* what;
        std::function<void(Fetch&)> setup;
        std::string expect_in_message;
    } cases[] = {
        {"error status", [](Fetch& f) { f.srv.serve(ARCHIVE_PATH, "no such file", 404); },
         "HTTP Error 404: Not Found"},
        {"stalled server",
         [](Fetch& f) {
             // Shorter than the usual 5 s to keep the test quick, and far below the 60 s stall, so
             // the client must give up first.
             f.cfg.timeout = 1s;
             f.srv.stall_mid_body(ARCHIVE_PATH, std::string(100000, 'z'), 2000, 60s);
         },
         "timed out"},
        {"truncated body", [](Fetch& f) { f.srv.truncate(ARCHIVE_PATH, std::string(1000, 'z'), 50000); },
         "transfer closed"},
        {"refused connection", [](Fetch& f) { f.cfg.url = "http://127.0.0.1:1" + ARCHIVE_PATH; }, "onnect"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fetch f;
        f.cfg.sha256 = std::string(64, 'a');
        c.setup(f);
        EXPECT_EQ(f.run(), std::nullopt);
        ASSERT_EQ(f.statuses.size(), 2u);
        EXPECT_EQ(f.statuses[0], DOWNLOADING);
        EXPECT_TRUE(f.statuses[1].starts_with(FAILED)) << f.statuses[1];
        EXPECT_NE(f.statuses[1].find(c.expect_in_message), std::string::npos) << f.statuses[1];
        EXPECT_EQ(f.folder(), std::vector<std::string>{}); // archive removed
    }
}

TEST(FetchFfmpeg, UntrustedCertificateIsRefused) {
    VORN_SKIP_UNDER_WINE("its TLS (Schannel) takes any server certificate unless the program names the "
                         "authority; refusing one is for a real Windows machine");
    HttpServer tls(HttpServer::Scheme::Https);
    Fetch f;
    // Built by hand because publish would put the archive on the plain HTTP server of f.
    const std::string zip =
        make_zip(f.root / "z.zip", {{b("b") + FFMPEG_NAME, "x"}, {b("b") + FFPROBE_NAME, "y"}});
    tls.serve(ARCHIVE_PATH, zip);
    f.cfg.url = tls.url(ARCHIVE_PATH);
    // The digest is right, so the refusal can only come from the certificate.
    f.cfg.sha256 = sha256_hex(zip);
    EXPECT_EQ(f.run(), std::nullopt);
    ASSERT_EQ(f.statuses.size(), 2u);
    EXPECT_NE(f.statuses[1].find("certificate"), std::string::npos) << f.statuses[1];
    EXPECT_EQ(f.folder(), std::vector<std::string>{});
}

TEST(FetchFfmpeg, FollowsRedirectChain) {
    Fetch f;
    f.publish({{b("b") + FFMPEG_NAME, "x"}, {b("b") + FFPROBE_NAME, "y"}});
    // The first hop gives a full URL and the second a bare path, so both forms of redirect target
    // are followed.
    f.srv.redirect("/start", f.srv.url("/hop"), 301);
    f.srv.redirect("/hop", ARCHIVE_PATH, 302);
    f.cfg.url = f.srv.url("/start");
    EXPECT_EQ(f.run(), f.cfg.dir / FFMPEG_NAME);
    EXPECT_EQ(f.program(FFPROBE_NAME), "y");
}

TEST(FetchFfmpeg, FolderThatCannotBeCreatedFailsBeforeAnyDownload) {
    Fetch f;
    f.publish({{b("b") + FFMPEG_NAME, "x"}, {b("b") + FFPROBE_NAME, "y"}});
    // A plain file named app blocks the creation of app/ffmpeg. The archive is published all the
    // same, so zero hits mean that the fetch did not ask for it.
    test::write_file(f.root / "app", "a file where the folder should go");
    EXPECT_EQ(f.run(), std::nullopt);
    ASSERT_EQ(f.statuses.size(), 1u);
    EXPECT_TRUE(f.statuses[0].starts_with(FAILED + "cannot create ")) << f.statuses[0];
    EXPECT_EQ(f.srv.hits(ARCHIVE_PATH), 0u);
}

TEST(FetchFfmpeg, DestinationThatCannotBeWrittenFails) {
    Fetch f;
    f.publish({{b("b") + FFMPEG_NAME, "x"}, {b("b") + FFPROBE_NAME, "y"}});
    // A folder that is not empty takes the program's name, so no file can be written or moved
    // there.
    fs::create_directories(f.cfg.dir / FFMPEG_NAME / "in the way");
    EXPECT_EQ(f.run(), std::nullopt);
    ASSERT_EQ(f.statuses.size(), 3u);
    EXPECT_TRUE(f.statuses[2].starts_with(FAILED + "cannot write ")) << f.statuses[2];
    EXPECT_FALSE(fs::exists(f.cfg.archive()));
}

TEST(FetchFfmpeg, WithoutAConfiguredDownloadTellsToInstallFfmpeg) {
    Fetch f;
    f.publish({{b("b") + FFMPEG_NAME, "x"}, {b("b") + FFPROBE_NAME, "y"}});
    f.cfg.url.clear();
    EXPECT_EQ(f.run(), std::nullopt);
    // The missing address is noticed before the downloading status, any request and the creation
    // of the folder.
    ASSERT_EQ(f.statuses.size(), 1u);
    EXPECT_TRUE(f.statuses[0].starts_with(FAILED)) << f.statuses[0];
    EXPECT_NE(f.statuses[0].find("install ffmpeg with your package manager"), std::string::npos);
    EXPECT_EQ(f.srv.requests().size(), 0u);
    EXPECT_FALSE(fs::exists(f.cfg.dir));
}

void make_program(const fs::path& p, bool runnable = true) {
    fs::create_directories(p.parent_path());
    // Content is needed because an empty file does not count as a program.
    test::write_file(p, "#!/bin/sh\n");
    fs::permissions(p, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

TEST(HaveFfmpeg, FolderFirstThenSearchPath) {
    VORN_SKIP_ON_WINDOWS("the cases are POSIX programs (no .exe, ':' between PATH entries, the run bit); "
                         "tests/windows finds ffmpeg.exe on a Windows PATH");
    TempDir t;
    const fs::path own = t / "own", p1 = t / "p1", p2 = t / "p2", p3 = t / "p3";
    // The ffmpeg folder counts only as a pair: with just one runnable program in it, both are
    // looked up on PATH. There each program is searched by itself, so they may lie in different
    // folders, and the result is the path of ffmpeg. An empty PATH entry, as in p1::p2, is passed
    // over.
    struct Case {
        const char* what;
        std::vector<fs::path> programs;     // runnable files to create
        std::vector<fs::path> not_runnable; // files without the run bit
        std::string path_value;
        std::optional<fs::path> want;
    } cases[] = {
        {"both in the folder, PATH ignored",
         {own / FFMPEG_NAME, own / FFPROBE_NAME, p1 / "ffmpeg", p1 / "ffprobe"},
         {},
         p1.string(),
         own / FFMPEG_NAME},
        {"only ffmpeg in the folder, both on PATH",
         {own / FFMPEG_NAME, p1 / "ffmpeg", p1 / "ffprobe"},
         {},
         p1.string(),
         p1 / "ffmpeg"},
        {"ffmpeg on PATH, no ffprobe anywhere", {p1 / "ffmpeg"}, {}, p1.string(), std::nullopt},
        {"the two in different folders",
         {p1 / "ffmpeg", p2 / "ffprobe"},
         {},
         p1.string() + ":" + p2.string(),
         p1 / "ffmpeg"},
        {"first PATH folder wins",
         {p1 / "ffmpeg", p2 / "ffmpeg", p2 / "ffprobe"},
         {},
         p2.string() + ":" + p1.string(),
         p2 / "ffmpeg"},
        {"a file without the run bit is not a program",
         {p2 / "ffmpeg", p2 / "ffprobe"},
         {p1 / "ffmpeg"},
         p1.string() + "::" + p2.string(),
         p2 / "ffmpeg"},
        {"a folder named ffmpeg is not a program", {p3 / "ffprobe"}, {}, p3.string(), std::nullopt},
        {"programs in the folder without the run bit: PATH",
         {p1 / "ffmpeg", p1 / "ffprobe"},
         {own / FFMPEG_NAME, own / FFPROBE_NAME},
         p1.string(),
         p1 / "ffmpeg"},
        {"nothing anywhere", {}, {}, "", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& d : {own, p1, p2, p3})
            fs::remove_all(d);
        // Made again in each round after the wipe; it matters to the case whose PATH is p3, where
        // a folder bears the program's name.
        fs::create_directories(p3 / "ffmpeg");
        for (const auto& p : c.programs)
            make_program(p);
        for (const auto& p : c.not_runnable)
            make_program(p, false);
        test::ScopedEnv path("PATH", c.path_value);
        FfmpegConfig cfg;
        cfg.dir = own;
        EXPECT_EQ(have_ffmpeg(cfg), c.want);
    }
}

// An interrupted copy or a placeholder leaves an empty file; it is no program, wherever it lies.
TEST(HaveFfmpeg, EmptyFilesAreNotPrograms) {
    VORN_SKIP_ON_WINDOWS("the cases are POSIX programs (no .exe, ':' between PATH entries, the run bit); "
                         "tests/windows finds ffmpeg.exe on a Windows PATH");
    TempDir t;
    const fs::path own = t / "own", p1 = t / "p1", p2 = t / "p2";
    // In the last case p1 is the only PATH folder, so once its ffprobe is empty there is no second
    // place to look, and the good ffmpeg alone is not enough.
    struct Case {
        const char* what;
        // These are made as good programs first and then emptied, so in each case the missing
        // content is the only fault.
        std::vector<fs::path> empty;
        std::string path_value;
        std::optional<fs::path> want;
    } cases[] = {
        {"empty ffprobe in the folder: PATH", {own / FFPROBE_NAME}, p2.string(), p2 / "ffmpeg"},
        {"empty ffmpeg in the folder: PATH", {own / FFMPEG_NAME}, p2.string(), p2 / "ffmpeg"},
        {"empty ffmpeg first on PATH: the next",
         {own / FFPROBE_NAME, p1 / "ffmpeg"},
         p1.string() + ":" + p2.string(),
         p2 / "ffmpeg"},
        {"empty ffprobe on PATH, no other", {own / FFPROBE_NAME, p1 / "ffprobe"}, p1.string(), std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& d : {own, p1, p2})
            fs::remove_all(d);
        for (const auto& p : {own / FFMPEG_NAME, own / FFPROBE_NAME, p1 / "ffmpeg", p1 / "ffprobe",
                              p2 / "ffmpeg", p2 / "ffprobe"})
            make_program(p);
        for (const auto& p : c.empty) {
            test::write_file(p, "");
            // The run bit is set again so that a file cannot be rejected for lacking it.
            fs::permissions(p, fs::perms::owner_all);
        }
        test::ScopedEnv path("PATH", c.path_value);
        FfmpegConfig cfg;
        cfg.dir = own;
        EXPECT_EQ(have_ffmpeg(cfg), c.want);
    }
}

TEST(HaveFfmpeg, EmptyPathEntriesNeverMeanTheCurrentFolder) {
    TempDir t;
    make_program(t / "ffmpeg");
    make_program(t / "ffprobe");
    const fs::path old = fs::current_path();
    fs::current_path(t.path());
    // The value ":" holds two empty entries, which a POSIX shell would take as the current folder,
    // where both programs now lie.
    const auto found = find_on_path("ffmpeg", ":");
    // Restored before the check and before t removes its folder, so that later tests do not run in
    // a deleted directory.
    fs::current_path(old);
    EXPECT_EQ(found, std::nullopt);
}

TEST(EngineEnvWithFfmpeg, FillsOnlyAMissingFolderAndKeepsTheRest) {
    TempDir t;
    const fs::path own = t / "own";
    // PATH names a folder that does not exist, so an ffmpeg installed on the machine cannot turn
    // up in the case where none is found.
    test::ScopedEnv path("PATH", (t / "nothing-here").string());
    FfmpegConfig cfg;
    cfg.dir = own;
    EngineEnv base;
    base.ytdlp = "/opt/yt-dlp";
    base.extra_env = {{"A", "1"}};
    struct Case {
        const char* what;
        bool programs_in_folder;
        fs::path given;
        fs::path want;
    } cases[] = {
        {"found: its folder", true, {}, own},
        {"a folder already named wins", true, "/elsewhere", "/elsewhere"},
        {"none found: still none", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(own);
        if (c.programs_in_folder) {
            make_program(own / FFMPEG_NAME);
            make_program(own / FFPROBE_NAME);
        }
        EngineEnv env = base;
        env.ffmpeg_dir = c.given;
        const EngineEnv got = engine_env_with_ffmpeg(env, cfg);
        EXPECT_EQ(got.ffmpeg_dir, c.want);
        // The remaining fields must pass through unchanged; the path need not exist, as it is only
        // compared here.
        EXPECT_EQ(got.ytdlp, base.ytdlp);
        EXPECT_EQ(got.extra_env, base.extra_env);
    }
}

} // namespace
} // namespace vorn
