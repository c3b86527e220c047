#include "widgets/surface.h"

#include <cmath>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetricsF>
#include <QPainter>
#include <QResizeEvent>

#include "widgets/shapes.h"

namespace vorn {

QColor qcolour(std::string_view hex) {
    const auto c = hex2rgb(hex);
    return QColor(c[0], c[1], c[2]);
}

namespace {

int text_flags(int wrap) {
    return Qt::AlignLeft | Qt::AlignTop | (wrap > 0 ? Qt::TextWordWrap : 0);
}

} // namespace

QRectF TextItem::bounds() const {
    const QFontMetricsF fm(font);
    const double wide = wrap > 0 ? wrap : 1e6;
    const QSizeF sz = text.isEmpty()
                          ? QSizeF(0, fm.height())
                          : fm.boundingRect(QRectF(0, 0, wide, 1e6), text_flags(wrap), text).size();
    double x = pos.x(), y = pos.y();
    if (anchor & Qt::AlignHCenter)
        x -= sz.width() / 2;
    else if (anchor & Qt::AlignRight)
        x -= sz.width();
    if (anchor & Qt::AlignVCenter)
        y -= sz.height() / 2;
    else if (anchor & Qt::AlignBottom)
        y -= sz.height();
    // Whole pixels: text placed on a half pixel comes out blurred.
    return QRectF(std::round(x), std::round(y), sz.width(), sz.height());
}

void TextItem::draw(QPainter& p) const {
    if (text.isEmpty())
        return;
    p.setFont(font);
    p.setPen(colour);
    const QRectF b = bounds();
    p.drawText(QRectF(b.topLeft(), QSizeF(wrap > 0 ? wrap : b.width() + 1, b.height())), text_flags(wrap),
               text);
}

Surface::Surface(QWidget* parent, int radius, int height, int width, Role on)
    : QWidget(parent), radius_(radius), on_(on), req_(width, height) {
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    resize(req_);
    install_kit_accessibility();
}

QSize Surface::sizeHint() const {
    return req_;
}

QSize Surface::minimumSizeHint() const {
    return QSize(0, req_.height());
}

void Surface::configure(const CanvasOptions& o) {
    if (o.width)
        req_.setWidth(*o.width);
    if (o.height)
        req_.setHeight(*o.height);
    if (o.cursor)
        setCursor(*o.cursor);
    if (o.width || o.height) {
        updateGeometry();
        resize(o.width ? *o.width : width(), o.height ? *o.height : height());
    }
}

void Surface::theme(const Palette& t) {
    t_ = t;
    bg_ = qcolour(t[on_]);
    redraw();
}

void Surface::redraw() {
    if (!t_)
        return;
    restyle(*t_);
    const int w = width(), h = height();
    if (w > 1 && h > 1) {
        photo_ = surface(w, h, radius_, fill_, outline_, bw_);
        relayout(w, h);
    }
    update();
}

void Surface::restyle(const Palette& t) {
    fill_ = t[Role::card];
    outline_ = t[Role::border];
}

void Surface::relayout(int, int) {}

void Surface::paint_items(QPainter&) {}

void Surface::paintEvent(QPaintEvent*) {
    if (!t_)
        return; // nothing to show before the first palette
    QPainter p(this);
    if (bg_.isValid())
        p.fillRect(rect(), bg_);
    if (!photo_.isNull())
        p.drawImage(0, 0, photo_);
    paint_items(p);
}

void Surface::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    redraw();
}

namespace {

// Roles for the kit's controls. State comes from properties the controls publish: "kitEnabled" (the
// button's own enabled flag), "checked" (the switch), "shown" (the progress value) and "text" (the chip).
class KitAccessible : public QAccessibleWidget {
public:
    KitAccessible(QWidget* w, QAccessible::Role r) : QAccessibleWidget(w, r) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const QVariant enabled = widget()->property("kitEnabled");
        if (enabled.isValid() && !enabled.toBool())
            s.disabled = true;
        const QVariant checked = widget()->property("checked");
        if (checked.isValid()) {
            s.checkable = true;
            s.checked = checked.toBool();
        }
        return s;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            const QVariant v = widget()->property("shown");
            if (v.isValid())
                return QString::number(v.toDouble(), 'f', 0) + QLatin1Char('%');
            const QVariant text = widget()->property("text"); // the chip's line
            if (text.isValid())
                return text.toString();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* kit_factory(const QString& cls, QObject* obj) {
    if (!obj || !obj->isWidgetType())
        return nullptr;
    auto* w = static_cast<QWidget*>(obj);
    if (cls == QLatin1String("vorn::Button"))
        return new KitAccessible(w, QAccessible::Button);
    if (cls == QLatin1String("vorn::Toggle"))
        return new KitAccessible(w, QAccessible::CheckBox);
    if (cls == QLatin1String("vorn::Progress"))
        return new KitAccessible(w, QAccessible::ProgressBar);
    if (cls == QLatin1String("vorn::Chip"))
        return new KitAccessible(w, QAccessible::StaticText);
    return nullptr;
}

} // namespace

void install_kit_accessibility() {
    static const bool once = [] {
        QAccessible::installFactory(kit_factory);
        return true;
    }();
    (void)once;
}

} // namespace vorn
