// The subtitle, tag, chapter and SponsorBlock options through the window, with the real yt-dlp and
// ffmpeg against the loopback site: the card offers the loaded video's languages, a choice is kept in
// options.json and survives a restart, a bad SponsorBlock address is refused at its field, the chip leaves
// out what a removal cuts, and a queued job keeps the options it was queued with.
#include <QTest>

#include <gtest/gtest.h>

#include "app/options/infilesection.h"
#include "app/options/optionspanel.h"
#include "app/options/sponsorblocksection.h"
#include "app/options/subtitlessection.h"
#include "app/queue/queue.h"
#include "app/session/session.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "app/window/statusline.h"
#include "base/paths.h"
#include "chrome/titlebar.h"
#include "chrome/titlebutton.h"
#include "tests/fixtures/media.h"
#include "tests/fixtures/site.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/find.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;
using vorn::test::MediaSite;
using vorn::test::TempDir;
using vorn::test::wait_until;
namespace fs = std::filesystem;

namespace {

OptionsPanel* open_card(MainWindow& win) {
    QTest::mouseClick(win.title_bar()->options_button(), Qt::LeftButton);
    return win.options_panel();
}

template <typename T> T* section(OptionsPanel* card) {
    return card->section<T>();
}

void close_card(MainWindow& win) {
    if (win.options_panel())
        QTest::mouseClick(win.title_bar()->options_button(), Qt::LeftButton);
    QTest::qWait(250);
}

} // namespace

TEST(ContentWindow, OptionsChosenInTheCardComeDownSurviveARestartAndStayWithAQueuedJob) {
    MediaSite& site = MediaSite::shared();
    TempDir dir;
    const AppPaths p = vorn::test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg = test::temp_app_config(p);
    cfg.engine = MediaSite::engine_env();
    const fs::path out = dir / "out";
    ContentOptions chosen;
    {
        MainWindow win(cfg);
        auto* status = test::described<StatusLine>(&win, "Status");
        auto* chip = test::described<Chip>(&win, "Estimated size");
        ASSERT_TRUE(status && chip);

        // Before a load: none, all, and nothing else to pick.
        OptionsPanel* card = open_card(win);
        ASSERT_TRUE(card);
        EXPECT_LE(card->h(), 768 - 40 - 60) << "it fits the window on a 1366 x 768 screen";
        EXPECT_LE(card->width(), 1366);
        auto* subs = section<SubtitlesSection>(card);
        auto* sponsor = section<SponsorBlockSection>(card);
        auto* in_file = section<InFileSection>(card);
        ASSERT_TRUE(subs && sponsor && in_file);
        EXPECT_EQ(subs->language()->values(), (std::vector<std::string>{"None", "All the site's own"}));
        EXPECT_EQ(subs->language()->get(), "None");
        EXPECT_TRUE(in_file->audio()->isChecked());
        EXPECT_FALSE(in_file->video()->isChecked());

        // SponsorBlock from the loopback stand-in; a bad address is refused at the field and never kept.
        sponsor->address()->field()->setText("not a server");
        sponsor->commit_address();
        EXPECT_FALSE(sponsor->refusal().isEmpty());
        EXPECT_EQ(win.options().content.sponsor_api, DEFAULT_SPONSORBLOCK_API);
        sponsor->address()->field()->setText(QString::fromStdString(site.base()));
        sponsor->commit_address();
        EXPECT_TRUE(sponsor->refusal().isEmpty());
        EXPECT_EQ(win.options().content.sponsor_api, site.base());
        EXPECT_TRUE(sponsor->mode()->pick("Remove them"));
        EXPECT_TRUE(sponsor->category(0)->isChecked()); // sponsor
        EXPECT_TRUE(sponsor->category(1)->isChecked()); // self-promotion
        EXPECT_EQ(win.options().content.sponsor, SponsorMode::remove);
        close_card(win);

        // The load asks for the segments, so the chip leaves them out at once.
        test::text_box<Entry>(&win, "Video URL")->field()->setText(QString::fromStdString(site.watch_url("content")));
        QTest::mouseClick(test::control<Button>(&win, QAccessible::Button, "Load"), Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Loaded"); }, 120000))
            << status->text().toStdString();
        auto* quality = test::control<Select>(&win, QAccessible::ComboBox, "Video quality");
        ASSERT_TRUE(quality && quality->pick("240p"));
        EXPECT_TRUE(chip->text().endsWith("(240p, 0:04 without SponsorBlock segments)")) << chip->text().toStdString();

        // After the load: the video's languages, its own first, automatic captions marked.
        card = open_card(win);
        subs = section<SubtitlesSection>(card);
        EXPECT_EQ(subs->language()->values(),
                  (std::vector<std::string>{"None", "All the site's own", "German (de)", "English (en)",
                                            "English (en), automatic", "French (fr), automatic"}));
        EXPECT_TRUE(subs->language()->pick("German (de)"));
        chosen = win.options().content;
        EXPECT_EQ(chosen.subtitles, "de");
        EXPECT_FALSE(chosen.automatic);
        EXPECT_EQ(chosen.subtitle_way, SubtitleWay::embed);
        close_card(win);

        test::text_box<Entry>(&win, "Save to")->field()->setText(QString::fromStdString(out.string()));
        QTest::mouseClick(test::control<Button>(&win, QAccessible::Button, "Download"), Qt::LeftButton);
        ASSERT_TRUE(wait_until([&] { return status->text().startsWith("Done"); }, 240000))
            << status->text().toStdString();
        EXPECT_EQ(status->text(), "Done - 240p   video: avc1   audio: mp4a   subtitles: de   removed 0:02 of "
                                  "SponsorBlock segments");
        const nlohmann::json probed = test::probe(out / "Loopback content.mp4");
        int subtitle_tracks = 0;
        for (const auto& s : probed["streams"])
            if (s.value("codec_type", "") == "subtitle") {
                ++subtitle_tracks;
                EXPECT_EQ(s["tags"].value("language", ""), "deu");
            }
        EXPECT_EQ(subtitle_tracks, 1);
        EXPECT_LT(std::stod(probed["format"]["duration"].get<std::string>()), test::MEDIA_SECONDS - 1.5);

        // The job keeps what it was queued with, whatever the card says now.
        const auto jobs = win.session()->queue()->jobs();
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0].options.content, chosen);
        EXPECT_NE(jobs[0].what.find("subtitles de, SponsorBlock removed"), std::string::npos) << jobs[0].what;
        card = open_card(win);
        EXPECT_TRUE(section<SubtitlesSection>(card)->language()->pick("None"));
        EXPECT_EQ(win.session()->queue()->jobs()[0].options.content, chosen);
        EXPECT_TRUE(section<SubtitlesSection>(card)->language()->pick("German (de)"));
        close_card(win);
    }
    // A restart reads them back, into the card and into the session's downloads.
    MainWindow again(cfg);
    EXPECT_EQ(again.options().content, chosen);
    EXPECT_EQ(again.session()->content(), chosen);
    OptionsPanel* card = open_card(again);
    ASSERT_TRUE(card);
    // A language set for another video stays set, and the menu says this one (none loaded) has no list.
    EXPECT_EQ(section<SubtitlesSection>(card)->language()->get(), "German (de)");
    EXPECT_EQ(section<SponsorBlockSection>(card)->mode()->get(), "Remove them");
    EXPECT_EQ(section<SponsorBlockSection>(card)->address()->get().toStdString(), site.base());
    ASSERT_EQ(again.session()->queue()->jobs().size(), 1u);
    EXPECT_EQ(again.session()->queue()->jobs()[0].options.content, chosen);
    close_card(again);
}
