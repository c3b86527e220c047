// The downloads list and the quit question in the window, on the offscreen platform: the list opened from
// the title bar's count, each job's row and actions, the keys, what a screen reader finds, and a close
// that asks first while a download runs. The running download is a stand-in engine that waits until it
// is stopped, so nothing here depends on a site.
#include <csignal>
#include <filesystem>

#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "app/downloads/downloadspanel.h"
#include "app/downloads/quitquestion.h"
#include "app/queue/queue.h"
#include "app/queue/queuefile.h"
#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "engine/core/runner.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"

using namespace vorn;
using vorn::test::TempDir;
using vorn::test::wait_until;
namespace fs = std::filesystem;

namespace {

// Tells whether a process of group g still exists, which is how the tests see that an engine has
// really ended and not merely been dropped from the queue.
bool group_alive(long long g) {
#ifdef _WIN32
    (void)g;
    return false; // no process groups; the tests that ask are skipped there
#else
    // A negative pid addresses a whole group and signal 0 delivers nothing, it only checks: for g
    // = 4242 the call is kill(-4242, 0), which returns 0 as long as the group has a member.
    return ::kill(static_cast<pid_t>(-g), 0) == 0;
#endif
}

// Builds a job as a queue file would hold it, without running anything. n has to differ between
// the jobs of one test, since both the link and the part folder are made from it.
QueuedJob saved_job(const std::string& title, JobState s, const fs::path& outdir, int n) {
    QueuedJob j;
    j.link = "https://example.com/watch?v=" + std::to_string(n);
    j.title = title;
    j.options.height = 720;
    j.options.outdir = outdir.string();
    char part[32];
    // Sixteen hex digits padded with zeros: n = 11 gives ".vorn-000000000000000b". That is 22
    // characters and the closing null, which fit the 32 bytes of the buffer.
    std::snprintf(part, sizeof part, ".vorn-%016x", n);
    j.part_dir = part;
    j.state = s;
    // Every state but done gets 40, so a queued or failed job also looks partly downloaded.
    j.pct = s == JobState::done ? 100 : 40;
    j.message = s == JobState::failed ? "Failed: HTTP Error 403: Forbidden" : "";
    // Only a done job names a file, and the file itself is not created: "Done one" merely points
    // at "Done one.mp4" in outdir.
    j.filepath = s == JobState::done ? (outdir / (title + ".mp4")).string() : "";
    return j;
}

// A test writes the queue file first, then calls make(), whose window loads it, and then drives
// the panel by mouse, keys or accessibility. The order matters: jobs written after make() would
// not be in the queue the window has already read. The windows are locals of the tests, so they
// are gone before the fixture removes the folder they work in.
class DownloadsWindow : public ::testing::Test {
protected:
    void SetUp() override {
        const AppPaths p = test::temp_app_paths(dir);
        // The paths are set before a test makes its window, so that the program's files land in
        // the temporary folder.
        set_paths(p);
        cfg.settings_file = p.settings;
        cfg.app_dir = p.app_dir;
        cfg.default_outdir = p.default_outdir;
        cfg.check_updates = false;
        // An engine that downloads nothing and waits until it is stopped.
        test::write_file(dir / "yt-dlp", "#!/bin/sh\nexec sleep 300\n");
        // The script needs its execute bit to be started as a program. Its exec replaces the shell
        // with sleep, so no extra shell process is left waiting beside it.
        fs::permissions(dir / "yt-dlp", fs::perms::owner_all);
        cfg.engine.ytdlp = dir / "yt-dlp";
    }

    // The limit is saved as 2, which is where the "2 at a time" and the step to 3 in the tests
    // come from.
    void write_queue(const std::vector<QueuedJob>& jobs, bool resume_on_start = false) {
        save_settings(dir / "queue.json", queue_to_json(jobs, 2, resume_on_start));
    }

    std::unique_ptr<MainWindow> make() {
        auto win = std::make_unique<MainWindow>(cfg);
        // Handles the events already posted during construction, so the tests look at a window
        // that has settled.
        QApplication::processEvents();
        return win;
    }

    TitleButton* downloads_button(MainWindow* w) { return w->title_bar()->downloads_button(); }

    DownloadsPanel* open(MainWindow* w) {
        QTest::mouseClick(downloads_button(w), Qt::LeftButton, {}, QPoint(20, 20));
        // A fatal ASSERT cannot be used in a function that returns a value, so the callers check
        // the pointer again before they use it.
        EXPECT_NE(w->downloads_panel(), nullptr);
        return w->downloads_panel();
    }

    QPoint centre(const QRect& r) const { return r.center(); }

    TempDir dir;
    AppConfig cfg;
};

} // namespace

TEST_F(DownloadsWindow, EachRowOffersWhatItsStateAllows) {
    const fs::path out = dir / "out";
    // The order here fixes the row numbers used below: 0 done, 1 failed, 2 cancelled, 3
    // interrupted.
    write_queue({saved_job("Done one", JobState::done, out, 1),
                 saved_job("Failed one", JobState::failed, out, 2),
                 saved_job("Cancelled one", JobState::cancelled, out, 3),
                 saved_job("Interrupted one", JobState::running, out, 4)});
    auto win = make();
    DownloadQueue* q = win->session()->queue();
    ASSERT_EQ(q->jobs().size(), 4u);
    // The file says running, but no engine survives from the earlier run, so the job has to wait
    // for a Resume.
    EXPECT_EQ(q->jobs()[3].state, JobState::paused) << "an interrupted job comes back paused";
    EXPECT_EQ(downloads_button(win.get())->badge(), 0) << "nothing is under way";

    DownloadsPanel* panel = open(win.get());
    ASSERT_NE(panel, nullptr);
    using A = DownloadsPanel::Action;
    // One entry for each row in the order of the saved jobs. The position within an entry is also
    // the second argument of action_rect, so (0, 0) is Show on the done job.
    const std::vector<std::vector<A>> want = {
        {A::show, A::remove}, {A::retry, A::remove}, {A::retry, A::remove}, {A::resume, A::cancel}};
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_EQ(DownloadsPanel::actions_for(q->jobs()[i].state), want[i]) << i;

    // Show in folder names the saved file; remove takes the row away.
    QSignalSpy shown(panel, &DownloadsPanel::showFileRequested);
    QTest::mouseClick(panel, Qt::LeftButton, {}, centre(panel->action_rect(0, 0)));
    ASSERT_EQ(shown.count(), 1);
    EXPECT_EQ(shown[0][0].toString().toStdString(), (out / "Done one.mp4").string());
    // The second action of row 2 is Remove, so the cancelled job goes and the interrupted one
    // moves up from index 3 to 2.
    QTest::mouseClick(panel, Qt::LeftButton, {}, centre(panel->action_rect(2, 1)));
    ASSERT_EQ(q->jobs().size(), 3u);
    EXPECT_EQ(q->jobs()[2].title, "Interrupted one");

    // Delete removes the selected job once it has ended, and never one that can still go on.
    QTest::mouseClick(panel, Qt::LeftButton, {}, panel->row_rect(2).topLeft() + QPoint(20, 10));
    EXPECT_EQ(panel->selected(), 2);
    // Row 2 is now the paused job, which could still be resumed, so the key must leave all three
    // jobs in place.
    QTest::keyClick(panel, Qt::Key_Delete);
    EXPECT_EQ(q->jobs().size(), 3u);
    QTest::keyClick(panel, Qt::Key_Up);
    EXPECT_EQ(panel->selected(), 1);
    // Row 1 is the failed job, which has ended, so the same key now takes it out and two jobs
    // remain.
    QTest::keyClick(panel, Qt::Key_Delete);
    ASSERT_EQ(q->jobs().size(), 2u);
    EXPECT_EQ(q->jobs()[1].title, "Interrupted one");

    // The limit is one press on the header; the queue file keeps it.
    QTest::mouseClick(panel, Qt::LeftButton, {}, centre(panel->limit_rect()));
    EXPECT_EQ(q->limit(), 3);
    // Read back from disk while the window is still open, so the new limit must have been saved at
    // the press and not at exit.
    EXPECT_EQ(queue_from_json(load_settings(dir / "queue.json")).limit, 3);

    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_TRUE(panel->closing());
}

TEST_F(DownloadsWindow, AScreenReaderFindsTheListItsRowsAndTheirActions) {
    const fs::path out = dir / "out";
    write_queue(
        {saved_job("Done one", JobState::done, out, 1), saved_job("Failed one", JobState::failed, out, 2)});
    auto win = make();
    DownloadsPanel* panel = open(win.get());
    ASSERT_NE(panel, nullptr);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(panel);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->text(QAccessible::Name), "Downloads");
    // The header's settings first, then a row for each job.
    ASSERT_EQ(list->childCount(), 4);
    // The limit is child 0 and the resume setting child 1, so job i is child i + 2 and child 3 is
    // the failed job, number 1.
    QAccessibleInterface* limit = list->child(0);
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->role(), QAccessible::Button);
    EXPECT_EQ(limit->text(QAccessible::Name), "2 at a time");
    limit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The interface fetched before the press has to give the new name, since a screen reader may
    // hold on to it.
    EXPECT_EQ(limit->text(QAccessible::Name), "3 at a time");
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "Resume at start: off");
    QAccessibleInterface* row = list->child(3);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->role(), QAccessible::ListItem);
    EXPECT_EQ(row->text(QAccessible::Name), "Failed one, failed");
    EXPECT_EQ(row->text(QAccessible::Description), "720p H.264 + AAC, Failed: HTTP Error 403: Forbidden");
    EXPECT_EQ(list->indexOfChild(row), 3);
    QAccessibleActionInterface* act = row->actionInterface();
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->actionNames(), (QStringList{"Retry", "Remove from the list"}));
    act->doAction("Remove from the list");
    EXPECT_EQ(win->session()->queue()->jobs().size(), 1u);
    // Two header settings and the one row that is left. The removed row's interface is not asked
    // again after its job has gone.
    EXPECT_EQ(list->childCount(), 3);
}

TEST_F(DownloadsWindow, ClosingWhileADownloadRunsAsksAndStoppingKeepsItForNextTime) {
    VORN_SKIP_ON_WINDOWS(
        "the engine's process groups are POSIX; on Windows its job object ends them (tests/windows)");
    // With resume at start on, the queued job begins by itself once the window exists, so no click
    // is needed.
    write_queue({saved_job("Running one", JobState::queued, dir / "out", 7)}, /*resume_on_start=*/true);
    auto win = make();
    DownloadQueue* q = win->session()->queue();
    ASSERT_EQ(q->running(), 1);
    EXPECT_EQ(downloads_button(win.get())->badge(), 1);
    QAccessibleInterface* b = test::accessible(win.get(), QAccessible::Button, "Downloads, 1 under way");
    EXPECT_NE(b, nullptr);
    // The queue counts the job as running at once, but the engine's process group may appear a
    // little later, hence the wait.
    ASSERT_TRUE(wait_until([&] { return !running_engine_groups().empty(); }));
    // Kept as a copy, because the groups have to be checked after the stop, when the live list may
    // no longer name them.
    const auto groups = running_engine_groups();

    // The title bar's close asks; keeping the downloads changes nothing.
    QTest::mouseClick(test::control<TitleButton>(win.get(), QAccessible::Button, "Close"), Qt::LeftButton, {},
                      QPoint(20, 20));
    QuitQuestion* ask = win->quit_question();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->text(), "1 download is still running. Stop it and quit?");
    EXPECT_EQ(quit_question_text(2), "2 downloads are still running. Stop them and quit?");
    QTest::mouseClick(ask->keep_button(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(ask->closing());
    EXPECT_TRUE(win->isVisible());
    // Answering "keep" must not touch the job, only the question goes away.
    EXPECT_EQ(q->running(), 1);

    // A close from the window system asks the same; stopping ends the engine and keeps the job paused.
    win->close();
    // Fetched again, because the earlier pointer belongs to a question that was already closing.
    // The check that this one is not closing shows that the second close really asked.
    ask = win->quit_question();
    ASSERT_NE(ask, nullptr);
    ASSERT_FALSE(ask->closing());
    EXPECT_TRUE(win->isVisible());
    QTest::mouseClick(ask->stop_button(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(win->isVisible());
    // Processes end in their own time after the stop, so this polls until every group recorded
    // earlier is gone.
    EXPECT_TRUE(wait_until([&] {
        for (long long g : groups)
            if (group_alive(g))
                return false;
        return true;
    }));
    // The file says paused rather than cancelled, so the next start can offer the job again.
    const SavedQueue saved = queue_from_json(load_settings(dir / "queue.json"));
    ASSERT_EQ(saved.jobs.size(), 1u);
    EXPECT_EQ(saved.jobs[0].state, JobState::paused);
}

TEST_F(DownloadsWindow, CancelBesideDownloadStopsTheFollowedJob) {
    VORN_SKIP_ON_WINDOWS("its stand-in engine is a shell script, which Windows does not start");
    write_queue({saved_job("Running one", JobState::queued, dir / "out", 9)}, true);
    auto win = make();
    DownloadQueue* q = win->session()->queue();
    Button* cancel = win->form()->cancel_button();
    ASSERT_TRUE(wait_until([&] { return cancel->enabled(); }));
    fs::create_directories(dir / "out" / q->jobs()[0].part_dir);
    QTest::mouseClick(cancel, Qt::LeftButton);
    // Three seconds are far below the engine's sleep of 300, so the job cannot get here by the
    // engine ending on its own.
    ASSERT_TRUE(wait_until([&] { return q->jobs()[0].state == JobState::cancelled; }, 3000));
    EXPECT_FALSE(fs::exists(dir / "out" / q->jobs()[0].part_dir));
    EXPECT_TRUE(wait_until([&] { return !cancel->enabled(); }));
    EXPECT_TRUE(test::control<Button>(win.get(), QAccessible::Button, "Download")->enabled());
}

TEST_F(DownloadsWindow, ASecondProgramLeavesTheFirstOnesDownloadsAlone) {
    VORN_SKIP_ON_WINDOWS(
        "the engine's process groups are POSIX; on Windows its job object ends them (tests/windows)");
    write_queue({saved_job("Running one", JobState::queued, dir / "out", 11)}, true);
    auto first = make();
    ASSERT_TRUE(wait_until([&] { return !running_engine_groups().empty(); }));
    const auto groups = running_engine_groups();

    // Both windows use the same cfg and so the same queue file, and the first one still has it in
    // use.
    auto second = make();
    EXPECT_TRUE(second->session()->queue()->jobs().empty()) << "the queue is the first program's";
    EXPECT_EQ(first->session()->queue()->running(), 1);
    // Starting the second program must not end engines that belong to the first, as it might if it
    // took them for remains of a crash.
    for (long long g : groups)
        EXPECT_TRUE(group_alive(g)) << "a running download is no leftover";
    first->session()->stop_all();
}
