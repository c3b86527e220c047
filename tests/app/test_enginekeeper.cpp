// The engine upkeep as the window runs it: the look-up at start, the daily check with its state file,
// "Update now" held off while a download runs, one update at a time, and the session running the new
// engine for the next load. Real programs and a loopback HTTPS release server; the real yt-dlp against the
// loopback site.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/session/enginekeeper.h"
#include "app/session/session.h"
#include "engine/upkeep/upkeepstate.h"
#include "tests/fixtures/site.h"
#include "tests/support/fake_release.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"

using namespace vorn;
using vorn::test::FakeRelease;
using vorn::test::wait_until;

namespace fs = std::filesystem;

namespace {

// The checksum line that OneUpdateAtATime writes by hand must carry the same name as the path the
// program is served under, so both take it from here.
const std::string ASSET = "yt-dlp_linux";

// Each test makes keepers from config() and judges them by two records: the messages collected in
// statuses and the requests counted by the release server. Both last for the whole test, across
// several keepers, so a test that needs a fresh start clears statuses itself or compares with the
// earlier count.
class KeeperTest : public ::testing::Test {
protected:
    EngineKeeperConfig config() const {
        EngineKeeperConfig c;
        c.search.engine_dir = root / "data/engine";
        // A fixed search path, so that the first look-up finds the system package whatever PATH
        // the tests run with.
        c.search.path_value = "/usr/bin";
        c.search.records = root / "config/engine-versions.json";
        c.state_file = root / "config/engine-update.json";
        c.engine_url = release.base_url();
        c.deno_url = release.base_url();
        c.ca_file = test::HttpServer::ca_file();
        return c;
    }
    std::unique_ptr<EngineKeeper> keeper(const EngineKeeperConfig& c) {
        auto k = std::make_unique<EngineKeeper>(c);
        // The keeper is also the context object, so the connection ends with it. The captured
        // fixture outlives the keepers, which are locals of the tests.
        QObject::connect(k.get(), &EngineKeeper::status, k.get(),
                         [this](const QString& text, StatusKind kind) {
                             statuses.emplace_back(text.toStdString(), kind);
                         });
        return k;
    }
    // Starts k and waits for its first look-up.
    void start(EngineKeeper& k, bool daily) {
        // The spy exists before start() is called, so a signal sent at once is still counted.
        QSignalSpy changed(&k, &EngineKeeper::engineChanged);
        k.start(daily);
        // A failed ASSERT here returns only from this helper and not from the calling test, which
        // goes on after it.
        ASSERT_TRUE(wait_until([&] { return changed.count() > 0; }, 60000));
    }
    // The checksum file stands for a check: an unchanged count means that no update got as far as
    // asking the release.
    std::size_t sums_hits() { return release.server().hits(FakeRelease::path("SHA2-256SUMS")); }

    test::TempDir root;
    FakeRelease release;
    std::vector<std::pair<std::string, StatusKind>> statuses;
};

TEST_F(KeeperTest, UpdateWaitsForTheDownloadThenTheNextLoadRunsTheNewEngine) {
    test::MediaSite& site = test::MediaSite::shared();
    site.put_video("stated", test::stated_clip_record());
    const fs::path log = root / "runs.log";
    release.publish_ytdlp(ASSET, "#!/bin/sh\n" + test::ytdlp_wrapper("2024.06.01", log) + "\n");

    auto k = keeper(config());
    SessionConfig sc;
    sc.engine = test::MediaSite::engine_env();
    Session session(sc);
    // Connected before the keeper starts, so the session receives the first look-up as well as the
    // one after the update.
    QObject::connect(k.get(), &EngineKeeper::engineChanged, &session,
                     [&] { session.use_engine(k->lookup()); });
    start(*k, false);
    ASSERT_TRUE(k->lookup().engine);
    EXPECT_EQ(engine_summary(k->lookup()), "yt-dlp 2023.03.04 (system package)");

    k->download_started();
    k->update_now();
    // Gives an update that wrongly started time to reach the server, as otherwise the count of 0
    // would prove nothing.
    QTest::qWait(300);
    EXPECT_EQ(sums_hits(), 0u);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0].first, "yt-dlp will be updated when the download has finished.");

    // The end of the download releases the update that was held back, with no second update_now().
    // It adds two messages to the one already there, hence the wait for three.
    k->download_ended();
    ASSERT_TRUE(wait_until([&] { return statuses.size() >= 3; }, 60000));
    EXPECT_EQ(statuses[1].first, "Updating yt-dlp...");
    EXPECT_EQ(statuses[2], std::make_pair(std::string("yt-dlp updated to 2024.06.01"), StatusKind::ok));
    EXPECT_EQ(engine_summary(k->lookup()), "yt-dlp 2024.06.01 (kept up to date by Vorn Downloader)");
    // An update asked for by hand is recorded as a check too.
    EXPECT_TRUE(read_upkeep_state(root / "config/engine-update.json").last_check);

    // The child of the next load is the program the update put in the engine folder.
    QSignalSpy loaded(&session, &Session::loaded), failed(&session, &Session::loadFailed);
    session.load(site.watch_url("stated"));
    // Waits for either signal, so a failed load ends the wait at once instead of running out the
    // two minutes. The next line then tells which one came.
    ASSERT_TRUE(wait_until([&] { return loaded.count() + failed.count() > 0; }, 120000));
    EXPECT_EQ(loaded.count(), 1);
    const std::string runs = test::read_file(log);
    EXPECT_NE(runs.find((root / "data/engine/yt-dlp").string()), std::string::npos) << runs;
}

TEST_F(KeeperTest, DailyCheckAtMostOnceADaySilentOfflineAndOffWhenSwitchedOff) {
    release.publish_ytdlp(ASSET, "#!/bin/sh\n" + test::version_script("2024.06.01") + "\n");
    {
        // The block destroys this keeper before the next is made, so the second can know of
        // today's check only from the state file.
        auto k = keeper(config());
        start(*k, true);
        ASSERT_TRUE(wait_until([&] { return !statuses.empty(); }, 60000));
        EXPECT_EQ(statuses.back().first, "yt-dlp updated to 2024.06.01");
        // This one request is the baseline: the later checks that still expect 1 show that nothing
        // more was asked.
        EXPECT_EQ(sums_hits(), 1u);
    }
    {
        // Checked today already: the next start asks nothing.
        auto k = keeper(config());
        start(*k, true);
        QTest::qWait(300);
        EXPECT_EQ(sums_hits(), 1u);
    }

    // Offline: nothing said, nothing recorded, so the next start tries again.
    statuses.clear();
    EngineKeeperConfig offline = config();
    // A state file with no check in it. With the first one, today's check would already count and
    // the offline path would never be tried.
    offline.state_file = root / "config/offline.json";
    offline.engine_url = "https://127.0.0.1:9/releases";
    {
        auto k = keeper(offline);
        start(*k, true);
        ASSERT_TRUE(wait_until([&] { return !k->updating(); }, 60000));
        // Leaves time for a late message before silence is checked.
        QTest::qWait(200);
        EXPECT_TRUE(statuses.empty());
        EXPECT_FALSE(read_upkeep_state(offline.state_file).last_check);
    }

    // Switched off: kept in the state file, and no start asks.
    EngineKeeperConfig off = config();
    // Again a file with no check recorded, so that only the switch can be the reason why nothing
    // is asked.
    off.state_file = root / "config/off.json";
    {
        auto k = keeper(off);
        // The keeper is never started and goes away at once, so the setting has to be saved by
        // this call or at the latest on destruction.
        k->set_automatic(false);
    }
    EXPECT_FALSE(read_upkeep_state(off.state_file).automatic);
    auto k = keeper(off);
    EXPECT_FALSE(k->automatic());
    start(*k, true);
    QTest::qWait(300);
    EXPECT_EQ(sums_hits(), 1u);
}

TEST_F(KeeperTest, OneUpdateAtATime) {
    // A slow asset keeps the first update running while the second is asked for.
    release.server().serve(FakeRelease::path("SHA2-256SUMS"), test::sha256_hex("x") + "  " + ASSET + "\n");
    // The digest above is that of "x" and not of what is served here, so the first update has to
    // end in a refusal, which is the third message.
    release.server().trickle(FakeRelease::path(ASSET), 5, 10, std::chrono::milliseconds(100));
    auto k = keeper(config());
    start(*k, false);
    k->update_now();
    // The second request is turned down and not queued: it adds one message, and the program is
    // still fetched just once.
    k->update_now();
    ASSERT_TRUE(wait_until([&] { return !k->updating(); }, 60000));
    ASSERT_EQ(statuses.size(), 3u);
    EXPECT_EQ(statuses[0].first, "Updating yt-dlp...");
    EXPECT_EQ(statuses[1].first, "yt-dlp is being updated already.");
    EXPECT_EQ(statuses[2].first, "yt-dlp was not updated: the download does not match the SHA-256 digest the "
                                 "release publishes for it");
    EXPECT_EQ(statuses[2].second, StatusKind::bad);
    EXPECT_EQ(release.server().hits(FakeRelease::path(ASSET)), 1u);
}

TEST_F(KeeperTest, ExtractorErrorOnAnOldEngineSuggestsUpdating) {
    test::MediaSite& site = test::MediaSite::shared();
    // The record has a title but no formats, so the load fails in the engine's own extraction and
    // not on the network.
    site.put_video("formatless", {{"title", "Nothing to play"}});
    auto k = keeper(config());
    SessionConfig sc;
    sc.engine = test::MediaSite::engine_env();
    Session session(sc);
    start(*k, false);
    // The look-up is already done when start() returns, so the session is given the old 2023.03.04
    // engine directly, without a connection.
    session.use_engine(k->lookup());
    std::vector<std::string> said;
    QObject::connect(&session, &Session::status, &session,
                     [&](const QString& text, StatusKind) { said.push_back(text.toStdString()); });
    QSignalSpy failed(&session, &Session::loadFailed);
    session.load(site.watch_url("formatless"));
    ASSERT_TRUE(wait_until([&] { return failed.count() > 0; }, 120000));
    ASSERT_FALSE(said.empty());
    // Only the added advice is looked for, in the last message, so the wording of the engine's own
    // error may differ.
    EXPECT_NE(said.back().find("; updating it may help (Update now in the info panel)."), std::string::npos)
        << said.back();
}

} // namespace
