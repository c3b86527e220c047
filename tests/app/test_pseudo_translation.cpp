// The window under a pseudo translation made from translations/vorn_de.ts (which holds every text lupdate
// found): each text that went through translation and was found by lupdate comes out 40 % longer and in
// brackets, so a text on screen or told to a screen reader without brackets missed one of the two, and a
// control whose measured text is wider than itself would cut a longer language off. The pictures are read
// too: in both palettes, no text-coloured pixel may lie at a control's edge or past the room its caption
// has, which a caption drawn whole past its edge, or cut off there without an ellipsis, would leave.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <unordered_map>

#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "app/downloads/downloadspanel.h"
#include "app/options/optionspanel.h"
#include "app/options/optionssection.h"
#include "app/queue/queue.h"
#include "app/queue/queuefile.h"
#include "app/session/session.h"
#include "app/settings/settings.h"
#include "app/window/downloadform.h"
#include "app/window/mainwindow.h"
#include "base/constants.h"
#include "base/paths.h"
#include "base/text.h"
#include "chrome/titlebar.h"
#include "engine/output/contentoptions.h"
#include "engine/output/outputoptions.h"
#include "tests/support/app_config.h"
#include "tests/support/app_paths.h"
#include "tests/support/scaled_screens.h"
#include "tests/support/tempdir.h"
#include "tests/support/wait.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/fittext.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/palette.h"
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

// Texts that are not the program's sentences: names, codec and quality values ("720p H.264 + AAC"), numbers.
bool is_data(const QString& s) {
    static const QRegularExpression data(
        QStringLiteral("^(\\d+p|H\\.26[45]|VP9|AV1|AAC|MP3|Opus|[\\d:.,\\s%+-])*$"));
    return s == QString::fromUtf8(APP_NAME) || data.match(s).hasMatch();
}

struct Finding {
    QString where, text;
};

double distance(QRgb a, QRgb b) {
    const double r = qRed(a) - qRed(b), g = qGreen(a) - qGreen(b), bl = qBlue(a) - qBlue(b);
    return std::sqrt(r * r + g * g + bl * bl);
}

// The colour most of a control's picture has: its fill, or what lies behind it.
QRgb commonest(const QImage& img) {
    std::unordered_map<QRgb, int> n;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++n[img.pixel(x, y)];
    return std::max_element(n.begin(), n.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

// How many device pixels of img inside band (logical pixels) are text: at least two thirds of the way from
// the background bg (the picture's commonest colour) to the text's. -1 when the two are too close to tell
// apart.
int ink_in(const QImage& img, QRgb bg, const QColor& text, const QRectF& band) {
    const QRgb ink = text.rgb();
    if (distance(bg, ink) < 60)
        return -1;
    const double dpr = img.devicePixelRatio();
    const QRect px = QRectF(band.topLeft() * dpr, band.size() * dpr).toAlignedRect() & img.rect();
    int found = 0;
    for (int y = px.top(); y <= px.bottom(); ++y)
        for (int x = px.left(); x <= px.right(); ++x)
            found += distance(img.pixel(x, y), ink) * 2 < distance(img.pixel(x, y), bg);
    return found;
}

QueuedJob saved_job(const std::string& title, JobState s, const std::string& message, int n,
                    const std::filesystem::path& outdir) {
    QueuedJob j;
    j.link = "https://example.com/watch?v=" + std::to_string(n);
    j.title = title;
    j.options.height = 720;
    j.options.outdir = path_text(outdir);
    char part[32];
    std::snprintf(part, sizeof part, ".vorn-%016x", n);
    j.part_dir = part;
    j.state = s;
    j.pct = s == JobState::done ? 100 : 40;
    j.message = message;
    return j;
}

class PseudoWindow : public ::testing::Test {
protected:
    TempDir dir;
    PseudoTranslator pseudo_translator{test::source_dir() / "translations" / "vorn_de.ts"};
    bool brackets = true; // under the pseudo translation: a text without brackets missed translation
    std::string theme = "light";
    std::vector<Finding> untranslated, overflowing, inked;
    std::vector<Finding> cut; // cut short, the whole text told
    int checked = 0, edges = 0;

    // The window's settings in a folder of their own, with a downloads list holding a row of each kind that
    // keeps still, one with a title and a result line far longer than the row.
    AppConfig config() {
        const AppPaths p = test::temp_app_paths(dir);
        set_paths(p);
        const std::string long_title(120, 'W');
        const QString long_result =
            pseudo(QStringLiteral("The site refused the download, and said so at length "
                                  "in a sentence far wider than the list"));
        save_settings(
            dir.path() / "queue.json",
            queue_to_json({saved_job("Done one", JobState::done, "", 1, dir.path()),
                           saved_job(long_title, JobState::failed, long_result.toStdString(), 2, dir.path()),
                           saved_job("Cancelled one", JobState::cancelled, "", 3, dir.path()),
                           saved_job("Interrupted one", JobState::running, "", 4, dir.path())},
                          2, false));
        AppConfig cfg = test::temp_app_config(p);
        cfg.work_area = [](QWidget*) { return QRect(0, 0, 1366, 728); };
        return cfg;
    }

    void show(MainWindow& win) {
        // Where screens of two ratios are given, the window goes on the one at 2.
        test::put_on(&win, test::WHOLE_DPR);
        win.show();
        QApplication::processEvents();
    }

    // The window and its three cards in both palettes; shots named by `name` when VORN_PSEUDO_SHOTS=DIR
    // asks for pictures.
    void look_at_everything(MainWindow& win, const QString& name) {
        const QString shots = QString::fromLocal8Bit(qgetenv("VORN_PSEUDO_SHOTS"));
        const QString stem = shots + QLatin1Char('/') + name + QLatin1Char('-');
        for (const char* palette : {"light", "dark"}) {
            theme = palette;
            win.apply_theme(THEMES.at(theme));
            QApplication::processEvents();
            walk(&win);
            if (!shots.isEmpty())
                win.grab().save(stem + QStringLiteral("window-%1.png").arg(palette));

            // The cards: each a pop-up window of its own, opened one after the other.
            int cards = 0;
            const std::function<void()> openers[] = {[&] { Q_EMIT win.title_bar()->infoClicked(); },
                                                     [&] { win.show_options(); },
                                                     [&] { win.show_downloads(); }};
            for (const auto& open : openers) {
                open();
                QApplication::processEvents();
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w != &win && w->isVisible() && qobject_cast<Popup*>(w)) {
                        ++cards;
                        walk(w);
                        if (!shots.isEmpty())
                            w->grab().save(stem + QStringLiteral("card-%1-%2.png").arg(cards).arg(palette));
                    }
            }
            EXPECT_GE(cards, 3) << palette;
            close_all_menus();
            EXPECT_TRUE(test::wait_until([] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible() && qobject_cast<Popup*>(w))
                        return false;
                return true;
            }));
        }
        EXPECT_GT(checked, 100); // the walk reached the window's controls and the cards' texts
        // What fits can only be measured where the platform has fonts (not the offscreen platform on
        // Windows).
        if (!QFontInfo(QFont()).family().isEmpty()) {
            EXPECT_TRUE(overflowing.empty()) << "wider than their controls:" << list(overflowing);
            EXPECT_GT(edges, 100); // the pictures were read at the controls' edges
            EXPECT_TRUE(inked.empty()) << "text drawn at or past a control's edge:" << list(inked);
        }
    }

    void check_text(const QString& where, const QString& text) {
        checked += !text.isEmpty();
        // VORN_PSEUDO_LIST=1 lists every text the walk finds.
        if (std::getenv("VORN_PSEUDO_LIST"))
            std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(text));
        if (brackets && !text.isEmpty() && !text.contains(QLatin1Char('[')) && !is_data(text))
            untranslated.push_back({where, text});
    }
    // A caption wider than its room must be cut, with the whole of it in the tool tip; w is painted first,
    // since painting is where a control fits its caption.
    // room_right, when given, is where the room of a caption drawn from the left ends: a cut one must end
    // with an ellipsis rather than be clipped there.
    void check_fits(QWidget* w, const QString& where, const QString& text, const QFont& font, double room,
                    double room_right = -1) {
        w->grab();
        if (QFontMetricsF(font).horizontalAdvance(text) > room + 0.5) {
            cut.push_back({where, text});
            if (w->toolTip() != text)
                overflowing.push_back({where, text});
            if (room_right > 0 && clipped(w, room_right))
                inked.push_back({where + QStringLiteral(" (clipped, no ellipsis)"), text});
        }
    }
    // Whether the caption, drawn from the left, is the same up to room_right as when the control is much
    // wider: clipped there, then, where a cut caption puts an ellipsis in place of the text it leaves out.
    static bool clipped(QWidget* w, double room_right) {
        const QSize size = w->size();
        const QImage narrow = w->grab().toImage();
        w->resize(size.width() + 600, size.height());
        const QImage wide = w->grab().toImage();
        w->resize(size);
        w->grab(); // paints at its own width again, tool tip included
        const int right = static_cast<int>(std::floor(room_right * narrow.devicePixelRatio()));
        for (int y = 0; y < narrow.height(); ++y)
            for (int x = 0; x < right && x < narrow.width(); ++x)
                if (narrow.pixel(x, y) != wide.pixel(x, y))
                    return false;
        return true;
    }
    // No text pixel in the bands (logical pixels, within the text's rows) where a caption that fits or is
    // cut may not reach: past its room, and the control's own edge.
    void check_edges(QWidget* w, const QString& where, const QString& text, const QColor& colour,
                     const QRectF& rows, const std::vector<QRectF>& bands) {
        const QImage img = w->grab().toImage();
        const QRgb bg = commonest(img);
        for (const QRectF& band : bands) {
            const int ink =
                ink_in(img, bg, colour, band.intersected(QRectF(0, rows.top(), w->width(), rows.height())));
            edges += ink >= 0;
            if (ink > 0)
                inked.push_back(
                    {where +
                         QStringLiteral(" (%1 px at x %2..%3)").arg(ink).arg(band.left()).arg(band.right()),
                     text});
        }
    }
    // A one-line caption's edges: from room_right to the control's edge less `edge`, and its last pixel.
    void check_caption(QWidget* w, const QString& where, const TextItem& label, double room_right,
                       double edge = 0) {
        const QRectF rows = label.bounds();
        std::vector<QRectF> bands{QRectF(w->width() - 1, 0, 1, w->height())};
        if (room_right + 1 < w->width() - edge)
            bands.emplace_back(room_right + 1, 0, w->width() - edge - room_right - 1, w->height());
        check_edges(w, where, label.text, label.colour, rows, bands);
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
                const int inset = Button::CAPTION_INSET;
                check_fits(b, QStringLiteral("button"), b->label().text, b->label().font,
                           b->width() - 2 * inset);
                // Centred: a caption too long spills out on both sides, past the inset and the outline.
                const double in = b->bw() + 1, band = inset - in - 1;
                check_edges(b, QStringLiteral("button"), b->label().text, b->label().colour,
                            b->label().bounds(),
                            {QRectF(0, 0, 1, b->height()), QRectF(in, 0, band, b->height()),
                             QRectF(b->width() - inset + 1, 0, band, b->height()),
                             QRectF(b->width() - 1, 0, 1, b->height())});
            } else if (auto* t = qobject_cast<Toggle*>(w)) {
                check_text(QStringLiteral("switch"), t->label().text);
                check_fits(t, QStringLiteral("switch"), t->label().text, t->label().font,
                           t->width() - t->label().pos.x(), t->width());
                check_caption(t, QStringLiteral("switch"), t->label(), t->width());
            } else if (auto* s = qobject_cast<Select*>(w)) {
                check_text(QStringLiteral("select"), s->label().text);
                check_fits(s, QStringLiteral("select"), s->label().text, s->label().font,
                           s->width() - 15 - 34, s->width() - 34);
                // Between the caption's room and the chevron.
                check_caption(s, QStringLiteral("select"), s->label(), s->width() - 34, 26);
            } else if (auto* c = qobject_cast<Chip*>(w)) {
                check_text(QStringLiteral("chip"), c->text());
                const double inset = c->label().pos.x();
                check_fits(c, QStringLiteral("chip"), c->text(), c->label().font, c->width() - 2 * inset,
                           c->width() - inset);
                check_caption(c, QStringLiteral("chip"), c->label(), c->width() - inset, c->bw() + 1);
            } else if (auto* l = qobject_cast<QLabel*>(w)) {
                check_text(QStringLiteral("label"), l->text());
                if (!l->wordWrap()) {
                    check_fits(l, QStringLiteral("label"), l->text(), l->font(), l->contentsRect().width(),
                               l->contentsRect().right() + 1);
                    TextItem shown{l->text(), l->font(), l->palette().color(l->foregroundRole()),
                                   QPointF(l->contentsRect().left(), l->height() / 2.0),
                                   Qt::AlignLeft | Qt::AlignVCenter};
                    check_caption(l, QStringLiteral("label"), shown, l->contentsRect().right() + 1);
                }
            } else if (auto* list = qobject_cast<DownloadsPanel*>(w)) {
                check_rows(list);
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

    // The downloads list draws its header and rows: each cut text's whole is the tool tip over it, and
    // nothing is drawn between the rows' texts and their buttons.
    void check_rows(DownloadsPanel* list) {
        const QImage img = list->grab().toImage();
        const QRgb bg = commonest(img);
        for (const QPoint at : {QPoint(DownloadsPanel::PAD + 4, DownloadsPanel::HEAD / 2),
                                list->limit_rect().center(), list->resume_rect().center()})
            if (const QString tip = list->tip_at(at); !tip.isEmpty())
                cut.push_back({QStringLiteral("downloads list's header"), tip});
        const Palette& t = THEMES.at(theme);
        for (int i = 0; i < static_cast<int>(list->queue()->jobs().size()) && i < DownloadsPanel::VISIBLE;
             ++i) {
            const QueuedJob& j = list->queue()->jobs()[static_cast<std::size_t>(i)];
            const QRect row = list->row_rect(i);
            const QRect gap(list->action_rect(i, 0).left() - 9, row.top() + 4, 8, 36);
            for (const QColor& c : {t[Role::text], t[Role::dim]}) {
                const int ink = ink_in(img, bg, c, gap);
                edges += ink >= 0;
                if (ink > 0)
                    inked.push_back({QStringLiteral("downloads row"), QString::fromStdString(j.title)});
            }
            const QString tip = list->tip_at(row.topLeft() + QPoint(20, 15));
            if (QFontMetricsF(ui_font("Segoe UI Semibold", 9))
                        .horizontalAdvance(QString::fromStdString(j.title)) > gap.left() - row.left() &&
                !tip.contains(QString::fromStdString(j.title)))
                overflowing.push_back({QStringLiteral("downloads row"), QString::fromStdString(j.title)});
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
    QCoreApplication::installTranslator(&pseudo_translator);
    MainWindow win(config());
    show(win);
    // A status, an estimate and a title longer than their lines, in brackets as a translation's would be.
    win.set_status(pseudo(QStringLiteral("The engine stopped with a message far longer than the status line "
                                         "of the window could ever hold on one line")),
                   StatusKind::bad);
    win.form()->set_estimate(pseudo(QStringLiteral("Estimated size: about 1.2 GB for the whole video at the "
                                                   "best quality the site offers for it")));
    QApplication::processEvents();
    look_at_everything(win, QStringLiteral("pseudo"));
    QCoreApplication::removeTranslator(&pseudo_translator);

    EXPECT_TRUE(untranslated.empty()) << "not through translation:" << list(untranslated);
}

// Each of the program's translations, as its users see it on a 1366 x 768 screen.
class EveryLanguage : public PseudoWindow, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryLanguage, TheWindowAndItsCardsFitTheScreenWithNothingCut) {
    QTranslator language;
    ASSERT_TRUE(language.load(QStringLiteral(":/i18n/vorn_%1.qm").arg(QLatin1String(GetParam()))));
    QCoreApplication::installTranslator(&language);
    brackets = false;
    {
        MainWindow win(config());
        show(win);
        EXPECT_LE(win.height(), 728) << "taller than the work area";
        EXPECT_LE(win.width(), 1366);
        look_at_everything(win, QLatin1String(GetParam()));
    }
    // In a real language no text of the program's is cut, with room to spare or not (a row's long title
    // and result line, which are not the program's, are cut and told in their tool tip).
    if (!QFontInfo(QFont()).family().isEmpty()) {
        EXPECT_TRUE(cut.empty()) << "cut short:" << list(cut);
    }
    QCoreApplication::removeTranslator(&language);
}

INSTANTIATE_TEST_SUITE_P(Translations, EveryLanguage,
                         ::testing::Values("de", "fr", "es", "pt_BR", "ru", "uk", "pl", "tr", "zh_CN", "ja",
                                           "ko"),
                         [](const auto& info) { return std::string(info.param); });

// The words the options add to the downloads list's "what it gets" and to the result line, each part on
// its own (the whole line would pass with one part bracketed), and the list showing them.
TEST_F(PseudoWindow, TheOptionsWordsInTheDownloadsListAndTheResultLineAreTranslated) {
    QCoreApplication::installTranslator(&pseudo_translator);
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
    AppConfig cfg = test::temp_app_config(p);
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
    QCoreApplication::removeTranslator(&pseudo_translator);
    EXPECT_TRUE(untranslated.empty()) << "not through translation:" << list(untranslated);
}
