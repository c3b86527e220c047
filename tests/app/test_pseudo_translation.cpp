// The window under a pseudo translation made from translations/vorn_de.ts (which holds every text lupdate
// found): each text that went through translation and was found by lupdate comes out 40 % longer and in
// brackets, so a text on screen or told to a screen reader without brackets missed one of the two, and a
// control whose measured text is wider than itself would cut a longer language off.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/downloadform.h"
#include "app/downloadspanel.h"
#include "app/mainwindow.h"
#include "app/optionspanel.h"
#include "app/optionssection.h"
#include "app/queue.h"
#include "app/queuefile.h"
#include "app/session.h"
#include "base/constants.h"
#include "base/paths.h"
#include "base/text.h"
#include "chrome/titlebar.h"
#include "engine/contentoptions.h"
#include "engine/outputoptions.h"
#include "tests/support/app_paths.h"
#include "tests/support/tempdir.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/infopanel.h"
#include "widgets/popups.h"
#include "widgets/select.h"
#include "widgets/toggle.h"

using namespace vorn;
using vorn::test::TempDir;

namespace {

QString pseudo(const QString& s) {
    static const QString pad = QStringLiteral("ĀéÎõÜ");
    const int extra = static_cast<int>(std::ceil(s.size() * 0.4));
    QString more;
    for (int i = 0; i < extra; ++i)
        more += pad[i % pad.size()];
    return QLatin1Char('[') + s + more + QLatin1Char(']');
}

class PseudoTranslator : public QTranslator {
public:
    explicit PseudoTranslator(const std::filesystem::path& ts) {
        QFile f(QString::fromStdString(ts.string()));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString context;
        while (!xml.atEnd()) {
            if (!xml.readNextStartElement())
                continue;
            if (xml.name() == u"name")
                context = xml.readElementText();
            else if (xml.name() == u"source")
                known_.insert({context, xml.readElementText()});
        }
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const QString s = QString::fromUtf8(source);
        return known_.count({QString::fromUtf8(context), s}) ? pseudo(s) : QString();
    }

private:
    std::set<std::pair<QString, QString>> known_;
};

// Texts that are not the program's sentences: names, codec and quality values, numbers.
bool is_data(const QString& s) {
    static const QRegularExpression data(QStringLiteral("^(\\d+p|VP9|AV1|MP3|[\\d:.,\\s%-]*)$"));
    return s == QString::fromUtf8(APP_NAME) || data.match(s).hasMatch();
}

struct Finding {
    QString where, text;
};

class PseudoWindow : public ::testing::Test {
protected:
    TempDir dir;
    PseudoTranslator translator{test::source_dir() / "translations" / "vorn_de.ts"};
    std::vector<Finding> untranslated, overflowing;
    int checked = 0;

    void SetUp() override { QCoreApplication::installTranslator(&translator); }
    void TearDown() override { QCoreApplication::removeTranslator(&translator); }

    void check_text(const QString& where, const QString& text) {
        checked += !text.isEmpty();
        // VORN_PSEUDO_LIST=1 lists every text the walk finds.
        if (std::getenv("VORN_PSEUDO_LIST"))
            std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(text));
        if (!text.isEmpty() && !text.contains(QLatin1Char('[')) && !is_data(text))
            untranslated.push_back({where, text});
    }
    // A caption wider than its room must be cut, with the whole of it in the tool tip; w is painted first,
    // since painting is where a control fits its caption.
    void check_fits(QWidget* w, const QString& where, const QString& text, const QFont& font, double room) {
        w->grab();
        if (QFontMetricsF(font).horizontalAdvance(text) > room + 0.5 && w->toolTip() != text)
            overflowing.push_back({where, text});
    }
    void check_items(const QString& where, const std::vector<TextItem>& items, QWidget* w) {
        for (const TextItem& t : items) {
            check_text(where, t.text);
            // A wrapped item keeps inside its wrap width; the others must end inside the card.
            if (t.wrap == 0 && t.bounds().right() > w->width() + 0.5)
                overflowing.push_back({where, t.text});
        }
    }

    // Everything a screen reader is told of what shows, and what each drawn control draws.
    void walk(QWidget* root) {
        std::vector<QAccessibleInterface*> todo{QAccessible::queryAccessibleInterface(root)};
        while (!todo.empty()) {
            QAccessibleInterface* i = todo.back();
            todo.pop_back();
            if (!i || i->state().invisible)
                continue;
            const QString role = QString::number(i->role());
            check_text(QStringLiteral("name (role %1)").arg(role), i->text(QAccessible::Name));
            check_text(QStringLiteral("description (role %1) of %2").arg(role, i->text(QAccessible::Name)),
                       i->text(QAccessible::Description));
            for (int k = 0; k < i->childCount(); ++k)
                todo.push_back(i->child(k));
        }
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            if (w != root && !w->isVisibleTo(root))
                continue;
            if (auto* b = qobject_cast<Button*>(w)) {
                check_text(QStringLiteral("button"), b->label().text);
                check_fits(b, QStringLiteral("button"), b->label().text, b->label().font, b->width() - 16);
            } else if (auto* t = qobject_cast<Toggle*>(w)) {
                check_text(QStringLiteral("switch"), t->label().text);
                check_fits(t, QStringLiteral("switch"), t->label().text, t->label().font,
                           t->width() - t->label().pos.x());
            } else if (auto* s = qobject_cast<Select*>(w)) {
                check_text(QStringLiteral("select"), s->label().text);
                check_fits(s, QStringLiteral("select"), s->label().text, s->label().font,
                           s->width() - 15 - 34);
            } else if (auto* c = qobject_cast<Chip*>(w)) {
                check_text(QStringLiteral("chip"), c->text());
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                check_text(QStringLiteral("label"), l->text());
                if (!l->wordWrap())
                    check_fits(l, QStringLiteral("label"), l->text(), l->font(), l->contentsRect().width());
            } else if (auto* info = qobject_cast<InfoPanel*>(w)) {
                check_items(QStringLiteral("info card"), info->texts(), info);
            } else if (auto* options = qobject_cast<OptionsPanel*>(w)) {
                check_items(QStringLiteral("options card"), {options->title()}, options);
            } else if (auto* section = qobject_cast<OptionsSection*>(w)) {
                std::vector<TextItem> texts;
                for (const TextItem* t : section->texts())
                    if (!t->text.isEmpty())
                        texts.push_back(*t);
                check_items(QStringLiteral("options section"), texts, section);
            }
        }
    }

    static std::string list(const std::vector<Finding>& found) {
        std::string out;
        for (const Finding& f : found)
            out += "\n  " + f.where.toStdString() + ": \"" + f.text.toStdString() + "\"";
        return out;
    }
};

} // namespace

TEST_F(PseudoWindow, EveryTextShownOrToldGoesThroughTranslationAndFitsItsControl) {
    const AppPaths p = test::temp_app_paths(dir);
    set_paths(p);
    AppConfig cfg;
    cfg.settings_file = p.settings;
    cfg.app_dir = p.app_dir;
    cfg.default_outdir = p.default_outdir;
    cfg.check_updates = false;
    cfg.work_area = [](QWidget*) { return QRect(0, 0, 1366, 728); };
    MainWindow win(cfg);
    win.show();
    QApplication::processEvents();
    walk(&win);
    // VORN_PSEUDO_SHOTS=DIR keeps pictures of the window and the cards there, to look at.
    const QString shots = QString::fromLocal8Bit(qgetenv("VORN_PSEUDO_SHOTS"));
    if (!shots.isEmpty())
        win.grab().save(shots + QStringLiteral("/window.png"));

    // The cards: each a pop-up window of its own, opened one after the other.
    int cards = 0;
    const std::function<void()> openers[] = {[&] { Q_EMIT win.title_bar()->infoClicked(); },
                                             [&] { win.show_options(); }, [&] { win.show_downloads(); }};
    for (const auto& open : openers) {
        open();
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != &win && w->isVisible() && qobject_cast<Popup*>(w)) {
                ++cards;
                walk(w);
                if (!shots.isEmpty())
                    w->grab().save(shots + QStringLiteral("/card-%1.png").arg(cards));
            }
    }
    EXPECT_GE(cards, 3);

    EXPECT_GT(checked, 100); // the walk reached the window's controls and the cards' texts
    EXPECT_TRUE(untranslated.empty()) << "not through translation:" << list(untranslated);
    // What fits can only be measured where the platform has fonts (not the offscreen platform on Windows).
    if (!QFontInfo(QFont()).family().isEmpty()) {
        EXPECT_TRUE(overflowing.empty()) << "wider than their controls:" << list(overflowing);
    }
}

// The words the options add to the downloads list's "what it gets" and to the result line, each part on
// its own (the whole line would pass with one part bracketed), and the list showing them.
TEST_F(PseudoWindow, TheOptionsWordsInTheDownloadsListAndTheResultLineAreTranslated) {
    OutputOptions out;
    out.container = Container::mkv;
    out.name = "{id}";
    out.rate_limit = 2'000'000;
    out.proxy = "http://127.0.0.1:3128";
    out.fragments = 4;
    ContentOptions content;
    content.subtitles = "en";
    content.subtitle_way = SubtitleWay::srt;
    content.tags_video = true;
    content.split_chapters = true;
    content.sponsor = SponsorMode::remove;
    OutputOptions one_fragment;
    one_fragment.fragments = 1;
    ContentOutcome one_chapter;
    one_chapter.chapter_files = 1;
    ContentOutcome outcome;
    outcome.languages = {"en", "de"};
    outcome.embed_failed = true;
    outcome.removed = 12;
    outcome.chapter_files = 3;
    const struct {
        const char* what;
        QString text, separator;
    } lines[] = {
        {"output", QString::fromStdString(output_summary(out, false)), QStringLiteral(", ")},
        {"content", QString::fromStdString(content_summary(content, false)), QStringLiteral(", ")},
        {"result", QString::fromStdString(content_result(outcome)), QStringLiteral("   ")},
        {"single fragment", QString::fromStdString(output_summary(one_fragment, true)), QStringLiteral(", ")},
        {"one chapter", QString::fromStdString(content_result(one_chapter)), QStringLiteral("   ")},
        {"no server", QString::fromStdString(sponsor_api_problem("").value_or("")), QStringLiteral("\n")},
        {"not an address", QString::fromStdString(sponsor_api_problem("sponsor").value_or("")),
         QStringLiteral("\n")},
    };
    for (const auto& l : lines) {
        ASSERT_FALSE(l.text.isEmpty()) << l.what;
        for (const QString& part : l.text.split(l.separator, Qt::SkipEmptyParts)) {
            if (part != QStringLiteral("MKV")) {
                EXPECT_TRUE(part.startsWith(QLatin1Char('[')) && part.endsWith(QLatin1Char(']')))
                    << l.what << ": " << part.toStdString();
            }
        }
    }

    // A job kept in the queue file with these options, in the list a restart shows.
    const AppPaths p = test::temp_app_paths(dir);
    set_paths(p);
    QueuedJob job;
    job.link = "https://example.com/watch?v=1";
    job.title = "Loopback clip";
    job.part_dir = ".vorn-0123456789abcdef";
    job.state = JobState::paused;
    job.options.outdir = path_text(p.default_outdir);
    job.options.output = out;
    job.options.content = content;
    test::write_file(p.settings.parent_path() / "queue.json", queue_to_json({job}, 2, false, true).dump());
    AppConfig cfg;
    cfg.settings_file = p.settings;
    cfg.app_dir = p.app_dir;
    cfg.default_outdir = p.default_outdir;
    cfg.check_updates = false;
    cfg.work_area = [](QWidget*) { return QRect(0, 0, 1366, 728); };
    MainWindow win(cfg);
    win.show();
    ASSERT_EQ(win.session()->queue()->jobs().size(), 1u);
    const QString what = QString::fromStdString(win.session()->queue()->jobs().front().what);
    EXPECT_TRUE(what.contains(QStringLiteral("[through a proxy"))) << what.toStdString();
    EXPECT_TRUE(what.contains(QStringLiteral("[split by chapters"))) << what.toStdString();
    win.show_downloads();
    QApplication::processEvents();
    int lists = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != &win && w->isVisible() && qobject_cast<DownloadsPanel*>(w)) {
            ++lists;
            walk(w);
        }
    EXPECT_EQ(lists, 1);
    EXPECT_TRUE(untranslated.empty()) << "not through translation:" << list(untranslated);
}
