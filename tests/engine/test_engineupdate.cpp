// Updating the engine from a loopback HTTPS release server with a test certificate authority. The fake
// releases are real programs made by the test; every bad release leaves the previous engine in use and
// nothing half-written in the engine folder.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <QLockFile>
#include <QString>

#include "engine/upkeep/enginefind.h"
#include "engine/upkeep/engineupdate.h"
#include "tests/support/fake_release.h"
#include "tests/support/scoped_env.h"
#include "tests/support/tempdir.h"

namespace vorn {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::FakeRelease;
using test::write_program;

// The same constants name the file on the fake server and in the fetch, so a case that wants a
// mismatch has to spell out another name.
const std::string ASSET = "yt-dlp_linux";
const std::string DENO_ASSET = "deno-x86_64-unknown-linux-gnu.zip";

// Every file in the folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& dir) {
    // Reading whole files lets a test compare the folder exactly: a leftover temporary file, a
    // lock or a changed byte makes two maps differ.
    std::map<std::string, std::string> out;
    std::error_code ec;
    // With an error code the iterator doesn't throw on a folder that can't be opened; it starts at
    // its end, so a missing folder reads as an empty map. Subfolders are listed but not entered.
    for (const auto& e : fs::directory_iterator(dir, ec))
        out[e.path().filename().string()] = fs::is_regular_file(e) ? test::read_file(e.path()) : "<folder>";
    return out;
}

// Gives the exact bytes of a shell program. Tests compare these with files made by write_program,
// so both must wrap a body in the same way.
std::string program_text(const std::string& body) {
    return "#!/bin/sh\n" + body + "\n";
}

// A temporary folder, a release server and a fetch already pointed at both. Tests change f before
// calling an update, and a fresh object for each test keeps the server's hit counts and the
// records separate.
struct Upkeep {
    test::TempDir root;
    FakeRelease release;
    ReleaseFetch f;
    Upkeep() {
        f.engine_dir = root / "engine";
        f.base_url = release.base_url();
        f.asset = ASSET;
        // The server's certificate comes from the test authority, so without this file the
        // download is refused, as the UntrustedCertificate case shows.
        f.ca_file = test::HttpServer::ca_file();
        f.records = root / "engine-versions.json";
        f.stall = 2s;
        f.windows = false;
    }
    // Names the engine folder from the root and not from f, so the previous engine is still looked
    // up where it was when a case points the fetch elsewhere. The records file is shared with the
    // fetch, which lets a look-up use what an update recorded.
    EngineSearch search() const {
        EngineSearch s;
        s.engine_dir = root / "engine";
        s.records = f.records;
        s.windows = false;
        return s;
    }
};

TEST(UpdateYtdlp, InstallsAVerifiedReleaseThatTheNextLookUpRunsWithoutAsking) {
    Upkeep u;
    const std::string bytes = program_text(test::version_script("2026.11.30"));
    u.release.publish_ytdlp(ASSET, bytes);
    u.f.version_in_use = "2023.03.04";

    const UpdateResult r = update_ytdlp(u.f);
    EXPECT_EQ(r.outcome, UpdateOutcome::updated) << r.reason;
    EXPECT_EQ(update_message(r, "yt-dlp"), "yt-dlp updated to 2026.11.30");
    // The whole folder is compared, so no lock or partial download may remain. There is no
    // yt-dlp.previous either, because no engine was there to keep.
    const std::map<std::string, std::string> want = {{"yt-dlp", bytes}};
    EXPECT_EQ(contents(u.f.engine_dir), want);

    const EngineLookup l = look_up_engine(u.search());
    // No probe means the version of the new file was already in the shared records when the
    // look-up began.
    EXPECT_EQ(l.probes, 0);
    ASSERT_TRUE(l.engine);
    EXPECT_EQ(engine_summary(l), "yt-dlp 2026.11.30 (kept up to date by Vorn Downloader)");

    // The same release again: the installed file is that release, so nothing is downloaded.
    const UpdateResult again = update_ytdlp(u.f);
    // The version in use is still given as 2023.03.04, older than the release, so this answer
    // can't come from comparing versions; it has to come from the installed file.
    EXPECT_EQ(again.outcome, UpdateOutcome::up_to_date);
    EXPECT_EQ(update_message(again, "yt-dlp"), "yt-dlp is up to date (2026.11.30)");
    // Counts both calls together: the first fetched the program, and the second stopped before
    // asking for it.
    EXPECT_EQ(u.release.server().hits(FakeRelease::path(ASSET)), 1u);
}

TEST(UpdateYtdlp, ANewerReleaseReplacesTheCurrentOneAndKeepsItForRollback) {
    Upkeep u;
    const std::string old_bytes = program_text(test::version_script("2025.01.01"));
    write_program(u.f.engine_dir / "yt-dlp", test::version_script("2025.01.01"));
    const std::string new_bytes = program_text(test::version_script("2026.11.30"));
    u.release.publish_ytdlp(ASSET, new_bytes);
    u.f.version_in_use = "2025.01.01";

    EXPECT_EQ(update_ytdlp(u.f).outcome, UpdateOutcome::updated);
    // The replaced program stays beside the new one with its bytes unchanged, so going back needs
    // no download.
    const std::map<std::string, std::string> want = {{"yt-dlp", new_bytes}, {"yt-dlp.previous", old_bytes}};
    EXPECT_EQ(contents(u.f.engine_dir), want);
}

TEST(UpdateDeno, InstallsTheProgramFromTheZipAndRemembersWhichZip) {
    Upkeep u;
    const std::string deno = program_text(test::deno_script("2.1.4"));
    u.release.publish_deno(DENO_ASSET, test::zip_bytes({{"deno", deno}}));
    u.f.asset = DENO_ASSET;

    const UpdateResult r = update_deno(u.f);
    EXPECT_EQ(r.outcome, UpdateOutcome::updated) << r.reason;
    EXPECT_EQ(update_message(r, "Deno"), "Deno updated to 2.1.4");
    const auto files = contents(u.f.engine_dir);
    // The published digest covers the zip, so hashing the unpacked program can't tell which
    // release it came from. A second file is expected in the folder for that, and its name is left
    // open here.
    EXPECT_EQ(files.size(), 2u);
    EXPECT_EQ(files.at("deno"), deno);
    EXPECT_EQ(runtime_summary(look_up_engine(u.search())),
              "JavaScript runtime: Deno 2.1.4 (kept up to date)");

    u.f.version_in_use = "2.1.4";
    EXPECT_EQ(update_deno(u.f).outcome, UpdateOutcome::up_to_date);
    // One hit over both updates shows that the second recognised the installed release without
    // fetching the zip again.
    EXPECT_EQ(u.release.server().hits(FakeRelease::path(DENO_ASSET)), 1u);
}

// One bad release or situation: what the server serves (and any change to the fetch), and the words the
// reason must hold.
struct BadCase {
    const char* name;
    bool deno;
    // Changes the server or the fetch after the previous engine is in place. Whatever must stay
    // alive during the update, such as a second server or a held lock, goes into hold, which
    // accepts any type.
    std::function<void(Upkeep&, std::shared_ptr<void>& hold)> arrange;
    // Only has to occur somewhere in the reason, so a row can leave out parts that vary, such as
    // the network library's own words or the temporary folder's path.
    const char* reason;
    UpdateOutcome outcome = UpdateOutcome::failed;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.name;
}

// Works and is newer than the 2025.01.01 in use, so in rows that serve it only the arranged fault
// can stop the update.
const std::string GOOD = program_text(test::version_script("2026.11.30"));

// Publishes a checksum file with one line. The digest is taken from any text given, so a row can
// list one that doesn't fit the served bytes, or list it under another name.
void sums_for(Upkeep& u, const std::string& digest_of, const std::string& listed_as = ASSET) {
    u.release.server().serve(FakeRelease::path("SHA2-256SUMS"),
                             test::sha256_hex(digest_of) + "  " + listed_as + "\n");
}

const BadCase BAD_CASES[] = {
    {"DigestMismatch", false,
     [](Upkeep& u, auto&) {
         sums_for(u, "other bytes");
         u.release.server().serve(FakeRelease::path(ASSET), GOOD);
     },
     "the download does not match the SHA-256 digest the release publishes for it"},
    {"AssetMissingFromSums", false,
     [](Upkeep& u, auto&) {
         // The listed name begins with our asset's name, so matching by prefix would wrongly
         // accept this entry.
         sums_for(u, GOOD, "yt-dlp_linux_aarch64");
         u.release.server().serve(FakeRelease::path(ASSET), GOOD);
     },
     "the release's checksum file has no entry for yt-dlp_linux"},
    {"MalformedSums", false,
     [](Upkeep& u, auto&) {
         u.release.server().serve(FakeRelease::path("SHA2-256SUMS"), "<html>rate limited</html>");
     },
     "the release's checksum file could not be read"},
    {"TruncatedDownload", false,
     [](Upkeep& u, auto&) {
         // The digest covers GOOD plus four more bytes, so the short body could not match it
         // either. The expected reason is still the failed transfer, which must be noticed before
         // any digest is compared.
         sums_for(u, GOOD + "tail");
         u.release.server().truncate(FakeRelease::path(ASSET), GOOD, 4);
     },
     "the download failed ("},
    {"Stall", false,
     [](Upkeep& u, auto&) {
         // Far below the five seconds given to the server, so the stall limit ends the transfer.
         // The reason repeats this limit, so the two must change together.
         u.f.stall = 300ms;
         sums_for(u, GOOD);
         u.release.server().stall_mid_body(FakeRelease::path(ASSET), GOOD, 8, 5s);
     },
     "the download stalled: nothing arrived for 300 milliseconds"},
    {"AssetNotFound", false, [](Upkeep& u, auto&) { sums_for(u, GOOD); },
     "the release server answered HTTP Error 404"},
    {"SumsNotFound", false,
     [](Upkeep& u, auto&) { u.release.server().serve(FakeRelease::path(ASSET), GOOD); },
     "the release server answered HTTP Error 404"},
    {"RedirectToPlainHttp", false,
     [](Upkeep& u, std::shared_ptr<void>& hold) {
         // A real plain server with good bytes and a matching digest stands behind the redirect,
         // so the address alone is grounds for refusal. It is kept in hold because it would
         // otherwise be gone before the update runs.
         auto plain = std::make_shared<test::HttpServer>();
         plain->serve("/GOOD", GOOD);
         sums_for(u, GOOD);
         u.release.server().redirect(FakeRelease::path(ASSET), plain->url("/GOOD"));
         hold = plain;
     },
     "the release server sent the download to an address that is not https"},
    {"UntrustedCertificate", false,
     [](Upkeep& u, auto&) {
         u.release.publish_ytdlp(ASSET, GOOD);
         u.f.ca_file.clear(); // the system's store does not know the test authority
     },
     "the download failed ("},
    {"PlainHttpReleaseAddress", false, [](Upkeep& u, auto&) { u.f.base_url = "http://127.0.0.1:9/releases"; },
     "the release address http://127.0.0.1:9/releases is not https"},
    {"BodyOverTheCap", false,
     [](Upkeep& u, auto&) {
         // The cap is 1,048,576 bytes and the body 3,145,728. The digest fits the large body, so
         // size is the only thing wrong with it.
         u.f.max_bytes = 1 << 20;
         const std::string big(3 << 20, 'x');
         sums_for(u, big);
         u.release.server().serve(FakeRelease::path(ASSET), big);
     },
     "the download is larger than 1 MB, more than any release of it could be"},
    {"NotAProgram", false,
     [](Upkeep& u, auto&) {
         // The literal is split after the first byte because E is a hex digit and would otherwise
         // be read as part of the escape.
         u.release.publish_ytdlp(ASSET, std::string("\x7f"
                                                    "ELF\x02\x01 not really",
                                                    18));
     },
     "the download is not a working yt-dlp: it did not answer with its version"},
    {"VersionFails", false, [](Upkeep& u, auto&) { u.release.publish_ytdlp(ASSET, program_text("exit 3")); },
     "the download is not a working yt-dlp: it did not answer with its version"},
    {"PrintsNoVersion", false,
     [](Upkeep& u, auto&) { u.release.publish_ytdlp(ASSET, program_text("echo hello; exit 0")); },
     "the download is not a working yt-dlp: it did not answer with its version"},
    {"OlderThanInUse", false,
     [](Upkeep& u, auto&) {
         // A working program with a correct digest is still refused when it would take the user
         // back to an older version.
         u.release.publish_ytdlp(ASSET, program_text(test::version_script("2024.06.01")));
     },
     "the release offers yt-dlp 2024.06.01, older than 2025.01.01 in use"},
    {"EngineFolderNotWritable", false,
     [](Upkeep& u, auto&) {
         u.release.publish_ytdlp(ASSET, GOOD);
         // A plain file where a parent folder is needed makes creation fail whatever rights the
         // test runs with, which removing write permission would not do for an administrator.
         test::write_file(u.root / "blocked", "a file where a folder should be");
         u.f.engine_dir = u.root / "blocked" / "engine";
     },
     "/blocked/engine cannot be created"},
    {"AnotherUpdateRunning", false,
     [](Upkeep& u, std::shared_ptr<void>& hold) {
         u.release.publish_ytdlp(ASSET, GOOD);
         // The same lock file the updater uses, held by the test. Its folder exists already,
         // because the previous engine was written there before arrange is called.
         auto lock =
             std::make_shared<QLockFile>(QString::fromStdString((u.f.engine_dir / ".update.lock").string()));
         ASSERT_TRUE(lock->tryLock(0));
         hold = lock;
     },
     "another update is already running", UpdateOutcome::busy},
    {"DenoZipWithoutDeno", true,
     [](Upkeep& u, auto&) {
         // An entry named deno in a subfolder doesn't count; the program has to be at the top of
         // the archive.
         u.release.publish_deno(DENO_ASSET, test::zip_bytes({{"README.md", "hello"}, {"bin/deno", GOOD}}));
     },
     "the Deno archive does not contain deno"},
    {"DenoZipClimbingOut", true,
     [](Upkeep& u, auto&) {
         // The first entry alone would be a good update from 2.0.0 to 2.2.0. One entry that climbs
         // out of the folder condemns the whole archive.
         u.release.publish_deno(
             DENO_ASSET,
             test::zip_bytes({{"deno", program_text(test::deno_script("2.2.0"))}, {"../deno", "x"}}));
     },
     "the Deno archive holds an entry outside its own folder (../deno)"},
    {"DenoDigestMismatch", true,
     [](Upkeep& u, auto&) {
         u.release.server().serve(FakeRelease::path(DENO_ASSET), test::zip_bytes({{"deno", "x"}}));
         // Deno's checksum file here is a lone digest without a file name, a form digest_for
         // accepts.
         u.release.server().serve(FakeRelease::path(DENO_ASSET + ".sha256sum"), test::sha256_hex("y") + "\n");
     },
     "the download does not match the SHA-256 digest the release publishes for it"},
    {"DenoVersionTooOld", true,
     [](Upkeep& u, auto&) {
         // The program does answer, but Deno 1 is not an accepted runtime, so its answer counts as
         // no version. That comes before any comparison with the 2.0.0 in use, hence this reason
         // and not the one about an older release.
         u.release.publish_deno(DENO_ASSET,
                                test::zip_bytes({{"deno", program_text(test::deno_script("1.46.0"))}}));
     },
     "the download is not a working Deno: it did not answer with its version"},
};

class BadRelease : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadRelease, LeavesThePreviousEngineAndNothingHalfWritten) {
    const BadCase& c = GetParam();
    Upkeep u;
    // The engine in use before: a working program of the kind being updated.
    if (c.deno) {
        write_program(u.f.engine_dir / "deno", test::deno_script("2.0.0"));
        u.f.asset = DENO_ASSET;
        u.f.version_in_use = "2.0.0";
    } else {
        write_program(u.f.engine_dir / "yt-dlp", test::version_script("2025.01.01"));
        u.f.version_in_use = "2025.01.01";
    }
    // Taken before arrange, so whatever a case adds to the folder must be gone again by the
    // comparison below.
    const auto before = contents(u.f.engine_dir);
    std::shared_ptr<void> hold;
    c.arrange(u, hold);

    const UpdateResult r = c.deno ? update_deno(u.f) : update_ytdlp(u.f);
    // Releases a held lock before the folder is compared; destroying the QLockFile also removes
    // its file, which would otherwise show up as a difference.
    hold.reset();
    EXPECT_EQ(r.outcome, c.outcome) << r.reason;
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    const std::string what = c.deno ? "Deno" : "yt-dlp";
    EXPECT_EQ(update_message(r, what), what + " was not updated: " + r.reason);
    // Reads the original folder and not f.engine_dir, which one case has moved.
    EXPECT_EQ(contents(u.root / "engine"), before);
    // Matching bytes are not enough: the old engine must also still be found and reported with its
    // old version.
    const EngineLookup l = look_up_engine(u.search());
    if (c.deno)
        EXPECT_EQ(runtime_summary(l), "JavaScript runtime: Deno 2.0.0 (kept up to date)");
    else
        EXPECT_EQ(engine_summary(l), "yt-dlp 2025.01.01 (kept up to date by Vorn Downloader)");
}

// GoogleTest allows only letters, digits and underscores in these names, so the case names must
// stay free of spaces and unique.
INSTANTIATE_TEST_SUITE_P(Upkeep, BadRelease, ::testing::ValuesIn(BAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(UpdateYtdlp, AServerThatCannotBeReachedIsOfflineNotAFailure) {
    Upkeep u;
    // Nothing is expected to listen on this loopback port, so no connection is made at all.
    // UntrustedCertificate differs: there a server was reached, and the outcome is failed.
    u.f.base_url = "https://127.0.0.1:9/releases";
    const UpdateResult r = update_ytdlp(u.f);
    EXPECT_EQ(r.outcome, UpdateOutcome::offline) << r.reason;
}

TEST(UpdateYtdlp, ReleaseAddressComesFromTheEnvironmentWhenSet) {
    test::ScopedEnv set("VORN_ENGINE_RELEASE_URL", "https://mirror.example/yt-dlp");
    EXPECT_EQ(engine_release_url(), "https://mirror.example/yt-dlp");
    // An empty value counts as unset and gives the default address, not an empty one.
    test::ScopedEnv empty("VORN_ENGINE_RELEASE_URL", "");
    EXPECT_EQ(engine_release_url(), "https://github.com/yt-dlp/yt-dlp/releases/latest/download");
    test::ScopedEnv deno("VORN_DENO_RELEASE_URL", std::nullopt);
    EXPECT_EQ(deno_release_url(), "https://github.com/denoland/deno/releases/latest/download");
}

} // namespace
} // namespace vorn
