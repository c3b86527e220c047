/*
 * Builds a window's title bar from hand-placed child widgets and does the moving, minimising and
 * maximising itself. The constructor creates the children, restyle() supplies colours and the
 * brand picture, and resizeEvent() places the buttons and sizes the title. While restore_geometry_
 * holds a rectangle the window counts as maximised, and a drag first restores it through
 * toggle_maximize().
 */
#include "chrome/titlebar.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "base/paths.h"
#include "chrome/brand.h"
#include "chrome/titlebutton.h"
#include "widgets/fittext.h"
#include "widgets/fonts.h"
#include "widgets/popups.h"

namespace vorn {

namespace {

constexpr int BRAND = 20;

// The brand tile: the image, and the white "V" over it when there is no icon to draw from.
class BrandTile : public QWidget {
public:
    // Keeps a pointer to the bar's image, not a copy, so restyle() can swap the picture in place
    // and then just ask for a repaint. Before the first restyle() the image is null and
    // paintEvent() skips it.
    BrandTile(QWidget* parent, const QImage* img, bool with_letter)
        : QWidget(parent), img_(img), letter_(with_letter) {
        setFixedSize(BRAND, BRAND);
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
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

} // namespace

TitleBar::TitleBar(QWidget* parent, const QString& title, bool dark) : Themed(parent, Role::panel) {
    setFixedHeight(HEIGHT);
    setAutoFillBackground(true);

    std::error_code ec;
    // With the error code passed, a failed lookup gives false instead of throwing, so it counts as
    // no icon and the tile draws its letter. restyle() reuses this answer.
    brand_has_icon_ = std::filesystem::exists(paths().icon_path, ec);
    brand_ = new BrandTile(this, &brand_img_, !brand_has_icon_);
    brand_->move(14, (HEIGHT - BRAND) / 2);

    auto* label = new FitLabel(title, this);
    label->setFont(ui_font("Segoe UI Semibold", 9));
    label->setAutoFillBackground(true);
    label->adjustSize();
    label->move(14 + BRAND + 9, (HEIGHT - label->height()) / 2);
    title_ = label;

    close_ = new TitleButton(this, Glyph::close, {.danger = true});
    max_ = new TitleButton(this, Glyph::max);
    min_ = new TitleButton(this, Glyph::min);
    theme_ = new TitleButton(this, dark ? Glyph::moon : Glyph::sun);
    info_ = new TitleButton(this, Glyph::info);
    downloads_ = new TitleButton(this, Glyph::downloads);
    options_ = new TitleButton(this, Glyph::options);
    connect(close_, &TitleButton::clicked, this, &TitleBar::closeClicked);
    connect(max_, &TitleButton::clicked, this, &TitleBar::toggle_maximize);
    connect(min_, &TitleButton::clicked, this, &TitleBar::minimize);
    connect(theme_, &TitleButton::clicked, this, &TitleBar::themeClicked);
    connect(info_, &TitleButton::clicked, this, &TitleBar::infoClicked);
    connect(downloads_, &TitleButton::clicked, this, &TitleBar::downloadsClicked);
    connect(options_, &TitleButton::clicked, this, &TitleBar::optionsClicked);
}

void TitleBar::restyle(const Palette& t) {
    set_colours(this, t[Role::panel]);
    set_colours(brand_, t[Role::panel]);
    set_colours(title_, t[Role::panel], t[Role::dim]);
    // The brand tile's drawing is cached by the colours' text.
    const std::string a = hex(t[Role::accent]), b = hex(t[Role::accentdark]);
    const double dpr = devicePixelRatio();
    std::optional<QImage> tile;
    if (brand_has_icon_)
        tile = brand_image(BRAND, a, b, dpr);
    brand_img_ = tile ? *tile : brand_mark(BRAND, a, b, dpr);
    brand_->update();
    set_window_border(window_handle(window_root()), hex(t[Role::winborder]));
}

void TitleBar::set_dark(bool dark) {
    theme_->set_glyph(dark ? Glyph::moon : Glyph::sun);
}

void TitleBar::resizeEvent(QResizeEvent* e) {
    Themed::resizeEvent(e);
    // The title buttons keep to the right end, whatever the width.
    int x = width();
    // Placed from the right edge inwards, so close_ comes first and options_ ends leftmost; x is
    // then the left edge of the row, which limits the title's width.
    for (TitleButton* b : {close_, max_, min_, theme_, info_, downloads_, options_}) {
        x -= b->width();
        b->move(x, 0);
    }
    // The title keeps clear of the buttons, cut when a narrow window leaves it less than its width.
    title_->resize(std::clamp(x - 8 - title_->x(), 0, title_->sizeHint().width()), title_->height());
}

// The reverse of the placing order in resizeEvent(); the two lists must change together to keep
// Tab running left to right.
std::vector<QWidget*> TitleBar::tab_stops() const {
    return {options_, downloads_, info_, theme_, min_, max_, close_};
}

void TitleBar::minimize() {
    close_all_menus();
    minimise_window(window_root(), window_handle(window_root()));
}

void TitleBar::toggle_maximize() {
    QWidget* root = window_root();
    if (restore_geometry_) {
        const QRect g = *restore_geometry_;
        restore_geometry_.reset();
        // Maximising pinned the minimum and maximum size to the work area, so a plain resize()
        // would be held there; fixing the size again replaces both limits.
        root->setFixedSize(g.size());
        root->move(g.topLeft());
        max_->set_glyph(Glyph::max);
        return;
    }
    // Saved before the window is resized and moved, while the old place and size can still be
    // read.
    restore_geometry_ = QRect(root->pos(), root->size());
    const QRect area = work_area(root);
    root->setFixedSize(area.size());
    root->move(area.topLeft());
    max_->set_glyph(Glyph::restore);
}

void TitleBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    QWidget* root = window_root();
    // The pointer's offset from the window's corner: a press at (500, 320) on a window at (400,
    // 300) stores (100, 20), and a move to (530, 340) then puts the window at (430, 320).
    drag_from_ = e->globalPosition().toPoint() - root->pos();
    // Wayland lets no client place its own window; the compositor runs the drag instead.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && root->windowHandle())
        root->windowHandle()->startSystemMove();
}

void TitleBar::mouseMoveEvent(QMouseEvent* e) {
    // The button state is tested too, so a drag whose release never arrived here stops once the
    // button is up.
    if (!dragging_ || !(e->buttons() & Qt::LeftButton))
        return;
    QWidget* root = window_root();
    if (restore_geometry_) {
        toggle_maximize(); // the restored width is known at once: no need to wait for the window system
        // The offset was measured on the maximised window and may exceed the restored width: 1500
        // on a width of 1000 becomes 960, keeping the pointer over the bar.
        drag_from_.setX(std::min(drag_from_.x(), root->width() - 40));
    }
    root->move(e->globalPosition().toPoint() - drag_from_);
}

void TitleBar::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        dragging_ = false;
}

} // namespace vorn
