// Links reaching the real window on the offscreen platform: drops of each kind of data, with the veil that
// says where they land, and the copied-link offer, shown once per link and never while the window is behind.
#include <cstdlib>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QUrl>
#include <gtest/gtest.h>

#include "app/links/links.h"
#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/dropveil.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/palette.h"

using namespace vorn;
using vorn::test::TempDir;
using vorn::test::wait_until;
using vorn::test::write_file;

namespace {

// Nothing listens on port 9: a load or download started here fails at once, touching no network.
const QString LINK_A = QStringLiteral("http://127.0.0.1:9/watch?v=a");
const QString LINK_B = QStringLiteral("http://127.0.0.1:9/watch?v=b");

class WindowLinks : public ::testing::Test {
protected:
    TempDir dir;
    std::unique_ptr<MainWindow> win;

    void SetUp() override {
        const AppPaths p = test::temp_app_paths(dir);
        set_paths(p);
        AppConfig cfg = test::temp_app_config(p);
        cfg.warn = [](QWidget*, const QString&, const QString&) {};
        win = std::make_unique<MainWindow>(cfg);
        QApplication::processEvents();
    }
    void TearDown() override {
        win->session()->stop_all();
        win.reset();
    }

    StatusLine* status() const { return test::described<StatusLine>(win.get(), "Status"); }
    QString link() const { return QString::fromStdString(win->form()->choices().link); }
    std::size_t jobs() const { return win->session()->queue()->jobs().size(); }

    // Drags data in over the form, then drops it or leaves; true when the drop was taken.
    bool drop(const QMimeData& data) {
        const QPoint at(win->width() / 2, win->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win.get(), &enter);
        QDropEvent d(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(win.get(), &d);
        QApplication::processEvents();
        return d.isAccepted() && d.dropAction() == Qt::CopyAction;
    }
};

TEST_F(WindowLinks, DropsLoadOneLinkQueueSeveralAndRefuseTheRest) {
    QMimeData one;
    one.setUrls({QUrl(LINK_A)});
    EXPECT_TRUE(drop(one));
    EXPECT_EQ(link(), LINK_A);
    EXPECT_EQ(jobs(), 0u);
    EXPECT_TRUE(wait_until([&] { return status()->text().startsWith("Loading video info"); }, 3000))
        << status()->text().toStdString();

    // A text file of links, dropped as a file: both queue with the form's choices and the list opens.
    write_file(dir / "links.txt", (LINK_A + "\n" + LINK_B + "\n").toStdString());
    QMimeData file;
    file.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "links.txt").string()))});
    EXPECT_TRUE(drop(file));
    ASSERT_EQ(jobs(), 2u);
    EXPECT_EQ(win->session()->queue()->jobs()[1].link, LINK_B.toStdString());
    EXPECT_EQ(win->session()->queue()->jobs()[0].options.outdir, win->form()->choices().folder.empty()
                                                                     ? (dir / "downloads").string()
                                                                     : win->form()->choices().folder);
    EXPECT_NE(win->downloads_panel(), nullptr);
    EXPECT_EQ(link(), LINK_A);

    // Plain text with a link in it, as from a page's selection.
    QMimeData text;
    text.setText("have a look at " + LINK_B + " today");
    EXPECT_TRUE(drop(text));
    EXPECT_EQ(link(), LINK_B);

    // Refused: a picture, a file of no links, another scheme. The drop is refused at the source, the link
    // box and the queue stay as they were, and the status line says why.
    write_file(dir / "notes.txt", "no links\n");
    QMimeData picture, notes, mail;
    picture.setData("image/png", "\x89PNG");
    notes.setUrls({QUrl::fromLocalFile(QString::fromStdString((dir / "notes.txt").string()))});
    mail.setUrls({QUrl("mailto:a@example.com")});
    const std::pair<const QMimeData*, const char*> refused[] = {
        {&picture, "There is no link in what was dropped."},
        {&notes, "There is no link in notes.txt."},
        {&mail, "\"mailto:a@example.com\" is not a link the program can load."}};
    for (const auto& [data, sentence] : refused) {
        EXPECT_FALSE(drop(*data)) << sentence;
        EXPECT_TRUE(wait_until([&] { return status()->text() == sentence; }, 3000)) << status()->text().toStdString();
        EXPECT_EQ(status()->kind(), StatusKind::bad);
        EXPECT_EQ(link(), LINK_B);
        EXPECT_EQ(jobs(), 2u);
    }
}

TEST_F(WindowLinks, TheVeilSaysWhereADragWillLandAndGoesWhenItLeaves) {
    const QPoint at(win->width() / 2, win->height() / 2);
    QMimeData two;
    two.setUrls({QUrl(LINK_A), QUrl(LINK_B)});
    QDragEnterEvent enter(at, Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win.get(), &enter);
    DropVeil* veil = win->drop_veil();
    EXPECT_TRUE(veil->isVisible());
    EXPECT_EQ(veil->text(), "Drop to queue 2 links");
    EXPECT_FALSE(veil->refused());
    // It covers the body, not the title bar, and lies above the form.
    EXPECT_EQ(veil->geometry().top(), win->form()->y());
    EXPECT_TRUE(wait_until([&] { return veil->shown() == 1.0; }, 2000));
    // Drawn in the palette's accent, in both palettes.
    for (int pass = 0; pass < 2; ++pass) {
        const QImage shot = win->grab().toImage();
        if (qEnvironmentVariableIsSet("VORN_SHOT_DIR"))
            shot.save(qEnvironmentVariable("VORN_SHOT_DIR") + QStringLiteral("/veil-%1.png").arg(pass));
        const QColor accent = win->palette()[Role::accent];
        int ink = 0;
        for (int y = veil->y(); y < veil->y() + veil->height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QColor c = shot.pixelColor(x * shot.width() / win->width(), y * shot.height() / win->height());
                ink += std::abs(c.red() - accent.red()) + std::abs(c.green() - accent.green()) +
                           std::abs(c.blue() - accent.blue()) < 30;
            }
        EXPECT_GT(ink, 500) << "pass " << pass;
        win->apply_theme(THEMES.at(win->theme_name() == "light" ? "dark" : "light"));
    }
    QDragLeaveEvent leave;
    QApplication::sendEvent(win.get(), &leave);
    EXPECT_TRUE(wait_until([&] { return !veil->isVisible(); }, 2000));

    QMimeData none;
    none.setData("image/png", "\x89PNG");
    QDragEnterEvent enter_none(at, Qt::CopyAction, &none, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(win.get(), &enter_none);
    EXPECT_TRUE(veil->refused());
    EXPECT_EQ(veil->text(), "There is no link to drop here");
}

TEST_F(WindowLinks, ACopiedLinkIsOfferedOnceWhenTheWindowComesToTheFront) {
    QClipboard* clip = QGuiApplication::clipboard();
    QWidget other;
    other.show();
    // Asked again while waiting: the window's own start-up activation may still come after the first ask.
    auto bring = [&](QWidget* w) {
        return wait_until([&] {
            w->activateWindow();
            return w->isActiveWindow();
        }, 5000);
    };
    ASSERT_TRUE(bring(win.get()));
    ASSERT_TRUE(bring(&other));

    // Copied while the window is behind: nothing is offered until it comes to the front.
    clip->setText(LINK_A);
    win->check_clipboard();
    QApplication::processEvents();
    EXPECT_FALSE(status()->has_offer());

    ASSERT_TRUE(bring(win.get()));
    ASSERT_TRUE(wait_until([&] { return status()->has_offer(); }, 2000));
    EXPECT_EQ(status()->text(), "Load the copied link");

    // The same link again: not offered a second time.
    status()->show_status("Ready", StatusKind::dim);
    ASSERT_TRUE(bring(&other));
    ASSERT_TRUE(bring(win.get()));
    QApplication::processEvents();
    EXPECT_FALSE(status()->has_offer());

    // Text that is no link is never offered; a new link is, and pressing the offer loads it.
    clip->setText("just some words");
    ASSERT_TRUE(bring(&other));
    ASSERT_TRUE(bring(win.get()));
    QApplication::processEvents();
    EXPECT_FALSE(status()->has_offer());
    clip->setText(LINK_B);
    ASSERT_TRUE(bring(&other));
    ASSERT_TRUE(bring(win.get()));
    ASSERT_TRUE(wait_until([&] { return status()->has_offer(); }, 2000));
    status()->press();
    EXPECT_EQ(link(), LINK_B);
    EXPECT_TRUE(wait_until([&] { return status()->text().startsWith("Loading video info"); }, 3000));
}

TEST_F(WindowLinks, TheOfferCanBeTurnedOff) {
    ASSERT_TRUE(write_link_settings(dir / "links.json", {.offer_copied_link = false}));
    win.reset();
    SetUp();
    QGuiApplication::clipboard()->setText(LINK_A);
    QWidget other;
    other.show();
    for (QWidget* w : {static_cast<QWidget*>(win.get()), &other, static_cast<QWidget*>(win.get())})
        ASSERT_TRUE(wait_until([&] {
            w->activateWindow();
            return w->isActiveWindow();
        }, 5000));
    QApplication::processEvents();
    EXPECT_FALSE(status()->has_offer());
}

} // namespace
