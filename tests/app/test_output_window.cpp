// The options card through the window: its sections taken from the keyboard, the output, file name and
// network options saved or refused at their fields and kept across a restart, the proxy's test button, a
// queued job that keeps the options it was queued with, and downloads through the loopback site.
#include <algorithm>
#include <optional>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "app/options/generalsection.h"
#include "app/options/namesection.h"
#include "app/options/networksection.h"
#include "app/options/optionspanel.h"
#include "app/options/outputsection.h"
#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/settings/language.h"
#include "app/settings/options.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/paths.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "preview/frames.h"
#include "tests/fixtures/proxy.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/skip.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/entry.h"
#include "widgets/select.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;
namespace fs = std::filesystem;

namespace {

AppConfig site_config(const TempDir& dir) {
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = MediaSite::engine_env();
    cfg.proxy_test_url = MediaSite::shared().base() + "/watch/clip";
    return cfg;
}

OptionsPanel* open_card(MainWindow& win) {
    QTest::mouseClick(win.title_bar()->options_button(), Qt::LeftButton);
    return win.options_panel();
}

// Replaces a field's text as typing would, then leaves it as Return does.
void type_into(Entry* e, const QString& text) {
    e->field()->setFocus(Qt::TabFocusReason);
    e->field()->selectAll();
    QTest::keyClick(e->field(), Qt::Key_Backspace);
    QTest::keyClicks(e->field(), text);
    QTest::keyClick(e->field(), Qt::Key_Return);
}

} // namespace

TEST(OutputWindow, TheCardIsSectionsTheKeyboardGoesThroughAndEscapeCloses) {
    TempDir dir;
    MainWindow win(site_config(dir));
    win.show();
    QPointer<OptionsPanel> card = open_card(win);
    ASSERT_TRUE(card);
    std::vector<QString> captions;
    for (OptionsSection* s : card->sections())
        captions.push_back(s->caption());
    EXPECT_EQ(captions, (std::vector<QString>{"General", "Language", "Output", "File names", "Network", "Subtitles",
                                               "Chapters, tags and cover art", "SponsorBlock"}));
    // It fits the window on a 1366 x 768 screen, scrolling what does not fit.
    EXPECT_LE(card->h(), 768 - 40 - 60);
    EXPECT_GT(card->max_scroll(), 0);

    // Tab goes through every field, each scrolled into view, and comes round to the first.
    QWidget* first = QApplication::focusWidget();
    ASSERT_EQ(first, card->section<GeneralSection>()->sign_in());
    std::vector<QString> names;
    QWidget* now = first;
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(now, Qt::Key_Tab);
        now = QApplication::focusWidget();
        ASSERT_TRUE(now && card->isAncestorOf(now)) << "the keyboard stays in the card";
        if (now == first)
            break;
        names.push_back(now->accessibleName());
        const QRect in_card(now->mapTo(card.data(), QPoint(0, 0)), now->size());
        EXPECT_TRUE(QRect(0, 0, OptionsPanel::W, card->h()).contains(in_card)) << names.back().toStdString();
    }
    EXPECT_EQ(names, (std::vector<QString>{"Offer a link I copy", "Language", "Video container", "Audio format", "File name",
                                           "Put in Title", "Put in Uploader", "Put in Date", "Put in ID",
                                           "Put in Resolution", "Put in Playlist index", "Put in Playlist title",
                                           "Speed limit", "Proxy", "Test the proxy", "Fragments at once",
                                           "Subtitle language", "Subtitles go", "Add them to audio files",
                                           "Add them to video files", "Split by chapters", "SponsorBlock segments",
                                           "Sponsor", "Self-promotion", "Interaction reminder", "Intro", "Outro",
                                           "Preview", "Off-topic music", "Filler", "SponsorBlock server"}));
    EXPECT_EQ(card->scroll(), 0) << "back at the first field, the card is back at the top";

    // Text fields take typing; Escape closes the card from a field.
    Entry* name = card->section<NameSection>()->name();
    name->field()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(name->field(), Qt::Key_End);
    QTest::keyClicks(name->field(), " [{id}]");
    EXPECT_EQ(name->get(), "{title} [{id}]");
    EXPECT_EQ(win.options().output.name, "{title} [{id}]");
    QTest::keyClick(name->field(), Qt::Key_Escape);
    EXPECT_TRUE(!card || card->closing());
}

TEST(OutputWindow, OptionsAreSavedOrRefusedAtTheFieldAndSurviveARestart) {
    VORN_SKIP_ON_WINDOWS("the loopback proxy is POSIX sockets");
    TempDir dir;
    const AppConfig cfg = site_config(dir);
    const fs::path file = dir / "options.json";
    test::LoopbackProxy proxy;
    {
        MainWindow win(cfg);
        win.show();
        OptionsPanel* card = open_card(win);
        ASSERT_TRUE(card);
        auto* output = card->section<OutputSection>();
        auto* names = card->section<NameSection>();
        auto* network = card->section<NetworkSection>();
        ASSERT_TRUE(output && names && network);

        EXPECT_TRUE(output->container()->pick("MKV"));
        EXPECT_EQ(read_options(file).output.container, Container::mkv);
        // A lossless format leaves the form's bitrates nothing to do.
        auto* bitrate = test::control<Select>(&win, QAccessible::ComboBox, "Audio quality");
        ASSERT_TRUE(bitrate);
        EXPECT_TRUE(bitrate->notes().empty());
        EXPECT_TRUE(output->audio_format()->pick("FLAC (lossless)"));
        EXPECT_EQ(read_options(file).output.audio, AudioFormat::flac);
        EXPECT_EQ(bitrate->notes().size(), 5u);
        EXPECT_FALSE(bitrate->notes().count(BEST_AVAILABLE));

        // A name that would leave the folder is refused at the field and never saved.
        type_into(names->name(), "../{title}");
        EXPECT_EQ(names->refusal(), NameSection::problem_text({NameProblem::parent, {}}));
        EXPECT_TRUE(names->example().isEmpty());
        EXPECT_EQ(read_options(file).output.name, DEFAULT_NAME);
        type_into(names->name(), "{uploader} - ");
        EXPECT_EQ(names->refusal(), NameSection::problem_text({NameProblem::nameless, {}}));
        QTest::mouseClick(names->fields().front(), Qt::LeftButton); // "Title", at the caret
        EXPECT_EQ(names->name()->get(), "{uploader} - {title}");
        EXPECT_TRUE(names->refusal().isEmpty());
        EXPECT_EQ(names->example(), "Load a video to see the name it would get.");
        // Kept as typing is, once the field rests.
        EXPECT_TRUE(
            wait_until([&] { return read_options(file).output.name == "{uploader} - {title}"; }, 5000));

        type_into(network->rate_limit(), "fast");
        EXPECT_EQ(network->rate_note(), "Write a speed from 10 KB/s to 10 GB/s, as in 2 MB/s or 500 KB/s.");
        EXPECT_EQ(read_options(file).output.rate_limit, 0);
        type_into(network->rate_limit(), "2 MB/s");
        EXPECT_TRUE(network->rate_note().isEmpty());
        EXPECT_EQ(read_options(file).output.rate_limit, 2'000'000);

        // A password would be kept in the clear: refused. So are addresses the engine and the test button
        // would read differently: no port, and https.
        type_into(network->proxy(), "http://me:secret@127.0.0.1:8080");
        EXPECT_EQ(network->proxy_note(), NetworkSection::proxy_problem_text(ProxyProblem::password));
        EXPECT_EQ(test::read_file(file).find("secret"), std::string::npos);
        type_into(network->proxy(), "socks5://127.0.0.1");
        EXPECT_EQ(network->proxy_note(),
                  "Add the proxy's port after a colon, as in socks5://127.0.0.1:1080.");
        type_into(network->proxy(),
                  QString::fromStdString("https://127.0.0.1:" + std::to_string(proxy.port())));
        EXPECT_EQ(network->proxy_note(), NetworkSection::proxy_problem_text(ProxyProblem::https));
        QTest::mouseClick(network->test(), Qt::LeftButton);
        EXPECT_EQ(network->proxy_note(), NetworkSection::proxy_problem_text(ProxyProblem::https))
            << "the test button tries no address that is refused";
        EXPECT_EQ(read_options(file).output.proxy, "");

        // The test button loads a small page through the proxy, and says so.
        type_into(network->proxy(), QString::fromStdString(proxy.url()));
        EXPECT_EQ(read_options(file).output.proxy, proxy.url());
        QTest::mouseClick(network->test(), Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return network->proxy_note().startsWith("The proxy works"); }, 30000))
            << network->proxy_note().toStdString();
        EXPECT_EQ(proxy.targets(), std::vector<std::string>{cfg.proxy_test_url});
        // A port nobody listens on: why, in curl's words.
        const std::string closed = MediaSite::closed_port_url();
        const std::string nobody = closed.substr(0, closed.find("/watch"));
        type_into(network->proxy(), QString::fromStdString(nobody));
        QTest::mouseClick(network->test(), Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return network->proxy_note().startsWith("Nothing came through"); }, 30000))
            << network->proxy_note().toStdString();
        type_into(network->proxy(), QString::fromStdString(proxy.url()));

        EXPECT_TRUE(network->fragments()->pick("4"));
        EXPECT_EQ(win.session()->output(), read_options(file).output);
    }
    // A restart shows and uses them.
    MainWindow again(cfg);
    EXPECT_EQ(again.options().output.container, Container::mkv);
    EXPECT_EQ(again.session()->output(), again.options().output);
    OptionsPanel* card = open_card(again);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->section<OutputSection>()->container()->get(), "MKV");
    EXPECT_EQ(card->section<OutputSection>()->audio_format()->get(), "FLAC (lossless)");
    auto* bitrate = test::control<Select>(&again, QAccessible::ComboBox, "Audio quality");
    ASSERT_TRUE(bitrate);
    EXPECT_EQ(bitrate->notes().size(), 5u) << "the form knows the kept format is lossless from the start";
    EXPECT_EQ(card->section<NameSection>()->name()->get(), "{uploader} - {title}");
    EXPECT_EQ(card->section<NetworkSection>()->rate_limit()->get(), "2 MB/s");
    EXPECT_EQ(card->section<NetworkSection>()->proxy()->get(), QString::fromStdString(proxy.url()));
    EXPECT_EQ(card->section<NetworkSection>()->fragments()->get(), "4");
}

TEST(OutputWindow, AQueuedJobKeepsItsOptionsAndTheExampleIsTheLoadedVideos) {
    MediaSite& site = MediaSite::shared();
    TempDir dir;
    const AppConfig cfg = site_config(dir);
    const fs::path out = dir / "out";
    {
        MainWindow win(cfg);
        auto* status = test::described<StatusLine>(&win, "Status");
        test::text_box<Entry>(&win, "Save to")->field()->setText(QString::fromStdString(out.string()));
        test::text_box<Entry>(&win, "Video URL")->field()->setText(QString::fromStdString(site.watch_url("clip")));
        win.session()->load(site.watch_url("clip"));
        ASSERT_TRUE(wait_until([&] { return win.session()->info() != nullptr; }, 120000));

        OptionsPanel* card = open_card(win);
        ASSERT_TRUE(card);
        EXPECT_TRUE(card->section<OutputSection>()->container()->pick("WebM"));
        // Said at the field at once, with the form's H.264 in view.
        EXPECT_EQ(card->section<OutputSection>()->clash(), Session::clash_text(ContainerClash::video_codec));
        EXPECT_EQ(card->section<NameSection>()->example().toStdString(),
                  "The loaded video would be saved as Loopback clip.webm");
        type_into(card->section<NameSection>()->name(), "{id} {title}");
        EXPECT_EQ(card->section<NameSection>()->example().toStdString(),
                  "The loaded video would be saved as clip Loopback clip.webm");
        card->close_popup();

        // WebM cannot hold the form's H.264: said, and nothing is queued.
        QTest::mouseClick(test::control<Button>(&win, QAccessible::Button, "Download"), Qt::LeftButton);
        const QString clash =
            "WebM holds only VP9 or AV1 video: pick one of them as the video codec, or MP4 or MKV in Options.";
        EXPECT_TRUE(wait_until([&] { return status->text() == clash; })) << status->text().toStdString();
        EXPECT_TRUE(win.session()->queue()->jobs().empty());

        card = open_card(win);
        EXPECT_TRUE(card->section<OutputSection>()->container()->pick("MKV"));
        card->close_popup();
        QTest::mouseClick(test::control<Button>(&win, QAccessible::Button, "Download"), Qt::LeftButton);
        ASSERT_EQ(win.session()->queue()->jobs().size(), 1u);
        // Options changed after it was queued are the next job's, never this one's.
        card = open_card(win);
        EXPECT_TRUE(card->section<OutputSection>()->container()->pick("MP4"));
        card->close_popup();
        const QueuedJob& job = win.session()->queue()->jobs().front();
        EXPECT_EQ(job.options.output.container, Container::mkv);
        EXPECT_EQ(job.options.output.name, "{id} {title}");
        EXPECT_EQ(job.what, "1080p H.264 + AAC, MKV, named {id} {title}");
        ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Done"); }, 240000))
            << status->text().toStdString();
        EXPECT_TRUE(fs::is_regular_file(out / "clip Loopback clip.mkv"));
    }
    // The queue file keeps them for the job across a restart.
    MainWindow again(cfg);
    ASSERT_EQ(again.session()->queue()->jobs().size(), 1u);
    EXPECT_EQ(again.session()->queue()->jobs().front().options.output.container, Container::mkv);
    EXPECT_EQ(again.options().output.container, Container::mp4);
}

TEST(OutputWindow, ATypedOptionIsKeptOnceTypingPausesAndAFailedSaveIsSaid) {
    TempDir dir;
    const AppConfig cfg = site_config(dir);
    const fs::path file = dir / "options.json";
    MainWindow win(cfg);
    win.show();
    auto* status = test::described<StatusLine>(&win, "Status");
    OptionsPanel* card = open_card(win);
    ASSERT_TRUE(card);

    // Every key of a name is in force at once; the file is written when the typing pauses, not per key.
    Entry* name = card->section<NameSection>()->name();
    name->field()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(name->field(), Qt::Key_End);
    QTest::keyClicks(name->field(), " [{id}]");
    EXPECT_EQ(win.options().output.name, "{title} [{id}]");
    EXPECT_EQ(win.session()->output().name, "{title} [{id}]");
    EXPECT_EQ(read_options(file).output.name, DEFAULT_NAME);
    ASSERT_TRUE(wait_until([&] { return read_options(file).output.name == "{title} [{id}]"; }, 5000));
    // Leaving the field keeps it at once.
    type_into(card->section<NetworkSection>()->rate_limit(), "3 MB/s");
    EXPECT_EQ(read_options(file).output.rate_limit, 3'000'000);

    // A file that cannot be written: said on the status line, and the choice holds until the program closes.
    fs::remove(file);
    fs::create_directory(file);
    EXPECT_TRUE(card->section<OutputSection>()->container()->pick("MKV"));
    EXPECT_EQ(win.session()->output().container, Container::mkv);
    EXPECT_TRUE(wait_until([&] {
        return status->text() ==
               "Couldn't save the options, so the change holds only until the program closes.";
    })) << status->text().toStdString();

    // The language is kept by the window too, and a failed save is said the same way.
    const fs::path language = dir / "language.json";
    fs::create_directory(language);
    auto* languages = test::control<Select>(card, QAccessible::ComboBox, "Language");
    ASSERT_TRUE(languages);
    EXPECT_TRUE(languages->pick("Deutsch"));
    EXPECT_TRUE(wait_until([&] {
        return status->text() ==
               "Couldn't save the language, so the program starts in the one it speaks now.";
    })) << status->text().toStdString();
    fs::remove(language);
    EXPECT_TRUE(languages->pick("Polski"));
    EXPECT_EQ(read_language(language), "pl");
}

TEST(OutputWindow, ThePreviewsPicturesComeThroughTheProxyAndNeverPastIt) {
    VORN_SKIP_ON_WINDOWS("the loopback proxy is POSIX sockets");
    MediaSite& site = MediaSite::shared();
    TempDir dir;
    const AppConfig cfg = site_config(dir);
    test::LoopbackProxy proxy;
    Options kept;
    kept.output.proxy = proxy.url();
    ASSERT_TRUE(save_options(dir / "options.json", kept));
    MainWindow win(cfg);
    win.show();
    test::text_box<Entry>(&win, "Video URL")
        ->field()
        ->setText(QString::fromStdString(site.watch_url("clip")));
    win.session()->load(site.watch_url("clip"));
    ASSERT_TRUE(wait_until([&] { return win.session()->info() != nullptr; }, 120000));
    ASSERT_TRUE(wait_until([&] { return win.form()->frames().pending() == 0; }, 30000));
    const std::vector<std::string> asked = proxy.targets();
    const auto through = [&asked](const std::string& path) {
        return std::any_of(asked.begin(), asked.end(),
                           [&](const std::string& t) { return t.find(path) != std::string::npos; });
    };
    EXPECT_TRUE(through("/info/clip.json")) << "the engine's load: " << ::testing::PrintToString(asked);
    EXPECT_TRUE(through("/media/poster.jpg")) << "the poster: " << ::testing::PrintToString(asked);
    win.form()->frames().want_frame(1.0);
    ASSERT_TRUE(wait_until([&] { return win.form()->frames().pending() == 0; }, 30000));
    EXPECT_FALSE(win.form()->frames().cached_sheets().empty());
    EXPECT_GT(proxy.targets().size(), asked.size()) << "the storyboard sheet";

    // A proxy that has gone: the pictures fail rather than go to the site directly.
    OptionsPanel* card = open_card(win);
    ASSERT_TRUE(card);
    const std::string closed = MediaSite::closed_port_url();
    type_into(card->section<NetworkSection>()->proxy(),
              QString::fromStdString(closed.substr(0, closed.find("/watch"))));
    card->close_popup();
    const long before = site.requests("/media/");
    const std::size_t proxied = proxy.targets().size();
    win.form()->frames().reset(
        win.form()->frames().storyboard() ? std::optional(*win.form()->frames().storyboard()) : std::nullopt);
    win.form()->frames().want_frame(4.0);
    win.form()->frames().load_thumb(site.base() + "/media/poster.jpg");
    ASSERT_TRUE(wait_until([&] { return win.form()->frames().pending() == 0; }, 30000));
    EXPECT_TRUE(win.form()->frames().cached_sheets().empty());
    EXPECT_EQ(site.requests("/media/"), before);
    EXPECT_EQ(proxy.targets().size(), proxied);
}
