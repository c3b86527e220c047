#include "chrome/titlebutton.h"

#include <algorithm>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

#include "chrome/glyphs.h"
#include "widgets/accessible.h"
#include "widgets/fonts.h"
#include "widgets/shapes.h"

namespace vorn {
namespace {

class TitleButtonAccessible : public QAccessibleWidget {
public:
    explicit TitleButtonAccessible(TitleButton* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return TitleButton::action_name(static_cast<const TitleButton*>(widget())->glyph());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& name) override {
        if (name == pressAction())
            press_later(widget(), [b = static_cast<TitleButton*>(widget())] { b->activate(); });
        else
            QAccessibleWidget::doAction(name);
    }
};

} // namespace

TitleButton::TitleButton(QWidget* parent, Glyph glyph, const TitleButtonOptions& o)
    : Themed(parent, Role::panel), glyph_(glyph), danger_(o.danger) {
    add_accessible(staticMetaObject, [](QWidget* w) -> QAccessibleInterface* {
        return new TitleButtonAccessible(static_cast<TitleButton*>(w));
    });
    setFixedSize(W, H);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_OpaquePaintEvent);
    set_focusable(true);
}

QString TitleButton::action_name(Glyph glyph) {
    switch (glyph) {
    case Glyph::info:
        return tr("About this program");
    case Glyph::downloads:
        return tr("Downloads");
    case Glyph::options:
        return tr("Options");
    case Glyph::pause:
        return tr("Pause");
    case Glyph::play:
        return tr("Resume");
    case Glyph::retry:
        return tr("Retry");
    case Glyph::folder:
        return tr("Show in folder");
    case Glyph::sun:
        return tr("Switch to the dark theme");
    case Glyph::moon:
        return tr("Switch to the light theme");
    case Glyph::min:
        return tr("Minimise");
    case Glyph::max:
        return tr("Maximise");
    case Glyph::restore:
        return tr("Restore");
    case Glyph::close:
        return tr("Close");
    }
    return {};
}

void TitleButton::set_glyph(Glyph glyph) {
    glyph_ = glyph;
    redraw();
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void TitleButton::set_badge(int count) {
    if (count == badge_)
        return;
    badge_ = count;
    redraw();
}

void TitleButton::theme(const Palette& t) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, t[Role::panel]);
    setPalette(pal);
    Themed::theme(t);
}

std::pair<QColor, QColor> TitleButton::colours(const Palette& t, bool danger, double lit) {
    if (danger)
        return {mix(t[Role::panel], CLOSE_HOT, lit), mix(t[Role::dim], QColor(0xff, 0xff, 0xff), lit)};
    return {mix(t[Role::panel], t[Role::text], 0.07 * lit), mix(t[Role::dim], t[Role::text], lit)};
}

void TitleButton::redraw() {
    const Palette* t = themed();
    if (!t)
        return;
    const auto [bg, ink] = colours(*t, danger_, glow_.lit());
    // Built in device pixels and labelled with the ratio only at the end, so the glyph, drawn at its
    // device size, lands on whole device pixels.
    const double dpr = devicePixelRatio();
    const int w = device_px(W, dpr), h = device_px(H, dpr), g = device_px(GLYPH, dpr);
    QImage img(w, h, QImage::Format_RGBA8888_Premultiplied);
    img.fill(bg);
    {
        // The glyph's colour channels already carry its coverage, so a plain source-over of the
        // premultiplied picture is the blend through its own alpha.
        QPainter p(&img);
        p.drawImage((w - g) / 2, (h - g) / 2, to_toolkit(icon(glyph_name(glyph_), g, hex(ink))));
        if (badge_ > 0) {
            // The count sits on the glyph's upper right corner, in the accent, as a notification would;
            // placed in logical pixels, drawn at the device's.
            p.scale(dpr, dpr);
            p.setRenderHint(QPainter::Antialiasing);
            const QString n = badge_ > 99 ? QStringLiteral("99+") : QString::number(badge_);
            QFont f = ui_font("Segoe UI Semibold", 7);
            p.setFont(f);
            const int tw = QFontMetrics(f).horizontalAdvance(n);
            const qreal bh = 14, bw = std::max<qreal>(bh, tw + 8);
            const QRectF pill(W / 2.0 + 2, H / 2.0 - 13, bw, bh);
            p.setPen(QPen(bg, 2));
            p.setBrush((*t)[Role::accent]);
            p.drawRoundedRect(pill, bh / 2, bh / 2);
            p.setPen(QColor(0xff, 0xff, 0xff));
            p.drawText(pill, Qt::AlignCenter, n);
        }
    }
    img.setDevicePixelRatio(dpr);
    photo_ = img;
    update();
}

void TitleButton::mousePressEvent(QMouseEvent* e) {
    // The press does nothing but mark the button as the one the coming release belongs to: a release
    // whose press closed a pop-up elsewhere must not count as a click.
    if (e->button() == Qt::LeftButton)
        pressed_ = true;
    e->accept();
}

void TitleButton::mouseReleaseEvent(QMouseEvent* e) {
    e->accept();
    if (e->button() != Qt::LeftButton || !pressed_)
        return;
    pressed_ = false;
    click(e->position());
}

void TitleButton::keyPressEvent(QKeyEvent* e) {
    if (!is_activation(e)) {
        Themed::keyPressEvent(e);
        return;
    }
    if (!e->isAutoRepeat())
        activate();
}

FocusShape TitleButton::focus_shape() const {
    return {QRectF(3, 4, W - 6, H - 8), 7};
}

void TitleButton::activate() {
    Q_EMIT clicked();
}

void TitleButton::click(QPointF at) {
    // Both ends count: 45 positions across, the edge pixel past the right side included.
    if (at.x() >= 0 && at.x() <= W && at.y() >= 0 && at.y() <= H)
        Q_EMIT clicked();
}

void TitleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (photo_.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    p.drawImage(0, 0, photo_);
    paint_ring(p);
}

} // namespace vorn
