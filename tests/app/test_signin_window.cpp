// Signing in through the window with the real yt-dlp against the loopback site: a video that needs a
// signed-in browser fails with the sentence and the offer, loads and downloads once the offer is pressed,
// the question to keep the browser makes it the setting, which survives a restart and signs in a queued
// download; the options card sets and refuses sources; nothing the program writes holds the cookie.
#include <algorithm>

#include <QAccessible>
#include <QTest>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/links/links.h"
#include "app/options/generalsection.h"
#include "app/options/optionspanel.h"
#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/paths.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "tests/fixtures/signin.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;
namespace fs = std::filesystem;

namespace {

// Every file under dir whose bytes hold text.
std::vector<fs::path> files_holding(const fs::path& dir, const std::string& text) {
    std::vector<fs::path> out;
    for (const auto& e : fs::recursive_directory_iterator(dir))
        if (e.is_regular_file() && test::read_file(e.path()).find(text) != std::string::npos)
            out.push_back(e.path());
    return out;
}

QString accessible_name(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
}

// The window's configuration in dir, with the loopback site's engine and a Firefox profile holding the
// site's session cookie under a Linux home.
AppConfig signed_in_config(const TempDir& dir, const TempDir& home, const fs::path& profile) {
    test::write_firefox_profile(profile);
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = MediaSite::engine_env();
    cfg.browser_roots =
        BrowserRoots{.home = home.path(), .config_home = {}, .appdata = {}, .local_appdata = {}};
    cfg.browser_platform = BrowserPlatform::linux_os;
    return cfg;
}

} // namespace

TEST(SignInWindow, TheOfferLoadsTheVideoSignedInAndKeepingItSurvivesARestart) {
    MediaSite& site = MediaSite::shared();
    TempDir dir, home;
    const fs::path profile = home / ".mozilla" / "firefox" / "t3st.default-release";
    const AppConfig cfg = signed_in_config(dir, home, profile);
    const CookieSource firefox{.browser = "firefox", .profile = profile.string(), .file = {}};
    const fs::path out = dir / "out";
    {
        MainWindow win(cfg);
        Entry* url = test::text_box<Entry>(&win, "Video URL");
        Button* load = test::control<Button>(&win, QAccessible::Button, "Load");
        auto* status = test::described<StatusLine>(&win, "Status");
        ASSERT_TRUE(url && load && status);

        url->field()->setText(QString::fromStdString(test::signin_url(site)));
        QTest::mouseClick(load, Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return status->has_offer(); }, 120000)) << status->text().toStdString();
        const QString offer = "The site wants to be sure you're not a bot, which a signed-in browser shows. "
                              "Try again signed in "
                              "with Firefox";
        EXPECT_EQ(status->text(), offer);
        EXPECT_EQ(accessible_name(status), offer);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(status)->role(), QAccessible::Button);

        // Taken from the keyboard, as a screen reader's user would.
        status->setFocus(Qt::TabFocusReason);
        QTest::keyClick(status, Qt::Key_Space);
        ASSERT_TRUE(wait_until([&] { return win.session()->info() != nullptr; }, 120000))
            << status->text().toStdString();
        EXPECT_EQ(win.session()->info()->value("title", ""), "Loopback members' clip");
        EXPECT_EQ(win.session()->loaded_with(), firefox);
        // Asked once whether to keep it; until then the setting is as it was.
        ASSERT_TRUE(wait_until([&] { return status->has_offer(); })) << status->text().toStdString();
        EXPECT_EQ(status->text(), "Loaded signed in with Firefox - click to keep signing in with it");
        EXPECT_TRUE(win.options().sign_in.none());

        // Downloaded signed in, as loaded.
        test::text_box<Entry>(&win, "Save to")->field()->setText(QString::fromStdString(out.string()));
        QTest::mouseClick(test::control<Button>(&win, QAccessible::Button, "Download"), Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Done"); }, 240000))
            << status->text().toStdString();
        EXPECT_TRUE(fs::is_regular_file(out / "Loopback members' clip.mp4"));

        // The question came before the download's reports; it is asked again by no later load.
        EXPECT_FALSE(status->has_offer());
        win.session()->load(test::signin_url(site), false, firefox);
        ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Loaded"); }, 120000));
        QTest::qWait(50);
        EXPECT_FALSE(status->has_offer()) << status->text().toStdString();
    }
    EXPECT_FALSE(fs::exists(dir / "options.json")) << "nothing was kept without the question answered";

    // Again, this time keeping the browser.
    {
        MainWindow win(cfg);
        auto* status = test::described<StatusLine>(&win, "Status");
        win.session()->load(test::signin_url(site));
        ASSERT_TRUE(wait_until([&] { return status->has_offer(); }, 120000));
        status->press();
        ASSERT_TRUE(
            wait_until([&] { return status->has_offer() && status->text().startsWith("Loaded"); }, 120000))
            << status->text().toStdString();
        status->press();
        EXPECT_EQ(win.options().sign_in, firefox);
        EXPECT_EQ(win.session()->sign_in(), firefox);
    }

    // After a restart the setting is there, and a download queued without a load signs in with it.
    {
        MainWindow win(cfg);
        EXPECT_EQ(win.options().sign_in, firefox);
        Choices c = win.form()->choices();
        c.link = test::signin_url(site, "queued");
        c.folder = (dir / "out2").string();
        win.session()->download(c);
        DownloadQueue* q = win.session()->queue();
        // The first run's download is back from the queue file, done; this one comes after it.
        ASSERT_EQ(q->jobs().size(), 2u);
        EXPECT_EQ(q->jobs()[0].options.cookies, firefox);
        EXPECT_EQ(q->jobs()[1].options.cookies, firefox);
        ASSERT_TRUE(wait_until(
            [&] { return q->jobs()[1].state == JobState::done || q->jobs()[1].state == JobState::failed; },
            240000));
        EXPECT_EQ(q->jobs()[1].state, JobState::done) << q->jobs()[1].message;
        // The queue file names the profile, never the cookie.
        const std::string queue = test::read_file(dir / "queue.json");
        EXPECT_NE(queue.find(nlohmann::json(profile.string()).dump()), std::string::npos) << queue;
    }

    // Nothing the program wrote holds the cookie: settings, options, the queue, the downloads.
    EXPECT_TRUE(files_holding(dir.path(), test::SIGNIN_COOKIE_VALUE).empty());
}

// A download queued without a load meets the same wall: the offer retries it signed in, and after it has
// come down the question to keep the browser is asked.
TEST(SignInWindow, AQueuedDownloadThatWantsASignInIsOfferedTheBrowserToo) {
    MediaSite& site = MediaSite::shared();
    TempDir dir, home;
    const fs::path profile = home / ".mozilla" / "firefox" / "q5ue.default-release";
    const AppConfig cfg = signed_in_config(dir, home, profile);
    const CookieSource firefox{.browser = "firefox", .profile = profile.string(), .file = {}};

    MainWindow win(cfg);
    auto* status = test::described<StatusLine>(&win, "Status");
    ASSERT_TRUE(status);
    Choices c = win.form()->choices();
    c.link = test::signin_url(site, "walled");
    c.folder = (dir / "out").string();
    win.session()->download(c);
    DownloadQueue* q = win.session()->queue();
    ASSERT_EQ(q->jobs().size(), 1u);
    ASSERT_TRUE(wait_until([&] { return status->has_offer(); }, 240000)) << status->text().toStdString();
    EXPECT_EQ(q->jobs()[0].state, JobState::failed);
    EXPECT_TRUE(status->text().endsWith("Try again signed in with Firefox")) << status->text().toStdString();

    status->press();
    ASSERT_TRUE(wait_until([&] { return q->jobs()[0].state == JobState::done; }, 240000))
        << q->jobs()[0].message;
    EXPECT_EQ(q->jobs()[0].options.cookies, firefox);
    ASSERT_TRUE(wait_until([&] { return status->has_offer(); })) << status->text().toStdString();
    EXPECT_EQ(status->text(), "Downloaded signed in with Firefox - click to keep signing in with it");
    status->press();
    EXPECT_EQ(win.options().sign_in, firefox);
    EXPECT_TRUE(files_holding(dir.path(), test::SIGNIN_COOKIE_VALUE).empty());
}

TEST(SignInWindow, TheOptionsCardSetsTheSourceAndRefusesAFileThatIsNoCookiesFile) {
    TempDir dir, home;
    test::write_firefox_profile(home / ".mozilla" / "firefox" / "t3st.default-release");
    const fs::path good = home / "cookies.txt", bad = home / "notes.txt";
    test::write_cookies_file(good);
    test::write_file(bad, "my notes\n");
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.browser_roots =
        BrowserRoots{.home = home.path(), .config_home = {}, .appdata = {}, .local_appdata = {}};
    cfg.browser_platform = BrowserPlatform::linux_os;
    fs::path chosen = bad;
    cfg.choose_cookie_file = [&chosen](QWidget*) { return QString::fromStdString(chosen.string()); };
    MainWindow win(cfg);

    TitleButton* options = win.title_bar()->options_button();
    EXPECT_EQ(accessible_name(options), "Options");
    const auto stops = win.title_bar()->tab_stops();
    EXPECT_NE(std::find(stops.begin(), stops.end(), options), stops.end());
    QTest::mouseClick(options, Qt::LeftButton);
    OptionsPanel* card = win.options_panel();
    ASSERT_TRUE(card);
    GeneralSection* general = card->section<GeneralSection>();
    ASSERT_TRUE(general);
    Select* sign_in = general->sign_in();
    // The keyboard comes into the card with it.
    EXPECT_TRUE(sign_in->hasFocus());
    EXPECT_EQ(sign_in->accessibleName(), "Sign in with");
    EXPECT_EQ(sign_in->values(), (std::vector<std::string>{"None", "Firefox", "A cookies file..."}));
    EXPECT_EQ(sign_in->get(), "None");
    // It fits the window on a 1366 x 768 screen.
    EXPECT_LE(card->h(), 768 - 40 - 60);

    // A file that is no cookies file is refused at the field and changes nothing.
    EXPECT_TRUE(sign_in->pick("A cookies file..."));
    EXPECT_EQ(general->refusal(),
              "That isn't a Netscape cookies file - export one with a cookies.txt browser extension.");
    EXPECT_EQ(sign_in->get(), "None");
    EXPECT_TRUE(win.options().sign_in.none());

    chosen = good;
    EXPECT_TRUE(sign_in->pick("A cookies file..."));
    EXPECT_TRUE(general->refusal().isEmpty());
    EXPECT_EQ(win.options().sign_in, (CookieSource{.browser = {}, .profile = {}, .file = good.string()}));
    EXPECT_EQ(win.session()->sign_in(), win.options().sign_in);
    // Read where it is, never copied: the settings folder holds its path and no cookie.
    EXPECT_NE(test::read_file(dir / "options.json").find(nlohmann::json(good.string()).dump()), std::string::npos);

    // Keys step the focused field's value while the card is open.
    QTest::keyClick(sign_in, Qt::Key_Home);
    EXPECT_TRUE(win.options().sign_in.none());
    QTest::keyClick(sign_in, Qt::Key_Down);
    EXPECT_EQ(win.options().sign_in.browser, "firefox");
    EXPECT_EQ(test::read_file(dir / "options.json").find(test::SIGNIN_COOKIE_VALUE), std::string::npos);
    EXPECT_TRUE(files_holding(dir.path(), test::SIGNIN_COOKIE_VALUE).empty());

    // The copied-link offer is switched off here and stays off in links.json.
    Toggle* copied = general->copied_link();
    ASSERT_TRUE(copied);
    EXPECT_EQ(accessible_name(copied), "Offer a link I copy");
    EXPECT_TRUE(copied->isChecked());
    QTest::mouseClick(copied, Qt::LeftButton);
    EXPECT_FALSE(copied->isChecked());
    EXPECT_FALSE(read_link_settings(dir / "links.json").offer_copied_link);
    QTest::mouseClick(copied, Qt::LeftButton);
    EXPECT_TRUE(read_link_settings(dir / "links.json").offer_copied_link);
}
