// The title bar and what a frame would otherwise give the window: dragging, minimise, maximise, close.
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QWindow>

#include "app/app.h"
#include "base/constants.h"
#include "base/paths.h"
#include "chrome/brand.h"
#include "chrome/titlebutton.h"
#include "widgets/fonts.h"
#include "widgets/infopanel.h"
#include "widgets/popups.h"

namespace vorn {

namespace {

constexpr int HEADER_H = 40;
constexpr int BRAND = 20;

// The brand tile: the image, and the white "V" over it when there is no icon to draw from.
class BrandTile : public QWidget {
public:
    // The tile keeps a pointer to the image, not a copy, so the image must outlive it, and a
    // picture filled in later shows at the next repaint.
    BrandTile(QWidget* parent, const QImage* img, bool with_letter)
        : QWidget(parent), img_(img), letter_(with_letter) {
        setFixedSize(BRAND, BRAND);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The two checks are independent: an empty image paints nothing, and the letter can stand
        // on the plain background or over a picture.
        if (!img_->isNull())
            p.drawImage(0, 0, *img_);
        if (letter_) {
            QFont f = ui_font("Segoe UI", 9);
            f.setBold(true);
            p.setFont(f);
            p.setPen(QColor(0xff, 0xff, 0xff));
            p.drawText(QRect(0, 0, BRAND, BRAND), Qt::AlignCenter, QStringLiteral("V"));
        }
    }

private:
    const QImage* img_;
    bool letter_;
};

// Keeps the title buttons against the header's right end, whatever its width.
class Header : public QWidget {
public:
    explicit Header(QWidget* parent) : QWidget(parent) {
        setFixedHeight(HEADER_H);
        setAutoFillBackground(true);
    }
    // The first entry sits outermost. Filling the list moves nothing by itself, since positions
    // are set only in resizeEvent; it must be filled before the header gets its width.
    std::vector<QWidget*> right; // from the right edge inwards

protected:
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        // x walks left by each button's own width: in a header 900 wide, two buttons of 40 land at
        // 860 and 820.
        int x = width();
        for (QWidget* b : right) {
            x -= b->width();
            b->move(x, 0);
        }
    }
};

} // namespace

void App::build_title_bar(QWidget* top) {
    auto* header = new Header(top);
    w_.header = header;
    // A filter sees only the events of the object it is installed on, so the tile and the title,
    // which cover parts of the header, each get their own below.
    header->installEventFilter(this);

    std::error_code ec;
    // With the error code passed in, a failed lookup gives false instead of throwing, and the tile
    // then draws its letter.
    brand_has_icon_ = std::filesystem::exists(paths().icon_path, ec);
    w_.brand = new BrandTile(header, &brand_img_, !brand_has_icon_);
    w_.brand->move(14, (HEADER_H - BRAND) / 2);
    w_.brand->installEventFilter(this);

    w_.title_lbl = new QLabel(QString::fromUtf8(APP_NAME), header);
    w_.title_lbl->setFont(ui_font("Segoe UI Semibold", 9));
    w_.title_lbl->setAutoFillBackground(true);
    w_.title_lbl->adjustSize();
    // The label starts at 14 + 20 + 9 = 43. It is centred by its own height, which is why
    // adjustSize has to run first.
    w_.title_lbl->move(14 + BRAND + 9, (HEADER_H - w_.title_lbl->height()) / 2);
    w_.title_lbl->installEventFilter(this);

    w_.close_btn = new TitleButton(header, Glyph::close, {.danger = true});
    w_.max_btn = new TitleButton(header, Glyph::max);
    w_.min_btn = new TitleButton(header, Glyph::min);
    w_.theme_btn = new TitleButton(header, theme_name_ == "light" ? Glyph::sun : Glyph::moon);
    w_.info_btn = new TitleButton(header, Glyph::info);
    connect(w_.close_btn, &TitleButton::clicked, this, [this] { close_window(); });
    connect(w_.max_btn, &TitleButton::clicked, this, [this] { toggle_maximize(); });
    connect(w_.min_btn, &TitleButton::clicked, this, [this] { minimize(); });
    connect(w_.theme_btn, &TitleButton::clicked, this, [this] { toggle_theme(); });
    connect(w_.info_btn, &TitleButton::clicked, this, [this] { show_info(); });
    header->right = {w_.close_btn, w_.max_btn, w_.min_btn, w_.theme_btn, w_.info_btn};
    info_panel_ = nullptr;
}

void App::show_info() {
    show_info_panel(info_panel_, root_, palette_, w_.info_btn);
}

void App::minimize() {
    close_all_menus();
    minimise_window(root_, hwnd_);
}

void App::toggle_maximize() {
    // A stored geometry is also the mark that the window is maximised, so this one optional
    // decides which way the toggle goes.
    if (restore_geometry_) {
        // Copied out, because reset destroys the stored value before the size and position are
        // used.
        const QRect g = *restore_geometry_;
        restore_geometry_.reset();
        root_->setFixedSize(g.size());
        root_->move(g.topLeft());
        w_.max_btn->set_glyph(Glyph::max);
        return;
    }
    // Taken before the resize below; afterwards the old place and size would be lost.
    restore_geometry_ = QRect(root_->pos(), root_->size());
    const QRect area = work_area(root_);
    root_->setFixedSize(area.size());
    root_->move(area.topLeft());
    w_.max_btn->set_glyph(Glyph::restore);
}

void App::grab_window(QPoint global) {
    // The pointer's offset inside the window, which move_window subtracts again. Grabbed at (500,
    // 300) with the window at (420, 290), it is (80, 10); a pointer at (520, 310) then puts the
    // window at (440, 300).
    drag_from_ = global - root_->pos();
    // Wayland lets no client place its own window; the compositor runs the drag instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && root_->windowHandle())
        root_->windowHandle()->startSystemMove();
}

void App::move_window(QPoint global) {
    if (restore_geometry_) {
        toggle_maximize(); // the restored width is known at once: no need to wait for the window system
        // An offset taken on the wide window can exceed the restored width and leave the window
        // wholly left of the pointer. Grabbed at 1500 and restored to 900 wide, it becomes 860, so
        // the pointer still holds the header 40 px from its right end.
        drag_from_.setX(std::min(drag_from_.x(), root_->width() - 40));
    }
    root_->move(global - drag_from_);
}

} // namespace vorn
