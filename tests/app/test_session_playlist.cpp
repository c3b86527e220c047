// Playlists through the session without any window, against the loopback site with the real engine: a
// list loads flat with its entries, a channel as its videos tab, a video inside a list offers the list,
// and a queued list downloads each picked entry into the list's folder under its index, the missing one
// failing alone.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/queue/queue.h"
#include "app/session/session.h"
#include "tests/app/session_fixture.h"
#include "tests/fixtures/site.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;

namespace fs = std::filesystem;

namespace {

class SessionList : public test::SessionFixture {
protected:
    // An empty list gives a default pair, so a comparison fails normally where back() on an empty
    // vector would be undefined.
    std::pair<std::string, StatusKind> last_status() const {
        return statuses.empty() ? std::pair<std::string, StatusKind>() : statuses.back();
    }
};

} // namespace

TEST_F(SessionList, AListLoadsFlatAndIsPricedByCountAndLength) {
    // Counts only requests with this path, so the list itself may be fetched while a read of any
    // single entry shows up.
    const long watched = site.requests("/info/");
    ASSERT_TRUE(load(site.list_url("mix")));
    EXPECT_EQ(site.requests("/info/"), watched) << "no entry is read to show the list";
    // A session shows either a video or a list: loading one clears the other, as the end of this
    // test checks in the opposite direction.
    EXPECT_EQ(session->info(), nullptr);
    ASSERT_NE(session->playlist(), nullptr);
    EXPECT_EQ(session->playlist()->entries.size(), 4u);
    EXPECT_EQ(last_status(),
              std::make_pair(std::string("Loaded. Pick the videos, then Download."), StatusKind::ok));

    Choices c;
    c.link = site.list_url("mix");
    // Entries are zero-based positions in the list. All four are picked, but the text counts three
    // because one is private.
    c.entries = {0, 1, 2, 3};
    session->estimate(c);
    EXPECT_EQ(chip, "3 videos, 1:13"); // the private one is never counted
    // No picks means no videos; it is not short for the whole list.
    c.entries = {};
    session->estimate(c);
    EXPECT_EQ(chip, "No videos picked");

    // A video loaded after the list replaces it.
    ASSERT_TRUE(load(site.watch_url("clip")));
    EXPECT_EQ(session->playlist(), nullptr);
    ASSERT_NE(session->info(), nullptr);
}

TEST_F(SessionList, AQueuedListDownloadsIntoItsFolderUnderItsIndexesAndAMissingEntryFailsAlone) {
    ASSERT_TRUE(load(site.list_url("mix")));
    Choices c;
    c.link = site.list_url("mix");
    c.folder = (dir / "out").string();
    c.quality = "240p";
    // A cut left on the slider from an earlier video is no part of a list's downloads.
    c.duration = 6;
    c.start = 1;
    c.end = 3;
    c.entries = {0, 1, 2, 3};
    session->download(c);
    DownloadQueue* q = session->queue();
    // Asserted before the wait and the indexing below: an empty queue would end the wait at once
    // and make jobs()[0] invalid.
    ASSERT_EQ(q->jobs().size(), 3u) << "the private entry is not queued";
    // The list's title is "Loopback mix: part 1/2"; for the folder name the colon becomes " -" and
    // the slash becomes "_".
    EXPECT_EQ(last_status().first, "Queued 3 videos into the folder \"Loopback mix - part 1_2\"");
    ASSERT_TRUE(wait_until(
        [&] {
            // A failed job counts as settled, so the missing entry cannot hold up the wait. It
            // ends once no job is queued or running.
            for (const QueuedJob& j : q->jobs())
                if (j.state == JobState::queued || j.state == JobState::running)
                    return false;
            return true;
        },
        600000));
    const fs::path folder = dir / "out" / "Loopback mix - part 1_2";
    EXPECT_EQ(q->jobs()[0].state, JobState::done) << q->jobs()[0].message;
    EXPECT_EQ(q->jobs()[1].state, JobState::failed);
    EXPECT_EQ(q->jobs()[2].state, JobState::done) << q->jobs()[2].message;
    EXPECT_EQ(q->jobs()[1].title, "A video that is gone");
    // Numbers come from the place in the list, counted from one, and not from the place in the
    // queue: the third job writes 004 because the private entry keeps its number.
    EXPECT_TRUE(fs::exists(folder / "001 - Loopback clip.mp4"));
    EXPECT_TRUE(fs::exists(folder / "004 - Loopback fragments.mp4"));
    std::vector<std::string> names;
    for (const auto& f : fs::directory_iterator(folder))
        names.push_back(f.path().filename().string());
    EXPECT_EQ(names.size(), 2u) << "nothing of the failed entry is left behind";
    // A range here would mean that the cut from 1 to 3 set above had reached a job.
    for (const QueuedJob& j : q->jobs())
        EXPECT_FALSE(j.options.rng) << j.title;
}

TEST_F(SessionList, ANameThatPlacesTheListsTitleMakesTheListsFolderOnlyOnce) {
    ASSERT_TRUE(load(site.list_url("mix")));
    // Starts from the current output options so that only the name pattern changes.
    OutputOptions out = session->output();
    // The slash in the pattern makes a folder of its own, named like the one a list gets anyway.
    // The file must end up in out/<list>/ and not in out/<list>/<list>/.
    out.name = "{playlist_title}/{playlist_index} - {title}";
    session->set_output(out);
    Choices c;
    c.link = site.list_url("mix");
    c.folder = (dir / "out").string();
    c.quality = "240p";
    c.entries = {0};
    session->download(c);
    DownloadQueue* q = session->queue();
    ASSERT_EQ(q->jobs().size(), 1u);
    ASSERT_TRUE(wait_until(
        [&] { return q->jobs()[0].state != JobState::queued && q->jobs()[0].state != JobState::running; },
        600000));
    EXPECT_EQ(q->jobs()[0].state, JobState::done) << q->jobs()[0].message;
    EXPECT_TRUE(fs::exists(dir / "out" / "Loopback mix - part 1_2" / "001 - Loopback clip.mp4"));
}

// The steps build on each other: a video is loaded first, two lists fail without displacing it,
// then a list loads that has entries but none to download.
TEST_F(SessionList, EmptyGoneAndFailingListsSayWhy) {
    ASSERT_TRUE(load(site.watch_url("clip")));
    const auto loaded = session->info();

    EXPECT_FALSE(load(site.list_url("none")));
    EXPECT_EQ(last_status(),
              std::make_pair(std::string("That playlist is empty - there is nothing in it to download."),
                             StatusKind::bad));
    EXPECT_FALSE(load(site.list_url("no-such-list")));
    EXPECT_EQ(last_status(),
              std::make_pair(std::string("That video isn't available any more."), StatusKind::bad));
    EXPECT_EQ(session->info(), loaded) << "a failed list keeps the loaded video";

    // Unlike the empty list this load succeeds, because there are entries to show; only its status
    // is bad.
    ASSERT_TRUE(load(site.list_url("gone")));
    EXPECT_EQ(last_status(),
              std::make_pair(std::string("Loaded, but every video in this playlist is private or gone."),
                             StatusKind::bad));
    Choices c;
    c.link = site.list_url("gone");
    // Both entries are picked, but neither can be downloaded, so the session answers as if nothing
    // had been picked and the queue keeps its length.
    c.entries = {0, 1};
    const std::size_t jobs = session->queue()->jobs().size();
    session->download(c);
    EXPECT_EQ(session->queue()->jobs().size(), jobs);
    EXPECT_EQ(last_status(), std::make_pair(std::string("Pick at least one video first."), StatusKind::bad));
}

TEST_F(SessionList, AChannelLoadsItsVideosTab) {
    ASSERT_TRUE(load(site.list_url("chan")));
    ASSERT_NE(session->playlist(), nullptr);
    EXPECT_EQ(session->playlist()->title, "Loopback Studio - Videos");
    EXPECT_EQ(session->playlist()->entries.size(), 3u);
}

TEST_F(SessionList, AVideoInAListIsLoadedAndTheListOffered) {
    QSignalSpy offered(session.get(), &Session::listOffered);
    // The link names a video and a list at once. The video is what gets loaded, and the list is
    // only offered.
    const std::string link = site.watch_url("clip") + "?list=mix";
    ASSERT_TRUE(load(link));
    ASSERT_NE(session->info(), nullptr);
    EXPECT_EQ(session->info()->value("title", ""), "Loopback clip");
    EXPECT_EQ(offered.count(), 1);

    // Created after the video's load, so its first count belongs to the list.
    QSignalSpy ok(session.get(), &Session::loaded);
    // Takes no link: the session has to remember the list from the link loaded before.
    session->load_whole_list();
    ASSERT_TRUE(wait_until([&] { return ok.count() == 1; }, 120000));
    ASSERT_NE(session->playlist(), nullptr);
    EXPECT_EQ(session->playlist()->title, "Loopback mix: part 1/2");
    // The loaded link stays the one the user gave, even though the list is now what is shown.
    EXPECT_EQ(session->loaded_link(), link);

    ASSERT_TRUE(load(site.watch_url("clip")));
    // The spy counts over the whole test, so one still means the offer from the first load.
    EXPECT_EQ(offered.count(), 1) << "a video alone offers nothing";
}
