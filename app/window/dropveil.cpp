/*
 * Paints a sheet with a dashed box, a sign and one sentence over part of its parent. show_over and
 * fade_out both work through fade_to, which moves shown_ between 0 and 1, and paintEvent uses that
 * number as the opacity of the whole picture. The widget stays visible until a fade-out has
 * brought shown_ back to 0, then hides itself.
 */
#include "app/window/dropveil.h"

#include <QPainter>
#include <QPainterPath>

#include "widgets/ease.h"
#include "widgets/fonts.h"

namespace vorn {

DropVeil::DropVeil(QWidget* parent) : Themed(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    // An explicit hide keeps the parent's show() from bringing the veil up with it.
    hide();
}

void DropVeil::show_over(const QRect& area, const QString& text, bool refused) {
    setGeometry(area);
    text_ = text;
    refused_ = refused;
    setAccessibleDescription(text);
    raise();
    show();
    fade_to(1.0);
    // When the veil is fully shown already, fade_to returns without repainting, so a new sentence
    // or colour needs this.
    update();
}

void DropVeil::fade_out() {
    fade_to(0.0);
}

void DropVeil::fade_to(double target) {
    const double from = shown_;
    if (from == target) {
        if (target == 0)
            hide();
        return;
    }
    // Starts from the present value, so turning round midway does not jump: leaving at 0.6, shown_
    // is 0.3 where ease gives 0.5.
    fade_.run(target > from ? 160 : 220, [this, from, target](double p) {
        shown_ = from + (target - from) * ease(p);
        if (shown_ <= 0)
            hide();
        update();
    });
}

void DropVeil::paintEvent(QPaintEvent*) {
    const Palette* t = themed();
    if (!t || shown_ <= 0)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(shown_);
    // The form shows through faintly, so it is clear the veil lies over this very window.
    QColor wash = (*t)[Role::bg];
    wash.setAlphaF(0.9);
    p.fillRect(rect(), wash);

    const QColor ink = refused_ ? (*t)[Role::bad] : (*t)[Role::accent];
    const QRectF box = QRectF(rect()).adjusted(16.5, 14.5, -16.5, -14.5);
    QPainterPath path;
    path.addRoundedRect(box, 12, 12);
    p.fillPath(path, mix((*t)[Role::bg], ink, 0.06));
    QPen pen(ink, 2);
    pen.setStyle(Qt::DashLine);
    pen.setDashPattern({5, 4});
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawPath(path);

    // A downward arrow into a tray above the sentence: where it lands.
    const QPointF c(box.center().x(), box.center().y() - 22);
    QPen glyph(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(glyph);
    p.setBrush(Qt::NoBrush);
    if (refused_) {
        // The slash ends about 10.6 from the centre, just inside the circle's radius of 11.
        p.drawEllipse(c, 11, 11);
        p.drawLine(c + QPointF(-7.5, 7.5), c + QPointF(7.5, -7.5));
    } else {
        p.drawLine(c + QPointF(0, -12), c + QPointF(0, 5));
        p.drawPolyline(QPolygonF({c + QPointF(-6, -1), c + QPointF(0, 5), c + QPointF(6, -1)}));
        p.drawPolyline(
            QPolygonF({c + QPointF(-11, 5), c + QPointF(-11, 11), c + QPointF(11, 11), c + QPointF(11, 5)}));
    }
    p.setFont(ui_font("Segoe UI Semibold", 11));
    p.setPen((*t)[Role::text]);
    p.drawText(QRectF(box.left(), c.y() + 22, box.width(), 28), Qt::AlignHCenter | Qt::AlignTop, text_);
}

} // namespace vorn
