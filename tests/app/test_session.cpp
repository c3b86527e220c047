// The session without any window: loads, estimates and downloads against the loopback site with the
// real engine, reported by signals. It runs under a QCoreApplication, so a widget anywhere in the
// session would abort the test.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/session/session.h"
#include "engine/core/load.h"
#include "tests/app/session_fixture.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;

namespace {

// Adds the "stated" clip to the loopback site for the tests that load it, and builds the choices
// they start from.
class SessionTest : public test::SessionFixture {
protected:
    void SetUp() override {
        // Needs site to be usable before the base SetUp has run. The base call that follows must
        // stay, since this override replaces it.
        site.put_video("stated", vorn::test::stated_clip_record());
        SessionFixture::SetUp();
    }

    // Describes the whole six-second clip: end equals duration and start keeps its default, so a
    // test gets a section by moving start alone. The 1080p asked for is more than the clip has,
    // and the expected texts therefore name 240p.
    Choices choices(const std::string& link) const {
        Choices c;
        c.link = link;
        c.quality = "1080p";
        c.duration = 6;
        c.end = 6;
        return c;
    }
};

} // namespace

TEST_F(SessionTest, ALoadReportsItsStepsAndPricesTheFirstChoiceAtOnce) {
    QSignalSpy started(session.get(), &Session::loadStarted);
    ASSERT_TRUE(load(site.watch_url("stated")));
    EXPECT_EQ(started.count(), 1);
    ASSERT_NE(session->info(), nullptr);
    EXPECT_EQ(session->info()->value("title", ""), "Loopback clip");
    // Compared as a whole list, so an extra, missing or reordered status fails as well as a wrong
    // text.
    const std::vector<std::pair<std::string, StatusKind>> want = {
        {"Loading video info...", StatusKind::dim},
        {"Loaded. Drag the handles to trim, then Download.", StatusKind::ok}};
    EXPECT_EQ(statuses, want);

    // The load resolved these choices already: the estimate needs no engine run.
    session->estimate(choices(site.watch_url("stated")));
    EXPECT_EQ(chip, "Download size: ~2.0 MB     (240p, whole video)");

    // A section of the same streams is arithmetic too.
    Choices cut = choices(site.watch_url("stated"));
    // Start 3 and end 6 leave three seconds, shown as 0:03. The expected size is 0.6 MB and not
    // half of 2.0 MB, so a section is not just the whole size scaled by time.
    cut.start = 3;
    session->estimate(cut);
    EXPECT_EQ(chip, "Download size: roughly 0.6 MB     (240p, 0:03 section)");
}

TEST_F(SessionTest, EveryOtherChoiceIsPricedAtOnceFromTheLoad) {
    ASSERT_TRUE(load(site.watch_url("stated")));
    // Counted after the load, so the equality at the end covers the two estimates alone: neither
    // may send the site a request.
    const long before = site.requests();
    Choices c = choices(site.watch_url("stated"));
    c.quality = "144p";
    // Emptied so that the checks below cannot pass on a text left by the load.
    chip.clear();
    session->estimate(c); // no engine run: the chip changes before estimate() returns
    EXPECT_EQ(chip.rfind("Download size: ~", 0), 0u) << chip;
    EXPECT_NE(chip.find("(144p, whole video)"), std::string::npos) << chip;
    // The 144p choice stays set, yet the text must name only the audio.
    c.audio_only = true;
    c.abitrate = "128 kbps";
    session->estimate(c);
    EXPECT_EQ(chip, "Download size: ~0.1 MB     (audio only, whole video)");
    EXPECT_EQ(site.requests(), before);
}

TEST_F(SessionTest, BadLinksAndFailedLoadsLeaveTheLoadedRecordAlone) {
    QSignalSpy started(session.get(), &Session::loadStarted);
    session->load("just some words");
    // Text that is no link is refused before a load starts, so there is one bad status and no
    // started signal.
    EXPECT_EQ(started.count(), 0);
    ASSERT_EQ(statuses.size(), 1u);
    EXPECT_EQ(statuses[0], std::make_pair(std::string(NOT_A_LINK_MESSAGE), StatusKind::bad));

    ASSERT_TRUE(load(site.watch_url("stated")));
    // Kept to compare the pointer later: the failed load must leave the same record in place, not
    // an equal copy.
    const auto loaded = session->info();
    statuses.clear();
    EXPECT_FALSE(load(site.missing_url()));
    EXPECT_EQ(session->info(), loaded);
    ASSERT_EQ(statuses.size(), 2u);
    EXPECT_EQ(statuses[1].second, StatusKind::bad);
}

TEST_F(SessionTest, ADownloadReportsProgressAndItsResultLine) {
    ASSERT_TRUE(load(site.watch_url("stated")));
    QSignalSpy finished(session.get(), &Session::downloadFinished);
    std::vector<double> progress;
    QObject::connect(session.get(), &Session::downloadProgress, session.get(),
                     [&](double pct) { progress.push_back(pct); });
    Choices c = choices(site.watch_url("stated"));
    c.folder = (dir / "out").string();
    statuses.clear();
    session->download(c);
    ASSERT_TRUE(wait_until([&] { return finished.count() == 1; }, 240000));
    // Gives events still pending after the finished signal a turn before the lists are checked.
    QTest::qWait(50);
    ASSERT_FALSE(progress.empty());
    // Only the two ends are fixed, at exactly 0 and 100; the steps between depend on the download.
    EXPECT_EQ(progress.front(), 0.0);
    EXPECT_EQ(progress.back(), 100.0);
    ASSERT_FALSE(statuses.empty());
    EXPECT_EQ(statuses.back(),
              std::make_pair(std::string("Done - 240p   video: avc1   audio: mp4a   (240p was the highest "
                                         "available for this codec)"),
                             StatusKind::ok));
    EXPECT_TRUE(std::filesystem::exists(dir / "out" / "Loopback clip.mp4"));
}

TEST_F(SessionTest, NothingArrivesOnceTheSessionIsGone) {
    bool loaded = false;
    QObject::connect(session.get(), &Session::loaded, [&] { loaded = true; });
    session->load(site.watch_url("stated"));
    // Destroyed straight after load() returns, with no turn of the event loop in this test between
    // them, so the load is still under way when its session goes.
    session.reset();
    QTest::qWait(3000); // longer than the load takes
    EXPECT_FALSE(loaded);
}
