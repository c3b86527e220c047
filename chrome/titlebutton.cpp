#include "chrome/titlebutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include "chrome/glyphs.h"
#include "widgets/shapes.h"
#include "widgets/surface.h"

namespace vorn {
namespace {

class TitleButtonAccessible : public QAccessibleWidget {
public:
    explicit TitleButtonAccessible(TitleButton* b) : QAccessibleWidget(b, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return TitleButton::action_name(static_cast<const TitleButton*>(widget())->kind());
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override { return {pressAction()}; }

    void doAction(const QString& name) override {
        if (name == pressAction())
            static_cast<TitleButton*>(widget())->activate();
    }
};

QAccessibleInterface* title_button_factory(const QString& cls, QObject* obj) {
    if (obj && obj->isWidgetType() && cls == QLatin1String("vorn::TitleButton"))
        return new TitleButtonAccessible(static_cast<TitleButton*>(obj));
    return nullptr;
}

void install_accessibility() {
    static const bool once = [] {
        QAccessible::installFactory(title_button_factory);
        return true;
    }();
    (void)once;
}

} // namespace

TitleButton::TitleButton(QWidget* parent, std::string kind, std::function<void()> command, bool danger)
    : QWidget(parent), kind_(std::move(kind)), cmd_(std::move(command)), danger_(danger), anim_(this) {
    install_accessibility();
    setFixedSize(W, H);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QString TitleButton::action_name(const std::string& kind) {
    if (kind == "info")
        return QStringLiteral("About this program");
    if (kind == "sun")
        return QStringLiteral("Switch to the dark theme");
    if (kind == "moon")
        return QStringLiteral("Switch to the light theme");
    if (kind == "min")
        return QStringLiteral("Minimise");
    if (kind == "max")
        return QStringLiteral("Maximise");
    if (kind == "restore")
        return QStringLiteral("Restore");
    if (kind == "close")
        return QStringLiteral("Close");
    return QString::fromStdString(kind);
}

void TitleButton::set_kind(std::string kind) {
    kind_ = std::move(kind);
    redraw();
    if (QAccessible::isActive()) {
        QAccessibleEvent ev(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

void TitleButton::theme(const Palette& t) {
    t_ = t;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, qcolour(t[Role::panel]));
    setPalette(pal);
    redraw();
}

std::pair<std::string, std::string> TitleButton::colours(const Palette& t, bool danger, double lit) {
    if (danger)
        return {mix(t[Role::panel], CLOSE_HOT, lit), mix(t[Role::dim], "#ffffff", lit)};
    return {mix(t[Role::panel], t[Role::text], 0.07 * lit), mix(t[Role::dim], t[Role::text], lit)};
}

void TitleButton::redraw() {
    if (!t_)
        return;
    const auto [bg, ink] = colours(*t_, danger_, lit_);
    QImage img(W, H, QImage::Format_RGBA8888_Premultiplied);
    img.fill(qcolour(bg));
    {
        // The glyph's colour channels already carry its coverage, so a plain source-over of the
        // premultiplied picture is the blend through its own alpha.
        QPainter p(&img);
        p.drawImage((W - GLYPH) / 2, (H - GLYPH) / 2, to_toolkit(icon(kind_, GLYPH, ink)));
    }
    photo_ = img;
    update();
}

void TitleButton::glow(double target) {
    if (lit_ == target)
        return;
    const double a = lit_;
    anim_.run(150, [this, a, target](double p) { set_lit(a + (target - a) * p); });
}

void TitleButton::set_lit(double v) {
    lit_ = v;
    redraw();
}

void TitleButton::enterEvent(QEnterEvent* e) {
    QWidget::enterEvent(e);
    glow(1.0);
}

void TitleButton::leaveEvent(QEvent* e) {
    QWidget::leaveEvent(e);
    glow(0.0);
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

void TitleButton::activate() {
    if (cmd_)
        cmd_();
}

void TitleButton::click(QPointF at) {
    // Both ends count: 45 positions across, the edge pixel past the right side included.
    if (cmd_ && at.x() >= 0 && at.x() <= W && at.y() >= 0 && at.y() <= H)
        cmd_();
}

void TitleButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (photo_.isNull()) {
        p.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    p.drawImage(0, 0, photo_);
}

} // namespace vorn
