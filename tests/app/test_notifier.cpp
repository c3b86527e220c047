// The notifier against a real D-Bus daemon of the test's own, with a small notification service that
// records what it receives and answers clicks the way a desktop's does; and the window telling of the
// downloads that end while it is behind another, with the real engine against the loopback site.
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QProcess>
#include <QSignalSpy>
#include <QVariantMap>
#include <gtest/gtest.h>

#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/mainwindow.h"
#include "app/window/notifier.h"
#include "base/paths.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/infopanel.h"
#include "widgets/toggle.h"

namespace vorn {
namespace {

const QString SERVICE = QStringLiteral("org.freedesktop.Notifications");
const QString PATH = QStringLiteral("/org/freedesktop/Notifications");

struct Received {
    QString app;
    QString icon;
    QString summary;
    QStringList actions;
    QVariantMap hints;
};

class Recorder : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    QList<Received> got;

public Q_SLOTS:
    uint Notify(const QString& app, uint, const QString& icon, const QString& summary, const QString&,
                const QStringList& actions, const QVariantMap& hints, int) {
        got.append({app, icon, summary, actions, hints});
        return uint(100 + got.size());
    }
};

// A session bus of the test's own, so nothing reaches the desktop the tests may run under.
class PrivateBus {
public:
    PrivateBus() {
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--print-address=1"});
        if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
    ~PrivateBus() {
        daemon_.kill();
        daemon_.waitForFinished(5000);
    }
    QDBusConnection connect(const QString& name) const {
        return QDBusConnection::connectToBus(address_, name);
    }
    bool up() const { return !address_.isEmpty(); }

private:
    QProcess daemon_;
    QString address_;
};

class NotifierTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus.up()) << "dbus-daemon did not start";
        service = bus.connect(QStringLiteral("service"));
        client = bus.connect(QStringLiteral("client"));
        ASSERT_TRUE(service.isConnected() && client.isConnected());
    }
    void TearDown() override {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
    }
    void serve() {
        ASSERT_TRUE(service.registerObject(PATH, &recorder, QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(service.registerService(SERVICE));
    }
    void click(uint id) {
        QDBusMessage m = QDBusMessage::createSignal(PATH, SERVICE, QStringLiteral("ActionInvoked"));
        m << id << QStringLiteral("default");
        service.send(m);
    }
    void close(uint id) {
        QDBusMessage m = QDBusMessage::createSignal(PATH, SERVICE, QStringLiteral("NotificationClosed"));
        m << id << uint(2);
        service.send(m);
    }

    PrivateBus bus;
    QDBusConnection service{QString()};
    QDBusConnection client{QString()};
    Recorder recorder;
};

TEST_F(NotifierTest, SaysWhatEndedAndAClickShowsTheFileOrTheWindow) {
    serve();
    DesktopNotifier n(nullptr, client);
    QSignalSpy show(&n, &DesktopNotifier::showFileRequested);
    QSignalSpy raise(&n, &DesktopNotifier::raiseRequested);

    n.notify(DesktopNotifier::Outcome::Finished, QStringLiteral("Ünïcode clip"),
             QStringLiteral("/tmp/a/clip.mp4"));
    n.notify(DesktopNotifier::Outcome::Failed, QStringLiteral("Other"), QString());
    ASSERT_TRUE(test::wait_until([&] { return recorder.got.size() == 2; }));

    const Received& done = recorder.got[0];
    EXPECT_EQ(done.app, "Vorn Downloader");
    EXPECT_EQ(done.icon, "vorn-downloader");
    EXPECT_EQ(done.summary, "Downloaded: Ünïcode clip");
    EXPECT_EQ(done.actions.value(0), "default");
    EXPECT_EQ(done.hints.value("desktop-entry").toString(), "VornApps.VevaRoziduraro");
    EXPECT_EQ(recorder.got[1].summary, "Download failed: Other");

    // Ids 101 and 102 are the service's answers; the replies must have arrived before a click counts.
    QCoreApplication::processEvents();
    click(101);
    ASSERT_TRUE(test::wait_until([&] { return show.size() == 1; }));
    EXPECT_EQ(show[0][0].toString(), "/tmp/a/clip.mp4");
    click(102);
    ASSERT_TRUE(test::wait_until([&] { return raise.size() == 1; }));

    // A second click on an answered notification, another program's notification, and one closed
    // without a click do nothing.
    n.notify(DesktopNotifier::Outcome::Finished, QStringLiteral("Third"), QStringLiteral("/tmp/c.mp4"));
    ASSERT_TRUE(test::wait_until([&] { return recorder.got.size() == 3; }));
    QCoreApplication::processEvents();
    close(103);
    click(101);
    click(103);
    click(999);
    QSignalSpy settle(&n, &DesktopNotifier::showFileRequested);
    EXPECT_FALSE(settle.wait(300));
    EXPECT_EQ(show.size(), 1);
    EXPECT_EQ(raise.size(), 1);
}

TEST_F(NotifierTest, SilentWithoutAServiceOrABus) {
    // A bus where nobody provides notifications: the call fails quietly.
    {
        DesktopNotifier n(nullptr, client);
        n.notify(DesktopNotifier::Outcome::Finished, QStringLiteral("t"), QStringLiteral("/tmp/t.mp4"));
        QSignalSpy show(&n, &DesktopNotifier::showFileRequested);
        EXPECT_FALSE(show.wait(300));
    }
    // No bus at all.
    DesktopNotifier n(nullptr, QDBusConnection(QStringLiteral("no such connection")));
    QSignalSpy raise(&n, &DesktopNotifier::raiseRequested);
    n.notify(DesktopNotifier::Outcome::Failed, QStringLiteral("t"), QString());
    EXPECT_FALSE(raise.wait(300));
}

TEST_F(NotifierTest, TheWindowTellsOfDownloadsThatEndWhileItIsBehindAndTheSwitchSilencesIt) {
    serve();
    test::MediaSite& site = test::MediaSite::shared();
    test::TempDir dir;
    const AppPaths p = test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = test::MediaSite::engine_env();
    QStringList shown;
    cfg.show_file = [&](const QString& f) { shown << f; };
    cfg.make_notifier = [&](QObject* parent) { return new DesktopNotifier(parent, client); };
    MainWindow win(cfg);
    DownloadQueue* queue = win.session()->queue();

    QWidget other;
    other.setGeometry(0, 0, 200, 100);
    // The window brings itself to the front once, just after it opens.
    QTest::qWait(200);
    const auto put_behind = [&] {
        other.show();
        other.raise();
        other.activateWindow();
        return test::wait_until([&] { return !win.isActiveWindow(); });
    };
    DownloadOptions o;
    o.height = 144;
    o.outdir = (dir.path() / "out").string();
    const auto ended = [&](std::uint64_t id) {
        return test::wait_until(
            [&] {
                const JobState s = queue->find(id)->state;
                return s == JobState::done || s == JobState::failed;
            },
            120000);
    };

    // Behind another window: one that finished and one that failed, each in the program's words.
    ASSERT_TRUE(put_behind());
    const auto good = queue->add(site.watch_url("clip"), "Loopback clip", o);
    const auto bad = queue->add(site.missing_url(), "Gone clip", o);
    ASSERT_TRUE(ended(good) && ended(bad));
    ASSERT_EQ(queue->find(good)->state, JobState::done);
    ASSERT_EQ(queue->find(bad)->state, JobState::failed);
    ASSERT_FALSE(win.isActiveWindow());
    ASSERT_TRUE(test::wait_until([&] { return recorder.got.size() == 2; }));
    QStringList summaries = {recorder.got[0].summary, recorder.got[1].summary};
    summaries.sort();
    EXPECT_EQ(summaries, QStringList({"Download failed: Gone clip", "Downloaded: Loopback clip"}));

    // A click on the finished one shows its file; on the failed one it brings the window to the front. The
    // service numbers them in the order they came.
    const uint done_id = recorder.got[0].summary.startsWith("Downloaded") ? 101 : 102;
    QCoreApplication::processEvents();
    click(done_id);
    ASSERT_TRUE(test::wait_until([&] { return shown.size() == 1; }));
    EXPECT_EQ(shown[0].toStdString(), queue->find(good)->filepath);
    EXPECT_TRUE(std::filesystem::exists(queue->find(good)->filepath));
    click(done_id == 101 ? 102 : 101);
    ASSERT_TRUE(test::wait_until([&] { return win.isActiveWindow(); }));

    // In front, the window says it itself.
    const auto seen = queue->add(site.missing_url(), "Seen clip", o);
    ASSERT_TRUE(ended(seen));
    QTest::qWait(300);
    EXPECT_EQ(recorder.got.size(), 2);

    // The info panel's switch turns the notifications off, and the queue file keeps that.
    QTest::mouseClick(win.title_bar()->info_button(), Qt::LeftButton);
    ASSERT_TRUE(test::wait_until([&] { return win.info_panel() && win.info_panel()->notify_switch(); }));
    Toggle* sw = win.info_panel()->notify_switch();
    EXPECT_TRUE(sw->isChecked());
    QTest::mouseClick(sw, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_FALSE(queue->notify());
    const auto saved = nlohmann::json::parse(test::read_file(p.settings.parent_path() / "queue.json"));
    EXPECT_EQ(saved["notify"], false);
    win.info_panel()->close_popup();
    ASSERT_TRUE(put_behind());
    const auto quiet = queue->add(site.missing_url(), "Quiet clip", o);
    ASSERT_TRUE(ended(quiet));
    QTest::qWait(300);
    EXPECT_EQ(recorder.got.size(), 2);
}

} // namespace
} // namespace vorn

#include "test_notifier.moc"
