// vorn-gallery [--scale F] OUT.png: every control of the drawing kit in each of its states, light palette
// on the left, dark on the right. States are reached with the same events a user's pointer and keyboard
// would send. With --scale the whole sheet is drawn at that device pixel ratio (as QT_SCALE_FACTOR would),
// and the PNG holds the device pixels.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QEnterEvent>
#include <QImage>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTranslator>
#include <QWidget>

#include "base/paths.h"
#include "chrome/brand.h"
#include "chrome/glyphs.h"
#include "preview/rangeslider.h"
#include "vorn/build_config.h"
#include "widgets/button.h"
#include "widgets/chip.h"
#include "widgets/entry.h"
#include "widgets/fonts.h"
#include "widgets/palette.h"
#include "widgets/progress.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"
#include "widgets/toggle.h"

using namespace vorn;

namespace {

// Width in logical units: the last column starts at 538 and is 166 wide, ending at 704, which
// leaves the same margin of 16 as on the left.
constexpr int SHEET_W = 720;

// Sends the enter event straight to the widget, aimed at its middle, so the real pointer need not
// be there.
void hover(QWidget* w) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QEnterEvent e(at, w->mapTo(w->window(), at), w->mapToGlobal(at));
    QApplication::sendEvent(w, &e);
}

// A move is caused by no button, so its button is NoButton while held still tells which ones are
// down. A release is the reverse: it names the left button, and the caller passes NoButton as
// held.
void mouse(QWidget* w, QEvent::Type type, QPointF at, Qt::MouseButtons held) {
    QMouseEvent e(type, at, w->mapTo(w->window(), at), w->mapToGlobal(at),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, {});
    QApplication::sendEvent(w, &e);
}

// Sends no release, so the widget is still pressed when the sheet is grabbed, unless the caller
// releases it.
void press(QWidget* w, QPointF at) {
    mouse(w, QEvent::MouseButtonPress, at, Qt::LeftButton);
}

// Lets every tween reach its end.
void settle(int ms = 450) {
    // qWait keeps the event loop running, which timers and repaints need; a plain sleep would hold
    // them up.
    QTest::qWait(ms);
}

// A strip of ready-made images (glyphs, tiles) over the palette's background.
class Pictures : public QWidget {
public:
    Pictures(QWidget* parent, QColor bg) : QWidget(parent), bg_(bg) {}
    // The position is in logical units, and the image's own device pixel ratio decides how large
    // it is drawn.
    void add(QPoint at, QImage im) { items_.push_back({at, std::move(im)}); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), bg_);
        for (const auto& [at, im] : items_)
            p.drawImage(at, im);
    }

private:
    QColor bg_;
    std::vector<std::pair<QPoint, QImage>> items_;
};

// One palette's column of samples. The constructor lays out every control from top to bottom;
// render() then shows the window, plays the stored events and takes the picture. States that need
// a window on screen are therefore queued in after_show_ and not set while building.
class Sheet {
public:
    Sheet(const Palette& t, const QString& name) : t_(t) {
        host_.setAttribute(Qt::WA_DontShowOnScreen, false);
        host_.setAutoFillBackground(true);
        QPalette pal = host_.palette();
        pal.setColor(QPalette::Window, t[Role::bg]);
        host_.setPalette(pal);
        heading(name, 12, 10, 11);
        build();
    }

    QImage render() {
        // build() has left y_ below the last row, so the height follows the content, with 16 to
        // spare.
        host_.resize(SHEET_W, y_ + 16);
        host_.show();
        (void)QTest::qWaitForWindowExposed(&host_);
        // Keyboard focus shows only in an active window. The wait ends after a second and its
        // result is ignored, so a system that does not activate the window still yields a sheet.
        host_.activateWindow();
        (void)QTest::qWaitForWindowActive(&host_, 1000);
        for (auto& f : after_show_)
            f();
        // The events have only started the changes of look; grabbing now would catch them halfway.
        settle();
        // The grabbed image holds device pixels, so at a scale of 2 a sheet 720 wide gives 1440
        // pixels.
        return host_.grab().toImage();
    }

private:
    // A widget that draws one text item at its own origin; its place on the sheet comes from its
    // geometry.
    struct Caption : QWidget {
        Caption(QWidget* parent, TextItem item) : QWidget(parent), item(std::move(item)) {}
        void paintEvent(QPaintEvent*) override {
            QPainter p(this);
            item.draw(p);
        }
        TextItem item;
    };

    void heading(const QString& text, int x, int y, double pt = 9) {
        TextItem item{text, ui_font("Segoe UI Semibold", pt), t_[Role::dim], QPointF(0, 0),
                      Qt::AlignLeft | Qt::AlignTop};
        auto* c = new Caption(&host_, item);
        // The cast drops any fraction of the text's height, and the 2 added makes up for it so the
        // last row is not cut off.
        c->setGeometry(x, y, SHEET_W - x, static_cast<int>(item.bounds().height()) + 2);
    }

    // Places a control and hands it back with its own type, so that creating, placing and keeping
    // it fit in one expression. The controls are created with host_ as parent, which deletes them.
    template <typename W> W* put(W* w, int x, int y, int width, int height) {
        w->setGeometry(x, y, width, height);
        return w;
    }

    // Starts are 174 apart: 166 for the control and a gap of 8.
    static constexpr int COLS[4] = {16, 190, 364, 538};
    static constexpr int COL_W = 166;

    void build() {
        y_ = 40;
        // The order is tied to the column numbers tested below: 1 is hovered, 2 pressed, 3
        // disabled.
        const char* states[4] = {"rest", "hovered", "pressed", "disabled"};
        for (int c = 0; c < 4; ++c)
            heading(states[c], COLS[c], y_);
        y_ += 22;
        // The program's own captions, so that --lang shows them translated.
        struct Sample {
            const char* context;
            const char* caption;
            Button::Kind kind;
        };
        const Sample kinds[] = {{"vorn::DownloadForm", "Download", Button::Kind::primary},
                                {"vorn::DownloadForm", "Whole video", Button::Kind::ghost},
                                {"vorn::InfoPanel", "Update now", Button::Kind::soft}};
        for (const auto& [context, name, kind] : kinds) {
            const QString caption = QCoreApplication::translate(context, name);
            for (int c = 0; c < 4; ++c) {
                auto* b = put(new Button(&host_, caption, {.kind = kind}), COLS[c], y_, COL_W, 40);
                b->theme(t_);
                if (c == 1)
                    after_show_.push_back([b] { hover(b); });
                if (c == 2)
                    after_show_.push_back([b] {
                        // Entered before it is pressed, as a real pointer would have to do.
                        hover(b);
                        press(b, QPointF(20, 20));
                    });
                if (c == 3)
                    b->set_enabled(false);
            }
            y_ += 50;
        }

        section("Entry: empty, with text, focused, too narrow");
        auto* e0 = put(new Entry(&host_), COLS[0], y_, COL_W, 40);
        auto* e1 = put(new Entry(&host_), COLS[1], y_, COL_W, 40);
        e1->field()->setText("https://example.com/watch?v=vorn");
        auto* e2 = put(new Entry(&host_), COLS[2], y_, COL_W, 40);
        e2->field()->setText("Focused field");
        // Only 34 wide where the others have 166, to show what becomes of text without room.
        auto* e3 = put(new Entry(&host_), COLS[3], y_, 34, 40);
        e3->field()->setText("narrow");
        for (Entry* e : {e0, e1, e2, e3})
            e->theme(t_);
        // Waits for the window to be shown and active, and gives the reason a click would give.
        // Only one field can hold the focus, so just this one asks for it.
        after_show_.push_back([e2] { e2->field()->setFocus(Qt::MouseFocusReason); });
        y_ += 50;

        section("Chip");
        auto* c0 = put(new Chip(&host_), COLS[0], y_, 340, 38);
        c0->set_text(
            QCoreApplication::translate("vorn::Estimate", "Download size: ~%1 MB     (%2, whole video)")
                .arg(QLocale().toString(124.5, 'f', 1), QStringLiteral("1080p")));
        auto* c1 = put(new Chip(&host_), COLS[2], y_, 200, 38);
        c1->set_text("A text longer than the chip is cut off at its edge");
        c0->theme(t_);
        c1->theme(t_);
        y_ += 48;

        section("Switch: off, on, off hovered, on hovered");
        for (int c = 0; c < 4; ++c) {
            // Odd columns are on and columns from 2 up are hovered, which gives the order in the
            // heading: off, on, off hovered, on hovered.
            auto* tg = put(
                new Toggle(&host_, QCoreApplication::translate("vorn::DownloadForm", "Audio only (no video)"),
                           {.checked = c % 2 == 1}),
                COLS[c], y_, COL_W, Toggle::H);
            tg->theme(t_);
            if (c >= 2)
                after_show_.push_back([tg] { hover(tg); });
        }
        y_ += 38;

        section("Progress: 0 %, 1 %, 1.5 %, 50 %, 100 % (676 x 10)");
        for (double pct : {0.0, 1.0, 1.5, 50.0, 100.0}) {
            auto* bar = put(new Progress(&host_), 22, y_, 676, 10);
            bar->theme(t_);
            after_show_.push_back([bar, pct] { bar->set(pct); });
            y_ += 18;
        }
        y_ += 6;

        section("Range slider: empty, loaded, handles close, dragging");
        for (int i = 0; i < 4; ++i) {
            auto* s = put(new RangeSlider(&host_), 16, y_, 688, RangeSlider::HEIGHT);
            s->theme(t_);
            // The first slider gets no video and so shows the empty state; the other three share
            // one length.
            if (i >= 1)
                s->set_video(754.0);
            if (i == 2)
                after_show_.push_back([s] {
                    // Drags from the far end to 300 and then from 0 to 296, leaving the two ends
                    // only 4 apart out of 754.
                    press(s, QPointF(s->x_of(754.0), 34));
                    mouse(s, QEvent::MouseMove, QPointF(s->x_of(300.0), 34), Qt::LeftButton);
                    mouse(s, QEvent::MouseButtonRelease, QPointF(s->x_of(300.0), 34), Qt::NoButton);
                    press(s, QPointF(s->x_of(0.0), 34));
                    mouse(s, QEvent::MouseMove, QPointF(s->x_of(296.0), 34), Qt::LeftButton);
                    mouse(s, QEvent::MouseButtonRelease, QPointF(s->x_of(296.0), 34), Qt::NoButton);
                    // The drags leave the pointer over the slider; the leave event takes it away,
                    // so the picture shows the handles at rest.
                    QEvent leave(QEvent::Leave);
                    QApplication::sendEvent(s, &leave);
                });
            if (i == 3)
                after_show_.push_back([s] {
                    // Pressed at 200 and moved to 140 with no release, so the grab catches the
                    // drag under way.
                    press(s, QPointF(s->x_of(200.0), 34));
                    mouse(s, QEvent::MouseMove, QPointF(s->x_of(140.0), 34), Qt::LeftButton);
                });
            y_ += RangeSlider::HEIGHT + 6;
        }

        section("Glyphs at 15 px in the 'dim' and 'text' inks, then 4x enlarged");
        auto* g = put(new Pictures(&host_, t_[Role::bg]), 16, y_, 688, 90);
        const double dpr = host_.devicePixelRatio();
        // Glyphs are drawn at their device size, as the title buttons draw them.
        auto glyph = [dpr](std::string_view kind, const QColor& ink) {
            // Drawn at device size and then marked with the ratio, so it still takes 15 logical
            // units: at a ratio of 2, 30 pixels cover 15 units without being stretched.
            QImage im = to_toolkit(icon(kind, device_px(15, dpr), hex(ink)));
            im.setDevicePixelRatio(dpr);
            return im;
        };
        auto enlarged = [dpr](const QImage& im, int side) {
            // scaled() does not smooth by default, so each pixel becomes a hard block and the
            // edges of the drawing can be judged.
            QImage big = im.scaled(device_px(side, dpr), device_px(side, dpr));
            big.setDevicePixelRatio(dpr);
            return big;
        };
        int x = 0;
        // Each kind gets a cell 96 wide: dim at 0, text ink at 20, and below them the enlarged one
        // from 24 to 84, inside the strip's height of 90.
        for (auto kind : GLYPH_KINDS) {
            const QImage dim = glyph(kind, t_[Role::dim]);
            const QImage text = glyph(kind, t_[Role::text]);
            g->add(QPoint(x, 0), dim);
            g->add(QPoint(x + 20, 0), text);
            g->add(QPoint(x, 24), enlarged(text, 60));
            x += 96;
        }
        // One more cell shows what icon() returns for the kind "unknown".
        g->add(QPoint(x, 0), glyph("unknown", t_[Role::text]));
        y_ += 96;

        section("Brand tile without and with the icon, then 4x enlarged");
        auto* b = put(new Pictures(&host_, t_[Role::panel]), 16, y_, 688, 90);
        const QImage mark = brand_mark(20, hex(t_[Role::accent]), hex(t_[Role::accentdark]), dpr);
        const auto withicon = brand_image(20, hex(t_[Role::accent]), hex(t_[Role::accentdark]), dpr);
        b->add(QPoint(4, 4), mark);
        b->add(QPoint(96, 4), enlarged(mark, 80));
        // Without an icon image there is nothing to show, and these two places stay empty.
        if (withicon) {
            b->add(QPoint(200, 4), *withicon);
            b->add(QPoint(292, 4), enlarged(*withicon, 80));
        }
        y_ += 96;
    }

    // Writes the title 4 below the current position and moves on by 26, so the next row starts
    // beneath it.
    void section(const QString& title) {
        heading(title, 16, y_ + 4);
        y_ += 26;
    }

    Palette t_;
    QWidget host_;
    // Top of the next free row. Each block in build() must move it on by its own height, or the
    // next one is laid over it.
    int y_ = 0;
    // Run in the order they were added, after the window is shown. They hold plain pointers to
    // children of host_, which live as long as the sheet.
    std::vector<std::function<void()>> after_show_;
};

} // namespace

int main(int argc, char** argv) {
    // The scale must be known before the application object reads the screens.
    const char* out_path = nullptr;
    const char* lang = nullptr;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--lang") == 0 && i + 1 < argc) {
            lang = argv[++i];
        } else if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc) {
            const double f = std::strtod(argv[++i], nullptr);
            // Written as a negated range so that NaN is refused too; text that is no number reads
            // as 0 and fails the same way.
            if (!(f >= 0.5 && f <= 8.0)) {
                std::fprintf(stderr, "vorn-gallery: the scale must be a number from 0.5 to 8\n");
                return 2;
            }
            // Qt reads this variable while the application object is being built, so it has to be
            // set before that.
            qputenv("QT_SCALE_FACTOR", argv[i]);
        } else {
            // Whatever is not an option with its value is the output path; if there are several,
            // the last one counts.
            out_path = argv[i];
        }
    }
    QApplication app(argc, argv);
    if (!out_path) {
        std::fprintf(stderr, "usage: vorn-gallery [--scale F] [--lang CODE] OUT.png\n");
        return 2;
    }
    // The program's own translation and locale, as a user who picked that language sees them.
    QTranslator translator;
    if (lang) {
        // The default locale also shapes numbers: the chip's 124.5 gets a decimal comma under
        // German.
        QLocale::setDefault(QLocale(QString::fromUtf8(lang)));
        // English is the language of the captions in the code and needs no file. For others, both
        // loading and installing must succeed, so a sheet is never drawn in English under another
        // language's name.
        if (std::strcmp(lang, "en") != 0 &&
            !(translator.load(QStringLiteral(":/i18n/vorn_%1.qm").arg(QString::fromUtf8(lang))) &&
              QCoreApplication::installTranslator(&translator))) {
            std::fprintf(stderr, "vorn-gallery: no translation for %s\n", lang);
            return 2;
        }
    }
    AppPaths ap;
    // Takes the icon from the source tree, so the result does not depend on the folder the tool is
    // started in.
    ap.icon_path = std::filesystem::path(build::SOURCE_DIR) / "resources" / "icon.ico";
    set_paths(ap);
    std::vector<QImage> sheets;
    for (const char* name : {"light", "dark"}) {
        // Each sheet is built, grabbed and destroyed before the next, so two windows never compete
        // for the focus.
        Sheet s(THEMES.at(name), QString("%1 palette").arg(name));
        sheets.push_back(s.render());
    }
    // Side by side in device pixels, one for one.
    for (QImage& sheet : sheets)
        sheet.setDevicePixelRatio(1.0);
    // With the ratio set to 1, sizes and positions below count device pixels: at a scale of 2, two
    // sheets of 1440 make a picture 2880 wide.
    const int w = sheets[0].width() + sheets[1].width();
    const int h = std::max(sheets[0].height(), sheets[1].height());
    QImage out(w, h, QImage::Format_RGB32);
    // Shows only below the shorter sheet, should the heights differ.
    out.fill(Qt::black);
    QPainter p(&out);
    p.drawImage(0, 0, sheets[0]);
    p.drawImage(sheets[0].width(), 0, sheets[1]);
    // The painter must let go of the image before it is saved.
    p.end();
    // The path came from the command line in the system's 8-bit encoding. The file format follows
    // from the name's extension.
    if (!out.save(QString::fromLocal8Bit(out_path))) {
        std::fprintf(stderr, "vorn-gallery: cannot write %s\n", out_path);
        return 1;
    }
    return 0;
}
